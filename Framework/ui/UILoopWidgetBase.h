#pragma once
// UILoopWidgetBase<TItem, TData, TView>: what the list widgets over a recycling
// view share (TView: LoopListView or LoopGridView on the widget's object): the item
// cache by slot id, the four ways to make a slot, and the provider that fills the
// slot the view asks for by index. The derived widget starts the view and says what
// a new item count does to it.
#include "Engine/scene/GameObject.h"
#include "Framework/core/Log.h"
#include "Framework/core/Utility.h"
#include "Framework/ui/UIListBase.h"
#include "Framework/ui/UILoopItemCache.h"

namespace Framework {

template <class TItem, class TData, class TView>
class UILoopWidgetBase : public UIListBase<TItem, TData> {
    using Base = UIListBase<TItem, TData>;

public:
    using typename Base::FuncItem;

    TView* LoopRectView = nullptr; // on this widget's object

    TItem* GetItem(int index) override { return m_itemCache.FindShown(index); }
    std::vector<TItem*> GetItemList() const { return m_itemCache.Items(); }
    TItem* GetItemByIndex(int i) const { return m_itemCache.At(i); }
    void UpdateAllItemSelect() {
        for (TItem* item : m_itemCache.Items()) item->SetSelected(item->Index == this->m_selectIndex);
    }

    // Item slots: by the item type's name, by a prefab name, by a template object
    // (its name), or an item for a slot the view handed out.
    LoopListViewItem* CreateItem() { return CreateItem(Utility::TypeShortName(typeid(TItem))); }
    LoopListViewItem* CreateItem(const std::string& itemName) { return NewLoopSlot(LoopRectView, itemName); }
    LoopListViewItem* CreateItem(Engine::GameObject* itemTemplate) { return NewLoopSlot(LoopRectView, itemTemplate); }
    TItem* CreateItem(LoopListViewItem* slot) { return m_itemCache.GetOrCreate(*this, slot); }

protected:
    // Starts the view found on the widget's object.
    virtual void InitView(TView& view) = 0;

    void OnBindBase() override {
        Engine::GameObject* go = this->gameObject();
        LoopRectView = go ? go->template GetComponent<TView>() : nullptr;
        if (!LoopRectView) {
            Log::Error("UI {0}: no {1} on {2}", this->Name(), TView::kTypeName, go ? go->GetTransform()->GetPath() : "?");
            return;
        }
        InitView(*LoopRectView);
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
