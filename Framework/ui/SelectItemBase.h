#pragma once
// SelectItemBase: a list item that knows its index and whether it is selected.
// Inside a selectable list it reports its clicks to the list, which moves the
// selection. Derived items show the selection in UpdateSelect.
#include "Framework/ui/UIEventItem.h"
#include "Framework/ui/UIListInterfaces.h"

namespace Framework {

class LoopListViewItem;

class SelectItemBase : public UIEventItem<SelectItemBase>, public IListSelectItem {
public:
    ~SelectItemBase() override;
    int GetItemIndex() const override { return m_itemIndex; }
    void SetItemIndex(int i) override { m_itemIndex = i; }
    bool IsSelected() const override { return m_isSelected; }
    // Calls UpdateSelect only when the value changes.
    void SetSelected(bool v) override;
    virtual void UpdateSelect() {}
    // Inside a selectable list: a click on the item reports OnItemClick to the list.
    virtual void AddSelectEvt();
    void OnSelectClick();

protected:
    void RegisterEvent() override { AddSelectEvt(); }
    int32_t m_itemIndex = 0;
    bool m_isSelected = false;

private:
    Engine::Handle<Button> m_selectButton;
};

// An item of a recycling list: its slot in the view and the index it shows.
class UILoopItemWidget : public SelectItemBase {
public:
    LoopListViewItem* LoopItem = nullptr; // owned by the view
    int32_t Index = 0;
    virtual void UpdateItem(int index) { Index = index; }
};

// An item of a recycling grid.
class UILoopGridItemWidget : public SelectItemBase {
public:
    LoopListViewItem* LoopItem = nullptr;
    int32_t Index = 0;
    virtual void UpdateItem(int index) { Index = index; }
};

} // namespace Framework
