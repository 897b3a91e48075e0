#pragma once
// FloatAnimation: bobs its object up and down forever (in-out sine, there and
// back) while it is enabled. Owns its running tween.
#include "Engine/anim/Tween.h"
#include "Engine/math/Vector.h"
#include "Engine/scene/Behaviour.h"

namespace GameLogic {

class FloatAnimation : public Engine::Behaviour {
public:
    std::string TypeName() const override { return "FloatAnimation"; }
    void Deserialize(const Engine::Properties& fields) override;
    std::unique_ptr<Engine::Component> Clone() const override;

    void StartFloating();
    void EndFloating();
    bool IsFloating() const { return m_FloatingTween.IsValid(); }

    float floatHeight = 0.2f;
    float floatDuration = 1.f;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    Engine::Tween m_FloatingTween;
    Engine::Vector3 m_OriginalPos;
};

} // namespace GameLogic
