/*
 * Scrolls by changing the content's anchored position. Drags, the wheel and the per-frame glide
 * all go through SetContentAnchored, which locks unused axes and raises onValueChanged, while the
 * normalised setters write the position directly. CalculateOffset is the shared edge rule: it
 * gives the correction that brings the content back to its limits, and each movement type uses
 * that differently. A drag runs from OnInitializePotentialDrag through OnBeginDrag and OnDrag to
 * OnEndDrag, or is passed on to the view in m_routedTo. LateUpdate measures the velocity during a
 * drag and spends it afterwards.
 */
#include "Framework/ui/ScrollRect.h"

#include "Engine/app/Application.h"
#include "Engine/scene/GameObject.h"
#include "Engine/scene/Properties.h"
#include "Framework/ui/RectMask2D.h"
#include "Framework/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace Framework {

using Engine::Rect;
using Engine::Vector2;

namespace {

// Turns a pull past the edge into a smaller one that nears viewSize but never reaches it, keeping
// the sign. A pull of 100 in a view of 1000 gives 1000 x (1 - 1/1.055), about 52.
float RubberDelta(float over, float viewSize) {
    if (viewSize <= 0.f) return 0.f;
    return (1.f - (1.f / ((std::fabs(over) * 0.55f / viewSize) + 1.f))) * viewSize * (over < 0.f ? -1.f : 1.f);
}

// A critically damped spring step, with e approximating exp(-x). The caller must keep velocity
// between frames, and the minimum smoothTime avoids a division by zero.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2.f / smoothTime;
    float x = omega * dt;
    float e = 1.f / (1.f + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * e;
    float out = target + (change + temp) * e;
    // A step that passes the target is pinned to it; out then equals target, so the velocity
    // becomes 0 and the spring cannot swing back.
    if ((target - current > 0.f) == (out > target)) {
        out = target;
        velocity = dt > 0.f ? (out - target) / dt : 0.f;
    }
    return out;
}

struct Bounds {
    Vector2 min, max;
    Vector2 Size() const { return max - min; }
};

} // namespace

// A missing field keeps its present value, and so does an unknown movementType. The paths are only
// stored here; Awake looks them up.
void ScrollRect::Deserialize(const Engine::Properties& f) {
    horizontal = f.GetBool("horizontal", horizontal);
    vertical = f.GetBool("vertical", vertical);
    std::string m = f.GetString("movementType", "");
    if (m == "Unrestricted") movementType = MovementType::Unrestricted;
    else if (m == "Clamped") movementType = MovementType::Clamped;
    else if (m == "Elastic") movementType = MovementType::Elastic;
    elasticity = f.GetFloat("elasticity", elasticity);
    inertia = f.GetBool("inertia", inertia);
    decelerationRate = f.GetFloat("decelerationRate", decelerationRate);
    scrollSensitivity = f.GetFloat("scrollSensitivity", scrollSensitivity);
    m_contentPath = f.GetString("content", m_contentPath);
    m_viewportPath = f.GetString("viewport", m_viewportPath);
}

void ScrollRect::Awake() {
    Engine::Transform* t = GetTransform();
    // The viewport is settled before the content because the default content search starts below
    // it. References set before Awake are kept.
    if (!m_viewport) {
        Engine::Transform* v = m_viewportPath.empty() ? t->Find("Viewport") : t->Find(m_viewportPath);
        m_viewport = RectTransform::Of(v ? v : t);
    }
    if (!m_content) {
        Engine::Transform* c = nullptr;
        if (!m_contentPath.empty()) c = t->Find(m_contentPath);
        else if (RectTransform* vp = m_viewport.Get()) c = vp->GetTransform()->Find("Content");
        // Also the fallback when a configured path finds nothing.
        if (!c) c = t->Find("Content");
        if (c) m_content = RectTransform::Of(c);
    }
    if (RectTransform* vp = m_viewport.Get())
        if (!vp->GetGameObject()->GetComponent<RectMask2D>()) vp->GetGameObject()->AddComponent<RectMask2D>();
    // Starting from the real position keeps the first measured drag velocity from including a jump
    // from zero.
    if (RectTransform* c = m_content.Get()) m_prevPosition = c->AnchoredPosition();
}

RectTransform* ScrollRect::Content() const { return m_content.Get(); }

RectTransform* ScrollRect::Viewport() const {
    if (RectTransform* v = m_viewport.Get()) return v;
    return GetGameObject() ? RectTransform::Of(GetGameObject()) : nullptr;
}

// Null is accepted: the handlers and LateUpdate then return early.
void ScrollRect::SetContent(RectTransform* content) {
    m_content = content;
    if (content) m_prevPosition = content->AnchoredPosition();
}

void ScrollRect::SetViewport(RectTransform* viewport) { m_viewport = viewport; }

static Bounds ViewBounds(const RectTransform& vp) {
    Rect r = vp.LocalRect();
    return {{r.x, r.y}, {r.XMax(), r.YMax()}};
}

// The content's rectangle in the viewport's local space.
static Bounds ContentBounds(const RectTransform& vp, const RectTransform& content) {
    // Goes through canvas space, so the content need not be a direct child of the viewport.
    Engine::Affine2D toVp = vp.LocalToCanvas().Inverse() * content.LocalToCanvas();
    Rect r = content.LocalRect();
    // Starts inside out so the first corner sets both ends. All four corners are needed because a
    // rotated content has its extremes at any of them.
    Bounds b{{1e30f, 1e30f}, {-1e30f, -1e30f}};
    for (Vector2 p : {Vector2{r.x, r.y}, Vector2{r.XMax(), r.y}, Vector2{r.x, r.YMax()}, Vector2{r.XMax(), r.YMax()}}) {
        Vector2 q = toVp.Apply(Engine::Vector3(p)).XY();
        b.min = {std::min(b.min.x, q.x), std::min(b.min.y, q.y)};
        b.max = {std::max(b.max.x, q.x), std::max(b.max.y, q.y)};
    }
    return b;
}

// Tests the content as if already moved by delta and returns what must be added to stay in range.
// If the left edge of a wide content would land 30 right of the view's left edge, x is -30.
Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
    Vector2 offset;
    RectTransform* c = Content();
    RectTransform* vp = Viewport();
    if (!c || !vp || movementType == MovementType::Unrestricted) return offset;
    Bounds view = ViewBounds(*vp);
    Bounds cb = ContentBounds(*vp, *c);
    cb.min += delta;
    cb.max += delta;
    // Content smaller than the view behaves as if it filled it, around its pivot.
    for (int axis = 0; axis < 2; ++axis) {
        float& mn = axis == 0 ? cb.min.x : cb.min.y;
        float& mx = axis == 0 ? cb.max.x : cb.max.y;
        float vs = axis == 0 ? view.Size().x : view.Size().y;
        float size = mx - mn;
        // With a view from 0 to 500 and a content from 200 to 500 with pivot y 1, the missing 200
        // all goes below, giving 0 to 500 and no correction. A short list thus rests at the top.
        if (size < vs) {
            float piv = axis == 0 ? c->pivot.x : c->pivot.y;
            float excess = vs - size;
            mn -= excess * piv;
            mx += excess * (1.f - piv);
        }
    }
    // The content now spans at least the view, so at most one edge per axis can show a gap.
    if (horizontal) {
        if (cb.min.x > view.min.x) offset.x = view.min.x - cb.min.x;
        else if (cb.max.x < view.max.x) offset.x = view.max.x - cb.max.x;
    }
    if (vertical) {
        if (cb.max.y < view.max.y) offset.y = view.max.y - cb.max.y;
        else if (cb.min.y > view.min.y) offset.y = view.min.y - cb.min.y;
    }
    return offset;
}

Vector2 ScrollRect::NormalizedPosition() const {
    RectTransform* c = Content();
    RectTransform* vp = Viewport();
    if (!c || !vp) return {};
    Bounds view = ViewBounds(*vp);
    Bounds cb = ContentBounds(*vp, *c);
    // The hidden length left of or below the view, divided by all that is hidden: a content of
    // 1500 in a view of 500, starting 250 below it, gives 250/1000 = 0.25. Elastic pulls can leave
    // 0..1.
    auto axis = [&](float vmin, float cmin, float vsize, float csize) {
        // Nothing to scroll: answers 0 or 1 rather than dividing by nearly zero.
        if (csize <= vsize + 0.001f) return vmin > cmin ? 1.f : 0.f;
        return (vmin - cmin) / (csize - vsize);
    };
    return {axis(view.min.x, cb.min.x, view.Size().x, cb.Size().x),
            axis(view.min.y, cb.min.y, view.Size().y, cb.Size().y)};
}

void ScrollRect::SetNormalizedPosition(Vector2 p) {
    SetHorizontalNormalizedPosition(p.x);
    SetVerticalNormalizedPosition(p.y);
}

// The inverse of NormalizedPosition: 0.25 with 1000 hidden puts the content's minimum edge 250
// before the view's. The value is not clamped, and onValueChanged is not raised.
static void SetNormalizedAxis(ScrollRect& s, int axis, float value) {
    RectTransform* c = s.Content();
    RectTransform* vp = s.Viewport();
    if (!c || !vp) return;
    Bounds view = ViewBounds(*vp);
    Bounds cb = ContentBounds(*vp, *c);
    float hidden = axis == 0 ? cb.Size().x - view.Size().x : cb.Size().y - view.Size().y;
    float cmin = axis == 0 ? cb.min.x : cb.min.y;
    float vmin = axis == 0 ? view.min.x : view.min.y;
    float target = vmin - value * hidden;
    float d = target - cmin;
    Vector2 a = c->AnchoredPosition();
    if (axis == 0) a.x += d;
    else a.y += d;
    c->SetAnchoredPosition(a);
}

void ScrollRect::SetHorizontalNormalizedPosition(float x) {
    SetNormalizedAxis(*this, 0, x);
    // Otherwise a glide still under way would carry the content off the position just set.
    m_velocity.x = 0.f;
}

void ScrollRect::SetVerticalNormalizedPosition(float y) {
    SetNormalizedAxis(*this, 1, y);
    m_velocity.y = 0.f;
}

// An axis that is switched off keeps its present coordinate whatever the caller passes. Listeners
// hear only of a changed normalised position; m_lastNormalized starts at -1, outside the usual
// range, so the first move is normally reported.
void ScrollRect::SetContentAnchored(Vector2 p) {
    RectTransform* c = Content();
    if (!c) return;
    Vector2 a = c->AnchoredPosition();
    if (!horizontal) p.x = a.x;
    if (!vertical) p.y = a.y;
    if (p == a) return;
    c->SetAnchoredPosition(p);
    Vector2 n = NormalizedPosition();
    if (n != m_lastNormalized) {
        m_lastNormalized = n;
        onValueChanged.Invoke(n);
    }
}

// Measured in the viewport, which does not move with the content; in content space each move would
// alter the next reading.
Vector2 ScrollRect::PointerLocal(const PointerEventData& e) const {
    RectTransform* vp = Viewport();
    return vp ? vp->ScreenToLocalPoint(e.position) : Vector2{};
}

ScrollRect* ScrollRect::ParentScroll() const {
    for (Engine::Transform* t = GetTransform()->Parent(); t; t = t->Parent())
        if (auto* s = t->GetGameObject()->GetComponent<ScrollRect>(); s && s->IsActiveAndEnabled()) return s;
    return nullptr;
}

// A perfect diagonal such as (10, 10) goes to the horizontal view and not to the vertical one, so
// two crossed views never both claim it.
bool ScrollRect::AcceptsDrag(Vector2 d) const {
    if (horizontal && vertical) return true;
    if (horizontal) return std::fabs(d.x) >= std::fabs(d.y);
    if (vertical) return std::fabs(d.y) > std::fabs(d.x);
    return false;
}

// A press stops a running glide and forgets where the previous drag was sent.
void ScrollRect::OnInitializePotentialDrag(PointerEventData&) {
    m_velocity = {};
    m_routedTo.Reset();
    m_routeDecided = false;
}

void ScrollRect::OnBeginDrag(PointerEventData& e) {
    // A drag across this view's axis belongs to the view around it.
    if (!m_routeDecided) {
        // Decided once per press: a finger that later changes direction stays with the same view.
        // With no scroll view above, this one takes the drag itself.
        m_routeDecided = true;
        if (routeNestedDrags && !AcceptsDrag(e.position - e.pressPosition))
            if (ScrollRect* p = ParentScroll()) {
                m_routedTo = p;
                // The parent is prepared by hand so that its own glide stops and its routing is
                // cleared; its OnBeginDrag may in turn pass the drag further up.
                p->OnInitializePotentialDrag(e);
                p->OnBeginDrag(e);
                return;
            }
    }
    RectTransform* c = Content();
    if (!c) return;
    // From where the finger went down: the drag threshold is not lost, so the
    // content stays under the finger.
    RectTransform* vp = Viewport();
    m_pointerStartLocal = vp ? vp->ScreenToLocalPoint(e.pressPosition) : Engine::Vector2{};
    m_contentStart = c->AnchoredPosition();
    m_dragging = true;
}

void ScrollRect::OnDrag(PointerEventData& e) {
    if (ScrollRect* p = m_routedTo.Get()) {
        p->OnDrag(e);
        return;
    }
    RectTransform* c = Content();
    if (!m_dragging || !c) return;
    // Worked out from the start of the drag, not from the last event, so rounding and edge
    // corrections do not add up.
    Vector2 pointerDelta = PointerLocal(e) - m_pointerStartLocal;
    Vector2 position = m_contentStart + pointerDelta;
    Vector2 offset = CalculateOffset(position - c->AnchoredPosition());
    position += offset;
    if (movementType == MovementType::Elastic) {
        RectTransform* vp = Viewport();
        Bounds view = ViewBounds(*vp);
        // The position is at the edge by now, and subtracting the damped pull lets it go partly
        // past. Pulled 100 beyond the left edge of a 1000 wide view, offset.x is -100 and the
        // content stops about 52 past.
        if (offset.x != 0.f) position.x -= RubberDelta(offset.x, view.Size().x);
        if (offset.y != 0.f) position.y -= RubberDelta(offset.y, view.Size().y);
    }
    SetContentAnchored(position);
}

void ScrollRect::OnEndDrag(PointerEventData& e) {
    if (ScrollRect* p = m_routedTo.Get()) {
        p->OnEndDrag(e);
        m_routedTo.Reset();
        m_routeDecided = false;
        return;
    }
    // The velocity is left alone, since LateUpdate glides on with it.
    m_dragging = false;
    m_routeDecided = false;
}

void ScrollRect::OnScroll(PointerEventData& e) {
    RectTransform* c = Content();
    if (!c) return;
    Vector2 d = e.scrollDelta;
    if (vertical && !horizontal) {
        // A view with one axis takes the stronger wheel direction: (3, 1) scrolls a vertical list
        // by 3.
        if (std::fabs(d.x) > std::fabs(d.y)) d.y = d.x;
        d.x = 0.f;
    }
    if (horizontal && !vertical) {
        if (std::fabs(d.y) > std::fabs(d.x)) d.x = d.y;
        d.y = 0.f;
    }
    // Wheel away from the user shows what is above: the content moves down.
    Vector2 position = c->AnchoredPosition() + Vector2{d.x, -d.y} * scrollSensitivity;
    // Elastic views may pass the edge here; LateUpdate springs them back.
    if (movementType == MovementType::Clamped) position += CalculateOffset(position - c->AnchoredPosition());
    SetContentAnchored(position);
    StopMovement();
}

void ScrollRect::LateUpdate() {
    RectTransform* c = Content();
    if (!c) return;
    float dt = Engine::Application::Instance().Time().unscaledDeltaTime;
    // dt is a divisor below.
    if (dt <= 0.f) return;
    Vector2 offset = CalculateOffset({});
    Vector2 position = c->AnchoredPosition();
    if (!m_dragging && (offset != Vector2{} || m_velocity != Vector2{})) {
        for (int axis = 0; axis < 2; ++axis) {
            float& pos = axis == 0 ? position.x : position.y;
            float& vel = axis == 0 ? m_velocity.x : m_velocity.y;
            float off = axis == 0 ? offset.x : offset.y;
            if (movementType == MovementType::Elastic && off != 0.f) {
                // The target is the edge itself, pos + off, and elasticity serves as the smoothing
                // time. Speeds under 1 are cut to 0 so the movement ends.
                pos = SmoothDamp(pos, pos + off, vel, elasticity, dt);
                if (std::fabs(vel) < 1.f) vel = 0.f;
            } else if (inertia) {
                // decelerationRate is the share of speed left after one second, at any frame rate:
                // 1000 falls to 135 with the default 0.135.
                vel *= std::pow(decelerationRate, dt);
                if (std::fabs(vel) < 1.f) vel = 0.f;
                pos += vel * dt;
            } else {
                vel = 0.f;
            }
        }
        if (movementType == MovementType::Clamped) {
            // The glide may have crossed the edge in this step, so it is corrected before the
            // content is moved.
            Vector2 o = CalculateOffset(position - c->AnchoredPosition());
            position += o;
        }
        SetContentAnchored(position);
    }
    if (m_dragging && inertia) {
        Vector2 newVel = (c->AnchoredPosition() - m_prevPosition) / dt;
        // Blended to even out jerky input: a frame of 0.02 s takes 20% of the new speed, one of
        // 0.1 s or longer takes all of it.
        m_velocity = Vector2::Lerp(m_velocity, newVel, std::min(1.f, dt * 10.f));
    }
    // Updated outside drags too, so a new drag does not count earlier movement as its own speed.
    m_prevPosition = c->AnchoredPosition();
}

} // namespace Framework
