#pragma once
// LongPressButton: reports a press held for longThreshold seconds (real time), once
// per press; a release before that (without a drag) is a plain click.
#include "Framework/ui/Selectable.h"
#include "Framework/ui/UIEvent.h"

namespace Framework {

class LongPressButton : public Selectable, public IPointerClickHandler {
public:
    std::string TypeName() const override { return "LongPressButton"; }
    void Deserialize(const Engine::Properties& fields) override;
    std::unique_ptr<Engine::Component> Clone() const override { return std::make_unique<LongPressButton>(*this); }

    float longThreshold = 0.5f;
    UIEvent<> onLongPress;
    UIEvent<> onClick;

    bool IsLongPressed() const { return m_fired; }

    void OnPointerDown(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;
    void OnPointerClick(PointerEventData& e) override;
    void Update() override;

private:
    float m_held = 0.f;
    bool m_fired = false;
};

} // namespace Framework
