/*
 * Declares the layout shared by rows and columns, and two concrete components that differ in the
 * direction they pass to the base constructor. That constructor is protected, so a group is
 * created through one of them and its direction is set from the start.
 */
#pragma once
// HorizontalOrVerticalLayoutGroup: children in one row or one column with spacing;
// optionally sizes them across (childControl*) and shares the leftover space
// (childForceExpand*).
#include "Framework/ui/LayoutGroup.h"

namespace Framework {

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    void Deserialize(const Engine::Properties& fields) override;
    void SetLayout() override;
    Engine::Vector2 PreferredSize() const override;

    float spacing = 0.f;
    // When false, the child's current width is kept; when true, SetLayout replaces it.
    bool childControlWidth = false;
    bool childControlHeight = false;
    // Along the axis this works with or without child control; across it, it needs the matching
    // childControl flag.
    bool childForceExpandWidth = false;
    bool childForceExpandHeight = false;
    bool reverseArrangement = false;

protected:
    explicit HorizontalOrVerticalLayoutGroup(bool vertical) : m_vertical(vertical) {}
    bool m_vertical;
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(false) {}
    std::string TypeName() const override { return "HorizontalLayoutGroup"; }
    std::unique_ptr<Engine::Component> Clone() const override { return std::make_unique<HorizontalLayoutGroup>(*this); }
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(true) {}
    std::string TypeName() const override { return "VerticalLayoutGroup"; }
    std::unique_ptr<Engine::Component> Clone() const override { return std::make_unique<VerticalLayoutGroup>(*this); }
};

} // namespace Framework
