#include "Framework/ui/Button.h"

#include "Engine/anim/Ease.h"
#include "Engine/app/Application.h"
#include "Engine/scene/GameObject.h"
#include "Engine/scene/Properties.h"
#include "Engine/scene/Transform.h"

#include <algorithm>

namespace Framework {

void Button::Deserialize(const Engine::Properties& f) {
    Selectable::Deserialize(f);
    pressScale = f.GetFloat("pressScale", pressScale);
    pressSeconds = f.GetFloat("pressSeconds", pressSeconds);
    releaseSeconds = f.GetFloat("releaseSeconds", releaseSeconds);
}

void Button::Press() {
    if (IsActiveAndEnabled() && IsInteractable()) onClick.Invoke();
}

void Button::OnPointerDown(PointerEventData& e) {
    Selectable::OnPointerDown(e);
    if (IsInteractable()) {
        m_downSent = true;
        onDown.Invoke();
    }
}

void Button::OnPointerUp(PointerEventData& e) {
    Selectable::OnPointerUp(e);
    if (m_pressAmount > 0.f) m_releaseTime = 0.f;
    // The release of a press we reported, even if the button went non-interactable
    // in between: hold-to-act buttons must always hear it.
    if (m_downSent) {
        m_downSent = false;
        onUp.Invoke();
    }
}

void Button::OnPointerClick(PointerEventData&) { Press(); }

bool Button::OwnsPressAnimation() const {
    // Game behaviours that scale the button themselves (the touch animation)
    // would fight this one.
    for (const auto& c : GetGameObject()->Components())
        if (c.get() != this && !c->IsDestroyed() && c->TypeName() == "TouchButtonAni") return true;
    return false;
}

void Button::Update() {
    Selectable::Update();
    if (pressScale == 1.f) return;
    if (m_ownAnimation < 0) m_ownAnimation = OwnsPressAnimation() ? 1 : 0;
    if (m_ownAnimation == 1) return;
    const float dt = Engine::Application::Instance().Time().unscaledDeltaTime;
    if (m_pressed) {
        // Rest scale is read when a press starts, so code may scale or mirror the
        // button freely while it is not pressed.
        if (m_pressAmount <= 0.f) m_restScale = GetTransform()->LocalScale();
        m_releaseTime = -1.f;
        m_pressAmount = pressSeconds <= 0.f ? 1.f : std::min(1.f, m_pressAmount + dt / pressSeconds);
        ApplyPressScale();
    } else if (m_pressAmount > 0.f || m_releaseTime >= 0.f) {
        if (m_releaseTime < 0.f) m_releaseTime = 0.f;
        m_releaseTime += dt;
        float t = releaseSeconds <= 0.f ? 1.f : std::min(1.f, m_releaseTime / releaseSeconds);
        // OutBack from the sunk depth: a little past rest, then settles.
        m_pressAmount = t >= 1.f ? 0.f : std::max(-0.5f, 1.f - Engine::EaseValue(Engine::Ease::OutBack, t));
        ApplyPressScale();
        if (t >= 1.f) {
            m_pressAmount = 0.f;
            m_releaseTime = -1.f;
        }
    }
}

void Button::ApplyPressScale() {
    const float k = 1.f + (pressScale - 1.f) * m_pressAmount;
    GetTransform()->SetLocalScale(Engine::Vector3{m_restScale.x * k, m_restScale.y * k, m_restScale.z * k});
}

void Button::OnDisable() {
    Selectable::OnDisable();
    if (m_pressAmount != 0.f) {
        m_pressAmount = 0.f;
        m_releaseTime = -1.f;
        if (GetTransform()) GetTransform()->SetLocalScale(m_restScale);
    }
}

} // namespace Framework
