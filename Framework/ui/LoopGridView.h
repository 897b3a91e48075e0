#pragma once
// LoopGridView: a recycling grid on a ScrollRect: a fixed number of columns
// (vertical scrolling) or rows (horizontal), cells of one size, slots only for the
// rows in view, parked and reused by prefab name. The provider gets the item
// index and its row and column, and may return null (an empty cell).
#include "Engine/math/Vector.h"
#include "Engine/scene/Behaviour.h"
#include "Framework/ui/LoopItemPool.h"
#include "Framework/ui/LoopListViewItem.h"

#include <functional>
#include <string>
#include <vector>

namespace Framework {

class RectTransform;
class ScrollRect;

enum class GridFixedType { ColumnCountFixed, RowCountFixed };

class LoopGridView : public Engine::Behaviour {
public:
    using ItemProvider = std::function<LoopGridViewItem*(LoopGridView& view, int index, int row, int column)>;

    std::string TypeName() const override { return "LoopGridView"; }
    void Deserialize(const Engine::Properties& fields) override;
    std::unique_ptr<Engine::Component> Clone() const override;
    void LateUpdate() override;
    ~LoopGridView() override;

    GridFixedType fixedType = GridFixedType::ColumnCountFixed;
    int fixedCount = 3;                 // columns (or rows)
    Engine::Vector2 cellPadding;        // between cells
    Engine::Vector2 itemSize{-1.f, -1.f};  // cell size; negative: the template's

    void InitGridView(int itemTotalCount, ItemProvider provider);
    bool IsInited() const { return m_inited; }
    LoopGridViewItem* NewListViewItem(const std::string& prefabName);
    void AddItemPrefab(const std::string& prefabName, Engine::GameObject* templateObject);

    void SetListItemCount(int count, bool resetPos = true);
    int ItemTotalCount() const { return m_count; }
    void RefreshAllShownItem();
    void RefreshItemByItemIndex(int index);
    int ShownItemCount() const { return static_cast<int>(m_pool.Shown().size()); }
    LoopGridViewItem* GetShownItemByItemIndex(int itemIndex) const;
    std::vector<LoopGridViewItem*> ShownItems() const;  // by index
    void MovePanelToItemIndex(int index);

    ScrollRect* Scroll() const;
    RectTransform* ContentRect() const;
    Engine::Vector2 CellSize() const;
    int RowCount() const;  // lines along the scroll axis
    void UpdateShownItems();

private:
    bool Vertical() const { return fixedType == GridFixedType::ColumnCountFixed; }
    float ScrollOffset() const;
    void SetScrollOffset(float offset);
    void PlaceItem(LoopGridViewItem* item, int index);
    void UpdateContentSize();

    bool m_inited = false;
    int m_count = 0;
    ItemProvider m_provider;
    LoopItemPool m_pool;
    Engine::Vector2 m_templateSize{-1.f, -1.f};
    int m_scrollListener = 0;
    bool m_updating = false;
};

} // namespace Framework
