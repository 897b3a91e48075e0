/*
 * Computes a UI rectangle from its parent's size, its anchors, pivot and sizeDelta, and maps
 * points between local, canvas and screen space. The position is stored in the object's Transform
 * as an offset from the anchor reference point, while size is derived on each call, so a parent's
 * change shows up without any update step. LocalToParent builds one matrix, LocalToCanvas chains
 * them up the hierarchy, and CanvasScaler does the last conversion to the screen. Corners, bounds
 * and hit tests all go through that chain.
 */
#include "Framework/ui/RectTransform.h"

#include "Engine/scene/GameObject.h"
#include "Engine/scene/Properties.h"
#include "Framework/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

namespace Framework {

using Engine::Vector2;

void RectTransform::Deserialize(const Engine::Properties& f) {
    anchorMin = f.GetVector2("anchorMin", anchorMin);
    anchorMax = f.GetVector2("anchorMax", anchorMax);
    // The order sets precedence: anchor replaces the two separate anchors, and stretch replaces
    // both. Sizes are read after stretch, so a layout can stretch and still give a sizeDelta,
    // which in turn wins over size.
    if (f.Has("anchor")) anchorMin = anchorMax = f.GetVector2("anchor");
    if (f.GetBool("stretch")) {
        anchorMin = {0.f, 0.f};
        anchorMax = {1.f, 1.f};
        sizeDelta = {0.f, 0.f};
    }
    pivot = f.GetVector2("pivot", pivot);
    sizeDelta = f.GetVector2("size", sizeDelta);
    sizeDelta = f.GetVector2("sizeDelta", sizeDelta);
    if (f.Has("anchoredPosition")) {
        // The object's Transform exists already: layouts may give the position here.
        if (GetGameObject()) SetAnchoredPosition(f.GetVector2("anchoredPosition"));
    }
    // The offsets come last because they are converted using the pivot, size and position read
    // above.
    if (f.Has("offsetMin")) SetOffsetMin(f.GetVector2("offsetMin"));
    if (f.Has("offsetMax")) SetOffsetMax(f.GetVector2("offsetMax"));
}

RectTransform* RectTransform::Of(Engine::GameObject* go) {
    if (!go) return nullptr;
    if (auto* r = go->GetComponent<RectTransform>()) return r;
    return go->AddComponent<RectTransform>();
}

RectTransform* RectTransform::Of(Engine::Transform* t) { return t ? Of(t->GetGameObject()) : nullptr; }

Vector2 RectTransform::AnchoredPosition() const {
    const Engine::Transform* t = GetTransform();
    return t ? t->LocalPosition().XY() : Vector2{};
}

void RectTransform::SetAnchoredPosition(Vector2 p) {
    if (Engine::Transform* t = GetTransform()) {
        // The Transform's z is kept; only x and y belong to the layout.
        Engine::Vector3 lp = t->LocalPosition();
        t->SetLocalPosition({p.x, p.y, lp.z});
    }
}

RectTransform* RectTransform::ParentRect() const {
    const Engine::Transform* t = GetTransform();
    if (!t || !t->Parent()) return nullptr;
    return t->Parent()->GetGameObject()->GetComponent<RectTransform>();
}

Vector2 RectTransform::ParentSize() const {
    if (RectTransform* p = ParentRect()) return p->Size();
    return {};
}

Vector2 RectTransform::Size() const {
    // The UI root covers the screen whatever its own numbers say.
    if (!ParentRect())
        if (auto* scaler = GetGameObject() ? GetGameObject()->GetComponent<CanvasScaler>() : nullptr)
            return scaler->CanvasSize();
    Vector2 ps = ParentSize();
    // The anchors claim a share of the parent and sizeDelta adds to it: in a parent 800 wide,
    // anchors 0 and 1 with sizeDelta -20 give 780. With equal anchors the size is sizeDelta
    // itself.
    return {ps.x * (anchorMax.x - anchorMin.x) + sizeDelta.x, ps.y * (anchorMax.y - anchorMin.y) + sizeDelta.y};
}

// Solves the formula in Size for sizeDelta, using the anchors as they are now; changing the
// anchors afterwards changes the size again.
void RectTransform::SetSize(Vector2 size) {
    Vector2 ps = ParentSize();
    sizeDelta = {size.x - ps.x * (anchorMax.x - anchorMin.x), size.y - ps.y * (anchorMax.y - anchorMin.y)};
}

void RectTransform::SetSizeWithCurrentAnchors(int axis, float size) {
    Vector2 s = Size();
    if (axis == 0) s.x = size;
    else s.y = size;
    SetSize(s);
}

// offsetMin = anchoredPosition - sizeDelta * pivot; offsetMax = anchoredPosition + sizeDelta * (1 - pivot).
Vector2 RectTransform::OffsetMin() const {
    Vector2 a = AnchoredPosition();
    return {a.x - sizeDelta.x * pivot.x, a.y - sizeDelta.y * pivot.y};
}

Vector2 RectTransform::OffsetMax() const {
    Vector2 a = AnchoredPosition();
    return {a.x + sizeDelta.x * (1.f - pivot.x), a.y + sizeDelta.y * (1.f - pivot.y)};
}

// Moves the minimum corner and leaves OffsetMax in place. With sizeDelta.x 100, pivot 0.5 and
// position 0, the offsets are -50 and 50; setting -30 gives d = 20, size 80 and position 10, so
// they become -30 and 50.
void RectTransform::SetOffsetMin(Vector2 v) {
    Vector2 d = v - OffsetMin();
    sizeDelta = sizeDelta - d;
    Vector2 a = AnchoredPosition();
    SetAnchoredPosition({a.x + d.x * (1.f - pivot.x), a.y + d.y * (1.f - pivot.y)});
}

// The mirror case: a positive d grows the size, and the position shifts by the pivot's share so
// that OffsetMin stays.
void RectTransform::SetOffsetMax(Vector2 v) {
    Vector2 d = v - OffsetMax();
    sizeDelta = sizeDelta + d;
    Vector2 a = AnchoredPosition();
    SetAnchoredPosition({a.x + d.x * pivot.x, a.y + d.y * pivot.y});
}

void RectTransform::Stretch() {
    anchorMin = {0.f, 0.f};
    anchorMax = {1.f, 1.f};
    sizeDelta = {0.f, 0.f};
    SetAnchoredPosition({0.f, 0.f});
}

// Local space has its origin at the pivot: a width of 100 with pivot 0.5 runs from -50 to 50.
Engine::Rect RectTransform::LocalRect() const {
    Vector2 s = Size();
    return {-pivot.x * s.x, -pivot.y * s.y, s.x, s.y};
}

// The point, in the parent's local space, from which the anchored position is measured: the
// pivot's fraction of the way between the anchors. A parent 200 wide with pivot 0.5 starts at
// -100, so anchors 0 and 1 with pivot 0.25 give -50.
Vector2 RectTransform::AnchorReference() const {
    RectTransform* p = ParentRect();
    if (!p) return {};
    Engine::Rect pr = p->LocalRect();
    Vector2 amin{pr.x + anchorMin.x * pr.width, pr.y + anchorMin.y * pr.height};
    Vector2 amax{pr.x + anchorMax.x * pr.width, pr.y + anchorMax.y * pr.height};
    return {amin.x + (amax.x - amin.x) * pivot.x, amin.y + (amax.y - amin.y) * pivot.y};
}

Engine::Affine2D RectTransform::LocalToParent() const {
    const Engine::Transform* t = GetTransform();
    float deg = t ? t->LocalRotation() : 0.f;
    Engine::Vector3 sc = t ? t->LocalScale() : Engine::Vector3{1.f, 1.f, 1.f};
    Vector2 pos = AnchorReference() + AnchoredPosition();
    float rad = deg * 3.14159265358979f / 180.f;
    float cs = std::cos(rad), sn = std::sin(rad);
    Engine::Affine2D m;
    // Scale is applied before rotation: (a, b) is the rotated x axis times the x scale, (c, d) the
    // rotated y axis times the y scale.
    m.a = cs * sc.x;
    m.b = sn * sc.x;
    m.c = -sn * sc.y;
    m.d = cs * sc.y;
    m.tx = pos.x;
    m.ty = pos.y;
    return m;
}

Engine::Affine2D RectTransform::LocalToCanvas() const {
    Engine::Affine2D m = LocalToParent();
    // Objects between rects without a RectTransform count as identity.
    for (const Engine::Transform* t = GetTransform() ? GetTransform()->Parent() : nullptr; t; t = t->Parent()) {
        // Recursing from the nearest ancestor rect covers the rest of the chain, so the loop ends
        // here. The parent's matrix is on the left because it applies after this one.
        if (auto* r = t->GetGameObject()->GetComponent<RectTransform>()) return r->LocalToCanvas() * m;
    }
    return m;
}

Vector2 RectTransform::LocalToCanvasPoint(Vector2 local) const {
    return LocalToCanvas().Apply(Engine::Vector3(local)).XY();
}

Vector2 RectTransform::CanvasToLocalPoint(Vector2 canvas) const {
    return LocalToCanvas().Inverse().Apply(Engine::Vector3(canvas)).XY();
}

std::array<Vector2, 4> RectTransform::CanvasCorners() const {
    Engine::Rect r = LocalRect();
    Engine::Affine2D m = LocalToCanvas();
    auto ap = [&](float x, float y) { return m.Apply(Engine::Vector3{x, y, 0.f}).XY(); };
    // Goes round the rectangle from the minimum corner: (min, min), (min, max), (max, max), (max,
    // min) in local axes.
    return {ap(r.x, r.y), ap(r.x, r.YMax()), ap(r.XMax(), r.YMax()), ap(r.XMax(), r.y)};
}

std::array<Vector2, 4> RectTransform::ScreenCorners() const {
    const CanvasScaler& s = CanvasScaler::For(GetGameObject());
    auto c = CanvasCorners();
    for (auto& p : c) p = s.CanvasToScreen(p);
    return c;
}

// The axis-aligned bounds of the four corners, so for a rotated rectangle it is larger than the
// rectangle itself. Taking minima and maxima makes the result independent of which corner ends up
// where on screen.
Engine::Rect RectTransform::ScreenRect() const {
    auto c = ScreenCorners();
    float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
    for (auto& p : c) {
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

Vector2 RectTransform::ScreenCenter() const {
    // Uses the middle of the rectangle, which differs from the object's position unless the pivot
    // is 0.5, 0.5.
    Engine::Rect r = LocalRect();
    Vector2 c = LocalToCanvasPoint(r.Center());
    return CanvasScaler::For(GetGameObject()).CanvasToScreen(c);
}

Vector2 RectTransform::ScreenToLocalPoint(Vector2 screen) const {
    return CanvasToLocalPoint(CanvasScaler::For(GetGameObject()).ScreenToCanvas(screen));
}

bool RectTransform::ContainsScreenPoint(Vector2 screen) const {
    Engine::Affine2D m = LocalToCanvas();
    // A scale of 0 on one axis makes the determinant 0, and such a matrix has no inverse for
    // ScreenToLocalPoint to use.
    float det = m.a * m.d - m.b * m.c;
    if (std::fabs(det) < 1e-12f) return false; // scaled to nothing
    Vector2 p = ScreenToLocalPoint(screen);
    Engine::Rect r = LocalRect();
    // Testing in local space keeps the result exact for rotated rectangles. All edges are
    // inclusive, so a point on an edge shared by two rectangles is inside both.
    return p.x >= r.x && p.x <= r.XMax() && p.y >= r.y && p.y <= r.YMax();
}

} // namespace Framework
