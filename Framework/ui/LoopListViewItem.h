#pragma once
// LoopListViewItem / LoopGridViewItem: the slot component on every item object a
// recycling view creates. The view owns the slot objects (children of its content)
// and reuses them by prefab name as rows scroll out and in.
#include "Engine/scene/Component.h"

#include <string>

namespace Framework {

class LoopListView;
class LoopGridView;

class LoopListViewItem : public Engine::Component {
public:
    std::string TypeName() const override { return "LoopListViewItem"; }
    std::unique_ptr<Engine::Component> Clone() const override { return std::make_unique<LoopListViewItem>(*this); }

    int ItemIndex() const { return m_itemIndex; }
    int ItemId() const { return m_itemId; } // unique per slot object of its view
    const std::string& ItemPrefabName() const { return m_prefabName; }
    LoopListView* ParentListView() const { return m_list; }
    LoopGridView* ParentGridView() const { return m_grid; }
    int Row() const { return m_row; }
    int Column() const { return m_column; }

private:
    friend class LoopListView;
    friend class LoopGridView;
    friend class LoopItemPool;
    int m_itemIndex = -1;
    int m_itemId = 0;
    int m_row = -1, m_column = -1;
    std::string m_prefabName;
    LoopListView* m_list = nullptr; // the view owns the slot, so it outlives it
    LoopGridView* m_grid = nullptr;
};

using LoopGridViewItem = LoopListViewItem;

} // namespace Framework
