#pragma once
// The item and list interfaces of the list widgets: items that take data, items
// that can be selected, and lists that hear their items' clicks.
namespace Framework {

template <class TData>
class IListDataItem {
public:
    virtual ~IListDataItem() = default;
    // data is null when the list has no element for the item's index.
    virtual void SetItemData(const TData* data) = 0;
};

class IListSelectItem {
public:
    virtual ~IListSelectItem() = default;
    virtual int GetItemIndex() const = 0;
    virtual void SetItemIndex(int i) = 0;
    virtual bool IsSelected() const = 0;
    virtual void SetSelected(bool v) = 0;
};

class UIWidget;

class IUISelectList {
public:
    virtual ~IUISelectList() = default;
    virtual void OnItemClick(UIWidget* item, int index) = 0;
};

} // namespace Framework
