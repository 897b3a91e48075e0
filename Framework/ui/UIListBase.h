/*
 * Brings the ways of filling a list down to one virtual call, AdjustItemNum, which stores a copy
 * of the data and the count. Derived lists extend it to make the items and fill them through
 * UpdateListItem. Clicks come back through OnItemClick and lead to SetSelectIndex, which reaches
 * the items through GetItem. A refill leaves the selected index as it was.
 */
#pragma once
// UIListBase<TItem, TData>: a list widget fed from a data list (or just a count):
// the item template, the data, the number of items, the selection and the item
// callbacks. UIListWidget, UILoopListWidget and UILoopGridWidget make the items.
#include "Framework/ui/UIListInterfaces.h"
#include "Framework/ui/UIWidget.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <vector>

namespace Framework {

template <class TItem, class TData>
class UIListBase : public UIWidget, public IUISelectList {
public:
    using FuncItem = std::function<void(TItem*, int)>;

    Engine::GameObject* itemBase = nullptr; // template of the items (part of this widget's tree)
    // Added to an item's index when data is read. With 10 elements and an offset of 2, SetDatas
    // makes 8 items, showing elements 2 to 9.
    int32_t dataStartOffset = 0;
    std::function<void(int)> funcOnItemClick;
    std::function<void()> funcOnSelectChange;
    std::function<void()> funcNoSelectChange;
    bool SelectByClick = true;

    // n < 0: the list's length - dataStartOffset (no list: 0).
    void SetDatas(const std::vector<TData>* dataList, int n = -1) {
        if (n < 0) n = dataList ? static_cast<int>(dataList->size()) - dataStartOffset : 0;
        AdjustItemNum(std::max(n, 0), dataList, FuncItem{});
    }
    void SetDatas(const std::vector<TData>& dataList, int n = -1) { SetDatas(&dataList, n); }
    void SetDataNum(int n, FuncItem funcItem) { AdjustItemNum(n, nullptr, std::move(funcItem)); }

    virtual void AdjustItemNum(int n, const std::vector<TData>* datas, FuncItem /*funcItem*/) {
        // The list is copied, so the caller's vector may go away. Pointers from GetData and
        // datas() point into the copy and may not survive the next call.
        m_num = n;
        if (datas) m_datas = *datas;
        else m_datas.reset();
        if (itemBase) itemBase->SetActive(false);
    }
    // The callback takes precedence over SetItemData; an item with neither is left unchanged.
    virtual void UpdateListItem(TItem* item, int i, const FuncItem& func) {
        if (!item) return;
        if (func) {
            func(item, i);
        } else if (auto* d = dynamic_cast<IListDataItem<TData>*>(item)) {
            d->SetItemData(GetData(i));
        }
    }
    // Null outside the list.
    const TData* GetData(int i) const {
        if (!m_datas) return nullptr;
        long j = static_cast<long>(i) + dataStartOffset;
        if (j < 0 || j >= static_cast<long>(m_datas->size())) return nullptr;
        return &(*m_datas)[static_cast<size_t>(j)];
    }
    const TData* GetSelectData() const { return GetData(m_selectIndex); }
    virtual TItem* GetItem(int i) = 0;

    int selectIndex() const { return m_selectIndex; }
    void SetSelectIndex(int i, bool forceUpdate = false, bool triggerEvt = true) {
        if (!forceUpdate && i == m_selectIndex) {
            if (funcNoSelectChange) funcNoSelectChange();
            return;
        }
        int old = m_selectIndex;
        // Stored first, so that code run by SetSelected reads the new index. Off comes before on,
        // so forcing the current index leaves its item selected. An index without an item gives
        // null, which the cast passes on.
        m_selectIndex = i;
        if (auto* s = dynamic_cast<IListSelectItem*>(GetItem(old))) s->SetSelected(false);
        if (auto* s = dynamic_cast<IListSelectItem*>(GetItem(i))) s->SetSelected(true);
        UpdateSnapTargetItem();
        if (triggerEvt && funcOnSelectChange) funcOnSelectChange();
    }
    virtual void UpdateSnapTargetItem() {}

    void OnItemClick(UIWidget* /*item*/, int i) override {
        // Runs before the selection changes, so the callback still sees the old selectIndex().
        if (funcOnItemClick) funcOnItemClick(i);
        if (SelectByClick) SetSelectIndex(i);
    }

    const std::vector<TData>* datas() const { return m_datas ? &*m_datas : nullptr; }
    int DataNum() const { return m_datas ? static_cast<int>(m_datas->size()) : 0; }
    int num() const { return m_num; }

protected:
    std::optional<std::vector<TData>> m_datas;
    // Can differ from DataNum(): SetDataNum(20, f) gives 20 here and 0 there.
    int32_t m_num = 0;
    int32_t m_selectIndex = -1;
};

} // namespace Framework
