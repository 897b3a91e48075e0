/*
 * Fills grid cells on demand: the view asks for an index, OnGetItemByIndex picks a slot, finds or
 * makes the slot's item in the cache and refreshes it. AdjustItemNum sets the count and callback
 * that those requests read, then tells the view. OnBindBase must have found the view first, or no
 * cells are made.
 */
#pragma once
// UILoopGridWidget<TItem, TData>: a list widget over a recycling LoopGridView on
// the same object. Like UILoopListWidget, but the item callback of the last fill
// is kept for cells that come into view later.
#include "Engine/scene/GameObject.h"
#include "Framework/core/Log.h"
#include "Framework/core/Utility.h"
#include "Framework/ui/LoopGridView.h"
#include "Framework/ui/UIListBase.h"
#include "Framework/ui/UILoopItemCache.h"

namespace Framework {

template <class TItem, class TData>
class UILoopGridWidget : public UIListBase<TItem, TData> {
    using Base = UIListBase<TItem, TData>;

public:
    using typename Base::FuncItem;

    LoopGridView* LoopRectView = nullptr;

    void AdjustItemNum(int n, const std::vector<TData>* datas, FuncItem funcItem) override {
        Base::AdjustItemNum(n, datas, funcItem);
        // Stored before the view gets its new count, since a cell request reads both this callback
        // and m_num.
        m_tpFuncItem = std::move(funcItem);
        if (LoopRectView) LoopRectView->SetListItemCount(n, true);
        UpdateAllItemSelect();
    }
    // Null for an index scrolled out of view, even if a cached item last showed it.
    TItem* GetItem(int index) override { return m_itemCache.FindShown(index); }
    std::vector<TItem*> GetItemList() const { return m_itemCache.Items(); }
    TItem* GetItemByIndex(int i) const { return m_itemCache.At(i); }
    void UpdateAllItemSelect() {
        for (TItem* item : m_itemCache.Items()) item->SetSelected(item->Index == this->m_selectIndex);
    }

    LoopGridViewItem* CreateItem() { return CreateItem(Utility::TypeShortName(typeid(TItem))); }
    LoopGridViewItem* CreateItem(const std::string& itemName) {
        return LoopRectView ? LoopRectView->NewListViewItem(itemName) : nullptr;
    }
    // The template's name is the key: it is registered with the view under that name, then a slot
    // is requested by it.
    LoopGridViewItem* CreateItem(Engine::GameObject* itemTemplate) {
        if (!LoopRectView || !itemTemplate) return nullptr;
        LoopRectView->AddItemPrefab(itemTemplate->Name(), itemTemplate);
        return LoopRectView->NewListViewItem(itemTemplate->Name());
    }
    TItem* CreateItem(LoopGridViewItem* slot) { return m_itemCache.GetOrCreate(*this, slot); }

protected:
    void OnBindBase() override {
        Engine::GameObject* go = this->gameObject();
        LoopRectView = go ? go->GetComponent<LoopGridView>() : nullptr;
        if (!LoopRectView) {
            Log::Error("UI {0}: no LoopGridView on {1}", this->Name(), go ? go->GetTransform()->GetPath() : "?");
            return;
        }
        // Starts with no cells; the count comes later from AdjustItemNum. The callback captures
        // this widget and uses only the index.
        LoopRectView->InitGridView(0, [this](LoopGridView&, int index, int, int) { return OnGetItemByIndex(index); });
    }
    // Drops the pointers only; the widget tree owns the items.
    void OnDestroy() override { m_itemCache.Clear(); }

    LoopGridViewItem* OnGetItemByIndex(int index) {
        if (index < 0 || index >= this->m_num) return nullptr;
        LoopGridViewItem* slot = this->itemBase ? CreateItem(this->itemBase) : CreateItem();
        TItem* item = CreateItem(slot);
        // The slot is still returned without an item, so the view gets its cell, just unfilled.
        if (!item) return slot;
        // The index is set before the data, so a fill callback can already read it from the item.
        item->UpdateItem(index);
        item->SetItemIndex(index);
        this->UpdateListItem(item, index, m_tpFuncItem);
        return slot;
    }

    UILoopItemCache<TItem> m_itemCache;
    std::vector<TItem*> m_items;
    FuncItem m_tpFuncItem;
};

} // namespace Framework
