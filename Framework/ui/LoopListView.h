#pragma once
// LoopListView: a recycling list on a ScrollRect. It creates item slots only for
// the rows in (or next to) the viewport, asking its provider for the item at each
// index as rows come into view, and parks slots that leave for reuse by prefab
// name. All rows share one size: the template's along the scroll axis. Item
// templates are children of the content named by prefab name (hidden at start),
// or prefab assets of that name.
#include "Framework/ui/LoopScrollView.h"

#include <functional>
#include <string>

namespace Framework {

enum class ListItemArrangeType { TopToBottom, BottomToTop, LeftToRight, RightToLeft };

class LoopListView : public LoopScrollView {
public:
    // Returns the slot for index (from NewListViewItem) or null for no item there.
    using ItemProvider = std::function<LoopListViewItem*(LoopListView& view, int index)>;

    static constexpr const char* kTypeName = "LoopListView";
    std::string TypeName() const override { return kTypeName; }
    void Deserialize(const Engine::Properties& fields) override;
    std::unique_ptr<Engine::Component> Clone() const override;
    void LateUpdate() override;

    ListItemArrangeType arrangeType = ListItemArrangeType::TopToBottom;
    float itemPadding = 0.f;  // between rows
    float startPadding = 0.f; // before the first row
    bool itemSnapEnable = false;

    void InitListView(int itemTotalCount, ItemProvider provider);
    LoopListViewItem* GetShownItemByIndex(int i) const; // i-th shown slot
    int FirstShownItemIndex() const;                    // -1 when nothing is shown
    // Scrolls so that item index sits offset units from the viewport's start.
    void MovePanelToItemIndex(int index, float offset = 0.f);

    void SetSnapTargetItemIndex(int index);
    int SnapTargetItemIndex() const { return m_snapTarget; }
    int CurSnapNearestItemIndex() const;

    float ItemSize() const; // along the scroll axis, padding excluded

private:
    bool Vertical() const;
    float ViewportLength() const;
    float ScrollOffset() const; // distance scrolled from the start
    void ArrangeContent(ScrollRect& scroll, RectTransform& content) override;
    void ShownRange(int& first, int& last) const override;
    LoopListViewItem* ProvideItem(int index) override;
    void PlaceItem(LoopListViewItem* item, int index) override;
    void SetScrollOffset(float offset) override;
    void UpdateContentSize() override;
    void OnItemMade(LoopListViewItem& item, Engine::GameObject& templateObject) override;

    ItemProvider m_provider;
    int m_snapTarget = -1;
    float m_itemSize = -1.f;
};

} // namespace Framework
