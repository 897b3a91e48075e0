#pragma once
// LayoutGroup: places the active children of its object (those not marked
// ignoreLayout by a LayoutElement) before every draw and hit test. Derived groups:
// HorizontalLayoutGroup, VerticalLayoutGroup, GridLayoutGroup.
#include "Engine/math/Vector.h"
#include "Engine/scene/Component.h"
#include "Framework/ui/Text.h"

#include <vector>

namespace Framework {

class RectTransform;

struct RectOffset {
    float left = 0.f, right = 0.f, top = 0.f, bottom = 0.f;
};

class LayoutGroup : public Engine::Component {
public:
    void Deserialize(const Engine::Properties& fields) override;

    RectOffset padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    // Positions (and, where the group controls it, sizes) the children now.
    virtual void SetLayout() = 0;
    // Size the group's content needs (canvas units), for a ContentSizeFitter.
    virtual Engine::Vector2 PreferredSize() const = 0;

protected:
    std::vector<RectTransform*> LayoutChildren() const;
    // Places child's rect with its top-left at (x, y) from the group's top-left
    // (y grows downward), sized w x h.
    void PlaceChild(RectTransform* child, float x, float y, float w, float h) const;
    // Offset of content of size `used` inside `available` along an axis per the
    // alignment (axis 0 = x, 1 = y).
    float AlignOffset(int axis, float available, float used) const;
};

// LayoutElement: per-child layout hints.
class LayoutElement : public Engine::Component {
public:
    std::string TypeName() const override { return "LayoutElement"; }
    void Deserialize(const Engine::Properties& fields) override;
    std::unique_ptr<Engine::Component> Clone() const override { return std::make_unique<LayoutElement>(*this); }
    bool ignoreLayout = false;
    float preferredWidth = -1.f;
    float preferredHeight = -1.f;
};

// The size a child asks for: LayoutElement, then its Graphic's preferred size, else its rect.
Engine::Vector2 LayoutPreferredSize(const RectTransform* child);

} // namespace Framework
