/*
 * Pairs the slots of a LoopListView with widgets of type TItem: the owner first gets a slot by
 * name or template, then passes it to the CreateItem overload that takes a slot, which returns the
 * TItem cached for it or makes one.
 */
#pragma once
// UIRecyclingListWidget<TItem>: the slot and item cache of a recycling list
// without the data-list layer; the owner drives the LoopListView itself.
#include "Engine/scene/GameObject.h"
#include "Framework/core/Utility.h"
#include "Framework/ui/LoopListView.h"
#include "Framework/ui/UILoopItemCache.h"
#include "Framework/ui/UIWidget.h"

namespace Framework {

template <class TItem>
class UIRecyclingListWidget : public UIWidget {
public:
    LoopListView* LoopRectView = nullptr;

    // The item name asked for is TItem's short type name, so renaming the class changes it.
    LoopListViewItem* CreateItem() { return CreateItem(Utility::TypeShortName(typeid(TItem))); }
    LoopListViewItem* CreateItem(const std::string& itemName) { return NewLoopSlot(LoopRectView, itemName); }
    LoopListViewItem* CreateItem(Engine::GameObject* itemTemplate) { return NewLoopSlot(LoopRectView, itemTemplate); }
    TItem* CreateItem(LoopListViewItem* slot) { return m_itemCache.GetOrCreate(*this, slot); }

    std::vector<TItem*> GetItemList() const { return m_itemCache.Items(); }
    int GetItemCount() const { return m_itemCache.Count(); }
    TItem* GetItemByIndex(int i) const { return m_itemCache.At(i); }

protected:
    // Looks only at the widget's own object, not its children; LoopRectView is null until this
    // runs, and stays null when the component is missing.
    void OnBindBase() override {
        Engine::GameObject* go = gameObject();
        LoopRectView = go ? go->GetComponent<LoopListView>() : nullptr;
    }
    void OnDestroy() override { m_itemCache.Clear(); }
    UILoopItemCache<TItem> m_itemCache;
};

} // namespace Framework
