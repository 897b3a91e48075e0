#pragma once
// ScrollRect: a content rectangle dragged inside a viewport that clips it, with
// clamped or elastic edges, inertia and the wheel. Nested scroll views: a drag
// that starts mostly along an axis this view does not scroll is handed to the
// nearest scroll view above that does (a horizontal strip inside a vertical list).
// The drag handlers are public so a derived view can pass events on by hand.
#include "Engine/math/Vector.h"
#include "Engine/scene/Behaviour.h"
#include "Engine/scene/Object.h"
#include "Framework/ui/UIEvent.h"
#include "Framework/ui/UIEventHandlers.h"

#include <string>

namespace Framework {

class RectTransform;

class ScrollRect : public Engine::Behaviour,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
public:
    enum class MovementType { Unrestricted, Elastic, Clamped };

    std::string TypeName() const override { return "ScrollRect"; }
    void Deserialize(const Engine::Properties& fields) override;
    std::unique_ptr<Engine::Component> Clone() const override { return std::make_unique<ScrollRect>(*this); }
    void Awake() override;
    void LateUpdate() override;

    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f;
    bool inertia = true;
    float decelerationRate = 0.135f;
    float scrollSensitivity = 40.f;
    // Hand cross-axis drags to the scroll view above (off for views that pass
    // their events on themselves).
    bool routeNestedDrags = true;

    RectTransform* Content() const;
    RectTransform* Viewport() const; // the view's own rect when not set
    void SetContent(RectTransform* content);
    void SetViewport(RectTransform* viewport);

    // 0..1 per axis: x 0 = left edge shown, y 0 = bottom edge shown.
    Engine::Vector2 NormalizedPosition() const;
    void SetNormalizedPosition(Engine::Vector2 p);
    float HorizontalNormalizedPosition() const { return NormalizedPosition().x; }
    float VerticalNormalizedPosition() const { return NormalizedPosition().y; }
    void SetHorizontalNormalizedPosition(float x);
    void SetVerticalNormalizedPosition(float y);

    Engine::Vector2 Velocity() const { return m_velocity; }
    void SetVelocity(Engine::Vector2 v) { m_velocity = v; }
    void StopMovement() { m_velocity = {}; }
    bool IsDragging() const { return m_dragging; }

    UIEvent<Engine::Vector2> onValueChanged; // normalised position

    // Whether a drag starting with this screen delta belongs to this view.
    bool AcceptsDrag(Engine::Vector2 screenDelta) const;

    void OnInitializePotentialDrag(PointerEventData& e) override;
    void OnBeginDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnEndDrag(PointerEventData& e) override;
    void OnScroll(PointerEventData& e) override;

    // Content offset beyond the allowed range (canvas units; 0 inside).
    Engine::Vector2 CalculateOffset(Engine::Vector2 delta) const;

private:
    void SetContentAnchored(Engine::Vector2 p);
    Engine::Vector2 PointerLocal(const PointerEventData& e) const; // in viewport space
    ScrollRect* ParentScroll() const;

    std::string m_contentPath, m_viewportPath;
    Engine::Handle<RectTransform> m_content, m_viewport;
    Engine::Vector2 m_velocity;
    Engine::Vector2 m_pointerStartLocal;
    Engine::Vector2 m_contentStart;
    Engine::Vector2 m_prevPosition;
    Engine::Vector2 m_lastNormalized{-1.f, -1.f};
    bool m_dragging = false;
    // A nested drag this view handed to a parent view.
    Engine::Handle<ScrollRect> m_routedTo;
    bool m_routeDecided = false;
};

} // namespace Framework
