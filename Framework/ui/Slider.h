#pragma once
// Slider: a value between minValue and maxValue set by pressing or dragging along
// its rectangle (or the fill area's when set); the fill rect and the handle follow
// the value. SetValueWithoutNotify moves it without raising onValueChanged.
#include "Engine/scene/Object.h"
#include "Framework/ui/Selectable.h"
#include "Framework/ui/UIEvent.h"

namespace Framework {

class RectTransform;

class Slider : public Selectable, public IInitializePotentialDragHandler, public IDragHandler {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    std::string TypeName() const override { return "Slider"; }
    void Deserialize(const Engine::Properties& fields) override;
    std::unique_ptr<Engine::Component> Clone() const override { return std::make_unique<Slider>(*this); }
    void Awake() override;

    float minValue = 0.f;
    float maxValue = 1.f;
    bool wholeNumbers = false;
    Direction direction = Direction::LeftToRight;

    float Value() const { return m_value; }
    void SetValue(float v); // clamped (and rounded); notifies on change
    void SetValueWithoutNotify(float v);
    float NormalizedValue() const;
    void SetNormalizedValue(float t);

    UIEvent<float> onValueChanged;

    // Children by path from the slider ("Fill Area/Fill", "Handle Slide Area/Handle").
    void SetFillRect(RectTransform* r);
    void SetHandleRect(RectTransform* r);
    RectTransform* FillRect() const;
    RectTransform* HandleRect() const;

    void OnPointerDown(PointerEventData& e) override;
    void OnInitializePotentialDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;

private:
    void Set(float v, bool notify);
    void UpdateVisuals();
    void UpdateDrag(const PointerEventData& e);
    float m_value = 0.f;
    std::string m_fillPath, m_handlePath;
    Engine::Handle<RectTransform> m_fillRect, m_handleRect;
};

} // namespace Framework
