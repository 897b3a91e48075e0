/*
 * Tweens the object's scale to Scale on press and back to full size on release, both over
 * Duration. Start records the sign of the x scale, which both tweens reuse to keep a mirrored
 * button mirrored.
 */
#include "GameLogic/ui/behaviours/TouchButtonAni.h"

#include "Engine/anim/Tweens.h"
#include "Engine/scene/GameObject.h"
#include "Engine/scene/Properties.h"

namespace GameLogic {

void TouchButtonAni::Deserialize(const Engine::Properties& f) {
    Engine::Behaviour::Deserialize(f);
    Scale = f.GetFloat("Scale", Scale);
    Duration = f.GetFloat("Duration", Duration);
}

std::unique_ptr<Engine::Component> TouchButtonAni::Clone() const {
    auto copy = std::make_unique<TouchButtonAni>();
    copy->Scale = Scale;
    copy->Duration = Duration;
    return copy;
}

// The cast drops any fraction, so x is expected to be 1 or -1 here.
void TouchButtonAni::Start() { dirction = static_cast<int32_t>(GetTransform()->LocalScale().x); }

void TouchButtonAni::OnPointerDown(Framework::PointerEventData&) {
    // Ends a release tween still running, so two tweens never drive the scale together. A mirrored
    // button then goes to (-0.8, 0.8, 0.8) by default.
    m_Tween.Kill();
    m_Tween = Engine::Tweens::Scale(GetTransform(), Engine::Vector3{Scale * static_cast<float>(dirction), Scale, Scale},
                                    Duration);
}

void TouchButtonAni::OnPointerUp(Framework::PointerEventData&) {
    m_Tween.Kill();
    m_Tween = Engine::Tweens::Scale(GetTransform(), Engine::Vector3{static_cast<float>(dirction), 1.f, 1.f}, Duration);
}

} // namespace GameLogic
