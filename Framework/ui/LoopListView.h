#pragma once
// LoopListView: a recycling list on a ScrollRect. It creates item slots only for
// the rows in (or next to) the viewport, asking its provider for the item at each
// index as rows come into view, and parks slots that leave for reuse by prefab
// name. All rows share one size: the template's along the scroll axis. Item
// templates are children of the content named by prefab name (hidden at start),
// or prefab assets of that name.
#include "Engine/scene/Behaviour.h"
#include "Framework/ui/LoopItemPool.h"
#include "Framework/ui/LoopListViewItem.h"

#include <functional>
#include <string>

namespace Framework {

class RectTransform;
class ScrollRect;

enum class ListItemArrangeType { TopToBottom, BottomToTop, LeftToRight, RightToLeft };

class LoopListView : public Engine::Behaviour {
public:
    // Returns the slot for index (from NewListViewItem) or null for no item there.
    using ItemProvider = std::function<LoopListViewItem*(LoopListView& view, int index)>;

    std::string TypeName() const override { return "LoopListView"; }
    void Deserialize(const Engine::Properties& fields) override;
    std::unique_ptr<Engine::Component> Clone() const override;
    void LateUpdate() override;
    ~LoopListView() override;

    ListItemArrangeType arrangeType = ListItemArrangeType::TopToBottom;
    float itemPadding = 0.f;   // between rows
    float startPadding = 0.f;  // before the first row
    bool itemSnapEnable = false;

    void InitListView(int itemTotalCount, ItemProvider provider);
    bool IsInited() const { return m_inited; }
    // A free slot made from the template prefabName (reused when one is parked).
    // Null (logged) when no template of that name exists.
    LoopListViewItem* NewListViewItem(const std::string& prefabName);
    void AddItemPrefab(const std::string& prefabName, Engine::GameObject* templateObject);

    void SetListItemCount(int count, bool resetPos = true);
    int ItemTotalCount() const { return m_count; }
    // Asks the provider again for every shown row.
    void RefreshAllShownItem();
    void RefreshItemByItemIndex(int index);
    int ShownItemCount() const { return static_cast<int>(m_pool.Shown().size()); }
    LoopListViewItem* GetShownItemByIndex(int i) const;          // i-th shown slot
    LoopListViewItem* GetShownItemByItemIndex(int itemIndex) const;
    int FirstShownItemIndex() const;  // -1 when nothing is shown
    // Scrolls so that item index sits offset units from the viewport's start.
    void MovePanelToItemIndex(int index, float offset = 0.f);

    void SetSnapTargetItemIndex(int index);
    int SnapTargetItemIndex() const { return m_snapTarget; }
    int CurSnapNearestItemIndex() const;

    ScrollRect* Scroll() const;
    RectTransform* ContentRect() const;
    float ItemSize() const;  // along the scroll axis, padding excluded
    // Recomputes which rows are shown (the view does it every frame and on scroll).
    void UpdateShownItems();

private:
    bool Vertical() const;
    float ViewportLength() const;
    float ScrollOffset() const;  // distance scrolled from the start
    void SetScrollOffset(float offset);
    void PlaceItem(LoopListViewItem* item, int index);
    void UpdateContentSize();

    bool m_inited = false;
    int m_count = 0;
    ItemProvider m_provider;
    LoopItemPool m_pool;
    int m_snapTarget = -1;
    float m_itemSize = -1.f;
    int m_scrollListener = 0;
    bool m_updating = false;
};

} // namespace Framework
