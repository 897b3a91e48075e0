#pragma once
// UILoopItemCache<TItem>: the item widgets a recycling view's slots carry, keyed by
// slot id and walked in insertion order; creates an item on a slot the first time
// the slot is seen. Shared by the recycling list and grid widgets.
#include "Engine/scene/GameObject.h"
#include "Framework/ui/LoopListViewItem.h"
#include "Framework/ui/LoopScrollView.h"
#include "Framework/ui/UIWidget.h"

#include <string>

#include <utility>
#include <vector>

namespace Framework {

// A slot from a recycling view (none without a view): by prefab name, or from a
// template object, which the view then knows by the object's name.
inline LoopListViewItem* NewLoopSlot(LoopScrollView* view, const std::string& prefabName) {
    return view ? view->NewListViewItem(prefabName) : nullptr;
}
inline LoopListViewItem* NewLoopSlot(LoopScrollView* view, Engine::GameObject* itemTemplate) {
    if (!view || !itemTemplate) return nullptr;
    view->AddItemPrefab(itemTemplate->Name(), itemTemplate);
    return view->NewListViewItem(itemTemplate->Name());
}

template <class TItem>
class UILoopItemCache {
public:
    TItem* Find(int slotId) const {
        for (auto& [id, item] : m_entries)
            if (id == slotId) return item;
        return nullptr;
    }
    // The slot's item, made on the slot's object by owner when new.
    TItem* GetOrCreate(UIBase& owner, LoopListViewItem* slot) {
        if (!slot) return nullptr;
        if (TItem* item = Find(slot->ItemId())) return item;
        TItem* item = owner.template CreateWidget<TItem>(slot->GetGameObject(), true);
        if (!item) return nullptr;
        item->LoopItem = slot;
        m_entries.emplace_back(slot->ItemId(), item);
        return item;
    }
    // An item shows index only while its slot is in view for that index.
    static bool Shows(const TItem* item, int index) {
        return item && item->Index == index && item->LoopItem && item->LoopItem->ItemIndex() == index;
    }
    TItem* FindShown(int index) const {
        for (auto& [id, item] : m_entries)
            if (Shows(item, index)) return item;
        return nullptr;
    }
    std::vector<TItem*> Items() const {
        std::vector<TItem*> out;
        out.reserve(m_entries.size());
        for (auto& e : m_entries) out.push_back(e.second);
        return out;
    }
    TItem* At(int i) const {
        return i >= 0 && i < static_cast<int>(m_entries.size()) ? m_entries[static_cast<size_t>(i)].second : nullptr;
    }
    int Count() const { return static_cast<int>(m_entries.size()); }
    void Clear() { m_entries.clear(); }

private:
    std::vector<std::pair<int, TItem*>> m_entries; // items are owned by the widget tree
};

} // namespace Framework
