#pragma once
// LoopScrollView: what the recycling list and grid share. It finds the ScrollRect on
// its object, holds the slot pool (templates, shown slots by item index, parked
// slots by prefab name) and the item count, and asks the provider for every index
// that comes into view. The derived view arranges the content, lays the slots out
// and says which indexes are in view. The slot objects are children of the content.
#include "Engine/scene/Behaviour.h"
#include "Framework/ui/LoopItemPool.h"
#include "Framework/ui/LoopListViewItem.h"

#include <string>

namespace Framework {

class RectTransform;
class ScrollRect;

class LoopScrollView : public Engine::Behaviour {
public:
    ~LoopScrollView() override;
    void LateUpdate() override;

    bool IsInited() const { return m_inited; }
    // A free slot made from the template prefabName (reused when one is parked).
    // Null (logged) when no template of that name exists.
    LoopListViewItem* NewListViewItem(const std::string& prefabName);
    void AddItemPrefab(const std::string& prefabName, Engine::GameObject* templateObject);

    void SetListItemCount(int count, bool resetPos = true);
    int ItemTotalCount() const { return m_count; }
    // Asks the provider again for every shown item.
    void RefreshAllShownItem();
    void RefreshItemByItemIndex(int index);
    int ShownItemCount() const { return static_cast<int>(m_pool.Shown().size()); }
    LoopListViewItem* GetShownItemByItemIndex(int itemIndex) const { return m_pool.ShownAt(itemIndex); }

    ScrollRect* Scroll() const;
    RectTransform* ContentRect() const;
    // Recomputes which items are shown (the view does it every frame and on scroll).
    void UpdateShownItems();

protected:
    // Arranges the content, adopts its templates, listens to the scroll and shows
    // itemTotalCount items; logs and stops when there is no ScrollRect with a content.
    void InitView(int itemTotalCount);

    virtual void ArrangeContent(ScrollRect& scroll, RectTransform& content) = 0;
    // The item indexes in view, first..last (last < first: none).
    virtual void ShownRange(int& first, int& last) const = 0;
    // The provider's slot for index, or null for no item there.
    virtual LoopListViewItem* ProvideItem(int index) = 0;
    virtual void PlaceItem(LoopListViewItem* item, int index) = 0;
    virtual void SetScrollOffset(float offset) = 0;
    virtual void UpdateContentSize() = 0;
    // A slot was just made from templateObject.
    virtual void OnItemMade(LoopListViewItem& item, Engine::GameObject& templateObject) = 0;

    LoopItemPool m_pool;
    int m_count = 0;

private:
    bool m_inited = false;
    int m_scrollListener = 0;
    bool m_updating = false;
};

} // namespace Framework
