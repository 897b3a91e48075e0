#include "Framework/ui/Button.h"

namespace Framework {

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
    // The release of a press we reported, even if the button went non-interactable
    // in between: hold-to-act buttons must always hear it.
    if (m_downSent) {
        m_downSent = false;
        onUp.Invoke();
    }
}

void Button::OnPointerClick(PointerEventData&) { Press(); }

} // namespace Framework
