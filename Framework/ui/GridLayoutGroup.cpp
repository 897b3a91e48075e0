/*
 * Arranges children in equal cells. GridSize turns the child count into columns and rows, and both
 * PreferredSize and SetLayout build on it, so the size asked for and the placement agree. Children
 * get the cell size whatever they prefer.
 */
#include "Framework/ui/GridLayoutGroup.h"

#include "Engine/scene/Properties.h"
#include "Framework/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace Framework {

void GridLayoutGroup::Deserialize(const Engine::Properties& f) {
    LayoutGroup::Deserialize(f);
    cellSize = f.GetVector2("cellSize", cellSize);
    spacing = f.GetVector2("spacing", spacing);
    std::string a = f.GetString("startAxis", "");
    if (a == "Vertical") startAxis = Axis::Vertical;
    else if (a == "Horizontal") startAxis = Axis::Horizontal;
    std::string c = f.GetString("constraint", "");
    if (c == "FixedColumnCount") constraint = Constraint::FixedColumnCount;
    else if (c == "FixedRowCount") constraint = Constraint::FixedRowCount;
    else if (c == "Flexible") constraint = Constraint::Flexible;
    constraintCount = std::max(1, f.GetInt("constraintCount", constraintCount));
}

void GridLayoutGroup::GridSize(int n, int& columns, int& rows) const {
    columns = rows = 0;
    if (n <= 0) return;
    // The field is public and may be changed after loading, so it is clamped again before it
    // divides.
    int k = std::max(1, constraintCount);
    if (constraint == Constraint::FixedColumnCount) {
        columns = std::min(k, n);
        // Rounds up so a part-filled row counts: 7 children in 3 columns give (7 + 2) / 3 = 3
        // rows.
        rows = (n + k - 1) / k;
    } else if (constraint == Constraint::FixedRowCount) {
        rows = std::min(k, n);
        columns = (n + k - 1) / k;
    } else {
        Engine::Vector2 size = RectTransform::Of(GetGameObject())->Size();
        float w = size.x - padding.left - padding.right;
        // The last column needs no spacing after it, so one spacing is added to the width. 320
        // wide with cells of 100 and spacing 10 gives 330 / 110 = 3 columns; the 0.001 keeps
        // rounding error from making that 2. At least one column is kept even if a cell is too
        // wide.
        int fit = std::max(1, static_cast<int>(std::floor((w + spacing.x + 0.001f) / (cellSize.x + spacing.x))));
        columns = std::min(fit, n);
        rows = (n + columns - 1) / columns;
    }
}

Engine::Vector2 GridLayoutGroup::PreferredSize() const {
    int n = static_cast<int>(LayoutChildren().size());
    int cols = 0, rows = 0;
    GridSize(n, cols, rows);
    float w = cols * cellSize.x + std::max(0, cols - 1) * spacing.x + padding.left + padding.right;
    float h = rows * cellSize.y + std::max(0, rows - 1) * spacing.y + padding.top + padding.bottom;
    return {w, h};
}

void GridLayoutGroup::SetLayout() {
    auto children = LayoutChildren();
    int n = static_cast<int>(children.size());
    int cols = 0, rows = 0;
    GridSize(n, cols, rows);
    // Leaves before the modulo and division below, since the grid is 0 by 0 here.
    if (n == 0) return;
    Engine::Vector2 size = RectTransform::Of(GetGameObject())->Size();
    float usedW = cols * cellSize.x + (cols - 1) * spacing.x;
    float usedH = rows * cellSize.y + (rows - 1) * spacing.y;
    float ox = padding.left + AlignOffset(0, size.x - padding.left - padding.right, usedW);
    float oy = padding.top + AlignOffset(1, size.y - padding.top - padding.bottom, usedH);
    for (int i = 0; i < n; ++i) {
        int c, r;
        // The start axis changes only the order of filling. In a 3 by 3 grid child 5 lands in
        // column 2, row 1 when filled by rows, and in column 1, row 2 when filled by columns.
        if (startAxis == Axis::Horizontal) {
            c = i % cols;
            r = i / cols;
        } else {
            r = i % rows;
            c = i / rows;
        }
        PlaceChild(children[static_cast<size_t>(i)], ox + c * (cellSize.x + spacing.x),
                   oy + r * (cellSize.y + spacing.y), cellSize.x, cellSize.y);
    }
}

} // namespace Framework
