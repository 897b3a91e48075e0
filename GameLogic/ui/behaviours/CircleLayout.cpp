/*
 * Spreads the active children of a transform round a circle in its local space and can redo this
 * when the child count changes. Start lays them out once, then Update compares counts each frame.
 */
#include "GameLogic/ui/behaviours/CircleLayout.h"

#include "Engine/math/Mathf.h"
#include "Engine/scene/GameObject.h"
#include "Engine/scene/Properties.h"

#include <cmath>

namespace GameLogic {

void CircleLayout::Deserialize(const Engine::Properties& f) {
    Engine::Behaviour::Deserialize(f);
    radius = f.GetFloat("radius", radius);
    angleDelta = f.GetFloat("angleDelta", angleDelta);
    startDirection = f.GetInt("startDirection", startDirection);
    clockwiseLayout = f.GetBool("clockwiseLayout", clockwiseLayout);
    aimCenter = f.GetBool("aimCenter", aimCenter);
    autoRefresh = f.GetBool("autoRefresh", autoRefresh);
}

void CircleLayout::Start() {
    // Counts inactive children too, so switching a child on or off leaves this number alone and
    // needs a direct RefreshLayout call.
    cacheChildCount = GetTransform()->ChildCount();
    RefreshLayout();
}

void CircleLayout::Update() {
    if (!autoRefresh) return;
    const int count = GetTransform()->ChildCount();
    if (count == cacheChildCount) return;
    RefreshLayout();
    cacheChildCount = count;
}

void CircleLayout::RefreshLayout() {
    Engine::Transform* t = GetTransform();
    const float s = static_cast<float>(dirction());
    int i = 0;
    for (int c = 0; c < t->ChildCount(); ++c) {
        Engine::Transform* child = t->GetChild(c);
        if (!child->GetGameObject()->ActiveSelf()) continue;
        float a = angleDelta * static_cast<float>(i);
        if (a >= 360.f) a -= 360.f; // once: a 13th child at 30 degrees lands on the first
        // With the defaults (radius 100, 30 degrees, direction 0, clockwise) the fourth active
        // child has a = 90 and s = -1, so it lands at about (0, -100).
        const float angle = (static_cast<float>(startDirection) * 90.f + a * s) * Engine::Mathf::Deg2Rad;
        child->SetLocalPosition({radius * std::cos(angle), radius * std::sin(angle), 0.f});
        child->SetLocalRotation(aimCenter ? angleDelta * static_cast<float>(i) * s : 0.f);
        // Skipped children do not advance i, so inactive ones leave no gap.
        ++i;
    }
}

} // namespace GameLogic
