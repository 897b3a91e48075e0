#pragma once
// GridLayoutGroup: children in cells of cellSize, filled row by row (or column by
// column), with a fixed column or row count or as many as fit.
#include "Framework/ui/LayoutGroup.h"

namespace Framework {

class GridLayoutGroup : public LayoutGroup {
public:
    enum class Axis { Horizontal, Vertical };
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    std::string TypeName() const override { return "GridLayoutGroup"; }
    void Deserialize(const Engine::Properties& fields) override;
    std::unique_ptr<Engine::Component> Clone() const override { return std::make_unique<GridLayoutGroup>(*this); }
    void SetLayout() override;
    Engine::Vector2 PreferredSize() const override;

    Engine::Vector2 cellSize{100.f, 100.f};
    Engine::Vector2 spacing;
    Axis startAxis = Axis::Horizontal;
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;

    // Columns and rows for n children in the current rect.
    void GridSize(int n, int& columns, int& rows) const;
};

} // namespace Framework
