#pragma once
// Button: a click (press and release on the button, no drag in between), plus its
// press and release, so hold-to-act buttons need nothing extra. A non-interactable
// button reports nothing. While held it sinks a little and springs back on release
// (real time), unless the object animates its own press.
#include "Engine/math/Vector.h"
#include "Framework/ui/Selectable.h"
#include "Framework/ui/UIEvent.h"

namespace Framework {

class Button : public Selectable, public IPointerClickHandler {
public:
    std::string TypeName() const override { return "Button"; }
    void Deserialize(const Engine::Properties& fields) override;
    std::unique_ptr<Engine::Component> Clone() const override { return std::make_unique<Button>(*this); }

    UIEvent<> onClick;
    UIEvent<> onDown; // pointer pressed on the button
    UIEvent<> onUp;   // that press released (wherever the pointer is)

    // Does what a click does, for code and tests.
    void Press();

    float pressScale = 0.93f;     // scale while held; 1 turns the press animation off
    float pressSeconds = 0.06f;   // to sink
    float releaseSeconds = 0.18f; // to spring back (with a small overshoot)
    // 0 at rest, 1 fully sunk (for tests).
    float PressAmount() const { return m_pressAmount; }

    void OnPointerDown(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;
    void OnPointerClick(PointerEventData& e) override;
    void Update() override;

protected:
    void OnDisable() override;

private:
    bool OwnsPressAnimation() const;
    void ApplyPressScale();
    bool m_downSent = false;
    float m_pressAmount = 0.f;  // how far the press has sunk
    float m_releaseTime = -1.f; // seconds since release while springing back, else < 0
    Engine::Vector3 m_restScale{1.f, 1.f, 1.f};
    int m_ownAnimation = -1; // -1 not checked yet
};

} // namespace Framework
