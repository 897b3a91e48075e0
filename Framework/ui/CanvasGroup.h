#pragma once
// CanvasGroup: fades and disables a whole subtree: alpha multiplies every graphic
// below; interactable false stops its controls; blocksRaycasts false lets the
// pointer pass through to what lies beneath. An Animator's alpha track drives its
// alpha, so a whole panel can fade from an animation state.
#include "Engine/anim/Animator.h"
#include "Engine/scene/Component.h"

namespace Framework {

class CanvasGroup : public Engine::Component, public Engine::IAnimColorTarget {
public:
    std::string TypeName() const override { return "CanvasGroup"; }
    void Deserialize(const Engine::Properties& fields) override;
    std::unique_ptr<Engine::Component> Clone() const override { return std::make_unique<CanvasGroup>(*this); }

    float alpha = 1.f;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    float GetAlpha() const { return alpha; }
    Engine::Color AnimColor() const override { return {1.f, 1.f, 1.f, alpha}; }
    void SetAnimColor(const Engine::Color& c) override { SetAlpha(c.a); }
    bool FadesSubtree() const override { return true; }
    void SetAlpha(float a) { alpha = a < 0.f ? 0.f : (a > 1.f ? 1.f : a); }

    // Product of the groups from go up to the root (stopping at ignoreParentGroups);
    // and whether every group on the way is interactable / blocks raycasts.
    static float EffectiveAlpha(const Engine::GameObject* go);
    static bool EffectiveInteractable(const Engine::GameObject* go);
    static bool EffectiveBlocksRaycasts(const Engine::GameObject* go);
};

} // namespace Framework
