#pragma once
// LoopGridView: a recycling grid on a ScrollRect: a fixed number of columns
// (vertical scrolling) or rows (horizontal), cells of one size, slots only for the
// rows in view, parked and reused by prefab name. The provider gets the item
// index and its row and column, and may return null (an empty cell).
#include "Engine/math/Vector.h"
#include "Framework/ui/LoopScrollView.h"

#include <functional>
#include <string>
#include <vector>

namespace Framework {

enum class GridFixedType { ColumnCountFixed, RowCountFixed };

class LoopGridView : public LoopScrollView {
public:
    using ItemProvider = std::function<LoopGridViewItem*(LoopGridView& view, int index, int row, int column)>;

    static constexpr const char* kTypeName = "LoopGridView";
    std::string TypeName() const override { return kTypeName; }
    void Deserialize(const Engine::Properties& fields) override;
    std::unique_ptr<Engine::Component> Clone() const override;

    GridFixedType fixedType = GridFixedType::ColumnCountFixed;
    int fixedCount = 3;                   // columns (or rows)
    Engine::Vector2 cellPadding;          // between cells
    Engine::Vector2 itemSize{-1.f, -1.f}; // cell size; negative: the template's

    void InitGridView(int itemTotalCount, ItemProvider provider);
    std::vector<LoopGridViewItem*> ShownItems() const; // by index
    void MovePanelToItemIndex(int index);

    Engine::Vector2 CellSize() const;
    int RowCount() const; // lines along the scroll axis

private:
    bool Vertical() const { return fixedType == GridFixedType::ColumnCountFixed; }
    float ScrollOffset() const;
    void ArrangeContent(ScrollRect& scroll, RectTransform& content) override;
    void ShownRange(int& first, int& last) const override;
    LoopListViewItem* ProvideItem(int index) override;
    void PlaceItem(LoopListViewItem* item, int index) override;
    void SetScrollOffset(float offset) override;
    void UpdateContentSize() override;
    void OnItemMade(LoopListViewItem& item, Engine::GameObject& templateObject) override;

    ItemProvider m_provider;
    Engine::Vector2 m_templateSize{-1.f, -1.f};
};

} // namespace Framework
