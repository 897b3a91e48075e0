#pragma once
// UILoopListWidget<TItem, TData>: a list widget over a recycling LoopListView on
// the same object. Slots are asked for by index as rows come into view; each slot
// carries one TItem (cached by slot id), refreshed with the data at its index.
#include "Engine/scene/GameObject.h"
#include "Framework/core/Utility.h"
#include "Framework/ui/LoopListView.h"
#include "Framework/ui/UIListBase.h"
#include "Framework/ui/UILoopItemCache.h"

namespace Framework {

template <class TItem, class TData>
class UILoopListWidget : public UIListBase<TItem, TData> {
    using Base = UIListBase<TItem, TData>;

public:
    using typename Base::FuncItem;

    LoopListView* LoopRectView = nullptr;  // on this widget's object

    void AdjustItemNum(int n, const std::vector<TData>* datas, FuncItem funcItem) override {
        Base::AdjustItemNum(n, datas, funcItem);
        m_tpFuncItem = std::move(funcItem);
        if (LoopRectView) {
            LoopRectView->SetListItemCount(n, true);
            LoopRectView->RefreshAllShownItem();
        }
        m_tpFuncItem = {};
        UpdateAllItemSelect();
    }
    TItem* GetItem(int index) override { return m_itemCache.FindShown(index); }
    std::vector<TItem*> GetItemList() const { return m_itemCache.Items(); }
    TItem* GetItemByIndex(int i) const { return m_itemCache.At(i); }
    void UpdateAllItemSelect() {
        for (TItem* item : m_itemCache.Items()) item->SetSelected(item->Index == this->m_selectIndex);
    }
    void UpdateSnapTargetItem() override {
        if (LoopRectView && LoopRectView->itemSnapEnable) LoopRectView->SetSnapTargetItemIndex(this->m_selectIndex);
    }
    int GetItemStartIndex() const { return LoopRectView ? LoopRectView->FirstShownItemIndex() : -1; }

    // Item slots: by the item type's name, by a prefab name, by a template object
    // (its name), or an item for a slot the view handed out.
    LoopListViewItem* CreateItem() { return CreateItem(Utility::TypeShortName(typeid(TItem))); }
    LoopListViewItem* CreateItem(const std::string& itemName) {
        return LoopRectView ? LoopRectView->NewListViewItem(itemName) : nullptr;
    }
    LoopListViewItem* CreateItem(Engine::GameObject* itemTemplate) {
        if (!LoopRectView || !itemTemplate) return nullptr;
        LoopRectView->AddItemPrefab(itemTemplate->Name(), itemTemplate);
        return LoopRectView->NewListViewItem(itemTemplate->Name());
    }
    TItem* CreateItem(LoopListViewItem* slot) { return m_itemCache.GetOrCreate(*this, slot); }

protected:
    void OnBindBase() override {
        Engine::GameObject* go = this->gameObject();
        LoopRectView = go ? go->GetComponent<LoopListView>() : nullptr;
        if (!LoopRectView) {
            Log::Error("UI {0}: no LoopListView on {1}", this->Name(), go ? go->GetTransform()->GetPath() : "?");
            return;
        }
        LoopRectView->InitListView(0, [this](LoopListView&, int index) { return OnGetItemByIndex(index); });
    }
    void OnDestroy() override { m_itemCache.Clear(); }

    LoopListViewItem* OnGetItemByIndex(int index) {
        if (index < 0 || index >= this->m_num) return nullptr;
        LoopListViewItem* slot = this->itemBase ? CreateItem(this->itemBase) : CreateItem();
        TItem* item = CreateItem(slot);
        if (!item) return slot;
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
