#pragma once
// RectTransform: the rectangle of a UI object inside its parent's rectangle
// (anchors, pivot, size), on top of the object's Transform. The Transform's local
// position is the anchored position (the pivot's offset from the anchor point) and
// its local rotation and scale turn and scale the rectangle about the pivot, so the
// engine's transform tweens move, turn and scale UI objects too.
//
// Canvas units: y up, origin at the UI root's centre, 1080 x 1920 reference (see
// CanvasScaler). Screen pixels: origin top-left, y down.
#include "Engine/math/Rect.h"
#include "Engine/math/Vector.h"
#include "Engine/scene/Component.h"
#include "Engine/scene/Transform.h"

#include <array>

namespace Framework {

class RectTransform : public Engine::Component {
public:
    std::string TypeName() const override { return "RectTransform"; }
    void Deserialize(const Engine::Properties& fields) override;
    std::unique_ptr<Engine::Component> Clone() const override { return std::make_unique<RectTransform>(*this); }

    // The RectTransform of go, added when missing. Null for null.
    static RectTransform* Of(Engine::GameObject* go);
    static RectTransform* Of(Engine::Transform* t);

    Engine::Vector2 anchorMin{0.5f, 0.5f};
    Engine::Vector2 anchorMax{0.5f, 0.5f};
    Engine::Vector2 pivot{0.5f, 0.5f};
    Engine::Vector2 sizeDelta{100.f, 100.f}; // size minus the anchors' span

    Engine::Vector2 AnchoredPosition() const;
    void SetAnchoredPosition(Engine::Vector2 p);

    // Size in canvas units (parent span x (anchorMax - anchorMin) + sizeDelta).
    Engine::Vector2 Size() const;
    // Sets the size keeping the anchors (changes sizeDelta).
    void SetSize(Engine::Vector2 size);
    void SetSizeWithCurrentAnchors(int axis, float size); // axis 0 = x, 1 = y
    // Edge offsets from the anchors (left-bottom and right-top corners).
    Engine::Vector2 OffsetMin() const;
    Engine::Vector2 OffsetMax() const;
    void SetOffsetMin(Engine::Vector2 v);
    void SetOffsetMax(Engine::Vector2 v);
    // Fills the parent: anchors 0..1, offsets 0.
    void Stretch();

    // The rectangle in local space (origin at the pivot, y up): x, y = min corner.
    Engine::Rect LocalRect() const;

    // Local space -> parent's local space (anchor point, position, rotation, scale).
    Engine::Affine2D LocalToParent() const;
    // Local space -> canvas space (parents' anchors, positions, rotations and scales).
    Engine::Affine2D LocalToCanvas() const;
    Engine::Vector2 LocalToCanvasPoint(Engine::Vector2 local) const;
    Engine::Vector2 CanvasToLocalPoint(Engine::Vector2 canvas) const;
    // Corners in canvas space: bottom-left, top-left, top-right, bottom-right.
    std::array<Engine::Vector2, 4> CanvasCorners() const;
    // Screen pixels: corners, axis-aligned bounds and the centre.
    std::array<Engine::Vector2, 4> ScreenCorners() const;
    Engine::Rect ScreenRect() const;
    Engine::Vector2 ScreenCenter() const;
    // True when the screen point lies inside the (possibly rotated) rectangle.
    bool ContainsScreenPoint(Engine::Vector2 screen) const;
    Engine::Vector2 ScreenToLocalPoint(Engine::Vector2 screen) const;

    RectTransform* ParentRect() const; // the parent's RectTransform, or null

private:
    // Anchor reference point of this rect in the parent's local space.
    Engine::Vector2 AnchorReference() const;
    Engine::Vector2 ParentSize() const;
};

} // namespace Framework
