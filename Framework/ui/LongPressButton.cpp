/*
 * Adds up the time a press lasts and raises onLongPress once at the threshold; m_fired then
 * silences the click that ends the same press.
 */
#include "Framework/ui/LongPressButton.h"

#include "Engine/app/Application.h"
#include "Engine/scene/Properties.h"

namespace Framework {

void LongPressButton::Deserialize(const Engine::Properties& f) {
    Selectable::Deserialize(f);
    longThreshold = f.GetFloat("longThreshold", longThreshold);
}

void LongPressButton::OnPointerDown(PointerEventData& e) {
    Selectable::OnPointerDown(e);
    m_held = 0.f;
    m_fired = false;
}

void LongPressButton::OnPointerUp(PointerEventData& e) { Selectable::OnPointerUp(e); }

void LongPressButton::OnPointerClick(PointerEventData&) {
    if (!m_fired && IsInteractable()) onClick.Invoke();
    m_fired = false;
}

void LongPressButton::Update() {
    Selectable::Update();
    if (!m_pressed || m_fired) return;
    m_held += Engine::Application::Instance().Time().unscaledDeltaTime;
    // While not interactable the press keeps counting without firing, so it can still fire later
    // if the button becomes interactable again.
    if (m_held >= longThreshold && IsInteractable()) {
        m_fired = true;
        onLongPress.Invoke();
    }
}

} // namespace Framework
