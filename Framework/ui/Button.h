#pragma once
// Button: a click (press and release on the button, no drag in between), plus its
// press and release, so hold-to-act buttons need nothing extra. A non-interactable
// button reports nothing.
#include "Framework/ui/Selectable.h"
#include "Framework/ui/UIEvent.h"

namespace Framework {

class Button : public Selectable, public IPointerClickHandler {
public:
    std::string TypeName() const override { return "Button"; }
    std::unique_ptr<Engine::Component> Clone() const override { return std::make_unique<Button>(*this); }

    UIEvent<> onClick;
    UIEvent<> onDown;  // pointer pressed on the button
    UIEvent<> onUp;    // that press released (wherever the pointer is)

    // Does what a click does, for code and tests.
    void Press();

    void OnPointerDown(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;
    void OnPointerClick(PointerEventData& e) override;

private:
    bool m_downSent = false;
};

} // namespace Framework
