/*
 * Combines the settings of the enabled groups on an object and its ancestors. Each Effective query
 * walks up through WalkGroups with its own callback and starts from the neutral value, so a null
 * object gives 1 or true. Nothing is cached, so a changed field counts at the next query.
 */
#include "Framework/ui/CanvasGroup.h"

#include "Engine/scene/GameObject.h"
#include "Engine/scene/Properties.h"

namespace Framework {

void CanvasGroup::Deserialize(const Engine::Properties& f) {
    // SetAlpha clamps the loaded value to 0..1.
    SetAlpha(f.GetFloat("alpha", alpha));
    interactable = f.GetBool("interactable", interactable);
    blocksRaycasts = f.GetBool("blocksRaycasts", blocksRaycasts);
    ignoreParentGroups = f.GetBool("ignoreParentGroups", ignoreParentGroups);
}

template <class Fn>
static void WalkGroups(const Engine::GameObject* go, Fn&& fn) {
    for (const Engine::Transform* t = go ? go->GetTransform() : nullptr; t; t = t->Parent()) {
        auto* g = t->GetGameObject()->GetComponent<CanvasGroup>();
        // A disabled group is passed over, its ignoreParentGroups included. An enabled one counts
        // before that flag stops the walk.
        if (g && g->IsEnabled()) {
            if (!fn(*g)) return;
            if (g->ignoreParentGroups) return;
        }
    }
}

float CanvasGroup::EffectiveAlpha(const Engine::GameObject* go) {
    float a = 1.f;
    WalkGroups(go, [&](const CanvasGroup& g) {
        a *= g.alpha;
        return true;
    });
    return a;
}

bool CanvasGroup::EffectiveInteractable(const Engine::GameObject* go) {
    bool ok = true;
    WalkGroups(go, [&](const CanvasGroup& g) {
        ok = ok && g.interactable;
        return ok;
    });
    return ok;
}

bool CanvasGroup::EffectiveBlocksRaycasts(const Engine::GameObject* go) {
    bool ok = true;
    WalkGroups(go, [&](const CanvasGroup& g) {
        ok = ok && g.blocksRaycasts;
        return ok;
    });
    return ok;
}

} // namespace Framework
