/*
 * Maps a pointer position to a value and the value back to anchors. Press and drag go through
 * UpdateDrag to a fraction from 0 to 1, SetNormalizedValue turns that into a value, and Set limits
 * it, stores it, moves the visuals and notifies. Deserialize stores only the raw value and the
 * child paths, so Awake has to run after it to find the rects and bring the value into range.
 */
#include "Framework/ui/Slider.h"

#include "Engine/scene/GameObject.h"
#include "Engine/scene/Properties.h"
#include "Framework/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace Framework {

void Slider::Deserialize(const Engine::Properties& f) {
    Selectable::Deserialize(f);
    minValue = f.GetFloat("minValue", minValue);
    maxValue = f.GetFloat("maxValue", maxValue);
    wholeNumbers = f.GetBool("wholeNumbers", wholeNumbers);
    std::string d = f.GetString("direction", "");
    if (d == "RightToLeft") direction = Direction::RightToLeft;
    else if (d == "BottomToTop") direction = Direction::BottomToTop;
    else if (d == "TopToBottom") direction = Direction::TopToBottom;
    else if (d == "LeftToRight") direction = Direction::LeftToRight;
    m_fillPath = f.GetString("fillRect", m_fillPath);
    m_handlePath = f.GetString("handleRect", m_handlePath);
    m_value = f.GetFloat("value", m_value);
    // No transition by default on the slider's own background.
    if (!f.Has("transition")) transition = Transition::None;
}

// A rect already given through SetFillRect or SetHandleRect wins over its path. The closing Set
// places the visuals for the loaded value without raising onValueChanged.
void Slider::Awake() {
    Engine::Transform* t = GetTransform();
    if (!m_fillPath.empty() && !m_fillRect)
        if (Engine::Transform* c = t->Find(m_fillPath)) m_fillRect = RectTransform::Of(c);
    if (!m_handlePath.empty() && !m_handleRect)
        if (Engine::Transform* c = t->Find(m_handlePath)) m_handleRect = RectTransform::Of(c);
    Set(m_value, false);
}

void Slider::SetFillRect(RectTransform* r) {
    m_fillRect = r;
    UpdateVisuals();
}
void Slider::SetHandleRect(RectTransform* r) {
    m_handleRect = r;
    UpdateVisuals();
}
RectTransform* Slider::FillRect() const { return m_fillRect.Get(); }
RectTransform* Slider::HandleRect() const { return m_handleRect.Get(); }

void Slider::SetValue(float v) { Set(v, true); }
void Slider::SetValueWithoutNotify(float v) { Set(v, false); }

float Slider::NormalizedValue() const {
    // An empty range would divide by zero, so it reads as 0.
    if (maxValue == minValue) return 0.f;
    return std::clamp((m_value - minValue) / (maxValue - minValue), 0.f, 1.f);
}

void Slider::SetNormalizedValue(float t) { SetValue(minValue + (maxValue - minValue) * std::clamp(t, 0.f, 1.f)); }

void Slider::Set(float v, bool notify) {
    // The limits may come in either order, while std::clamp requires the lower one first.
    float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    v = std::clamp(v, lo, hi);
    if (wholeNumbers) v = std::round(v);
    bool changed = v != m_value;
    m_value = v;
    // The value and visuals are up to date before listeners run: a listener reading the slider
    // sees the new state, and one that sets the same value again raises no second event.
    UpdateVisuals();
    if (changed && notify) onValueChanged.Invoke(m_value);
}

void Slider::UpdateVisuals() {
    float t = NormalizedValue();
    bool horizontal = direction == Direction::LeftToRight || direction == Direction::RightToLeft;
    bool reverse = direction == Direction::RightToLeft || direction == Direction::TopToBottom;
    int axis = horizontal ? 0 : 1;
    auto setAxis = [axis](Engine::Vector2& v, float x) { (axis == 0 ? v.x : v.y) = x; };
    if (RectTransform* fill = m_fillRect.Get()) {
        Engine::Vector2 mn = fill->anchorMin, mx = fill->anchorMax;
        // At t = 0.25 the fill spans anchors 0 to 0.25, or 0.75 to 1 when reversed. Only the
        // slider's axis is written; the other keeps its anchors.
        if (reverse) {
            setAxis(mn, 1.f - t);
            setAxis(mx, 1.f);
        } else {
            setAxis(mn, 0.f);
            setAxis(mx, t);
        }
        fill->anchorMin = mn;
        fill->anchorMax = mx;
    }
    if (RectTransform* handle = m_handleRect.Get()) {
        Engine::Vector2 mn = handle->anchorMin, mx = handle->anchorMax;
        // Both anchors get the same point, so the handle moves along the axis without stretching.
        float p = reverse ? 1.f - t : t;
        setAxis(mn, p);
        setAxis(mx, p);
        handle->anchorMin = mn;
        handle->anchorMax = mx;
    }
}

void Slider::UpdateDrag(const PointerEventData& e) {
    // Measured along the fill's parent (the fill area) when there is one, so the
    // value follows the finger exactly over the visible bar.
    RectTransform* area = nullptr;
    if (RectTransform* fill = m_fillRect.Get()) area = fill->ParentRect();
    if (!area) area = RectTransform::Of(GetGameObject());
    Engine::Vector2 local = area->ScreenToLocalPoint(e.position);
    Engine::Rect r = area->LocalRect();
    bool horizontal = direction == Direction::LeftToRight || direction == Direction::RightToLeft;
    float len = horizontal ? r.width : r.height;
    // An area with no length gives no fraction; the value stays.
    if (len <= 0.f) return;
    // With r.x = -100, a width of 200 and local.x = 50, t is 0.75, or 0.25 for RightToLeft.
    // Positions beyond the ends are clamped in SetNormalizedValue.
    float t = horizontal ? (local.x - r.x) / len : (local.y - r.y) / len;
    if (direction == Direction::RightToLeft || direction == Direction::TopToBottom) t = 1.f - t;
    SetNormalizedValue(t);
}

void Slider::OnPointerDown(PointerEventData& e) {
    Selectable::OnPointerDown(e);
    if (IsInteractable()) UpdateDrag(e);
}

void Slider::OnInitializePotentialDrag(PointerEventData&) {}

void Slider::OnDrag(PointerEventData& e) {
    if (IsInteractable()) UpdateDrag(e);
}

} // namespace Framework
