#pragma once
// UILoopListWidget<TItem, TData>: a list widget over a recycling LoopListView on
// the same object. Slots are asked for by index as rows come into view; each slot
// carries one TItem (cached by slot id), refreshed with the data at its index.
#include "Framework/ui/LoopListView.h"
#include "Framework/ui/UILoopWidgetBase.h"

namespace Framework {

template <class TItem, class TData>
class UILoopListWidget : public UILoopWidgetBase<TItem, TData, LoopListView> {
    using Base = UILoopWidgetBase<TItem, TData, LoopListView>;

public:
    using typename Base::FuncItem;

    void AdjustItemNum(int n, const std::vector<TData>* datas, FuncItem funcItem) override {
        Base::AdjustItemNum(n, datas, funcItem);
        this->m_tpFuncItem = std::move(funcItem);
        if (this->LoopRectView) {
            this->LoopRectView->SetListItemCount(n, true);
            this->LoopRectView->RefreshAllShownItem();
        }
        this->m_tpFuncItem = {};
        this->UpdateAllItemSelect();
    }
    void UpdateSnapTargetItem() override {
        if (this->LoopRectView && this->LoopRectView->itemSnapEnable)
            this->LoopRectView->SetSnapTargetItemIndex(this->m_selectIndex);
    }
    int GetItemStartIndex() const { return this->LoopRectView ? this->LoopRectView->FirstShownItemIndex() : -1; }

protected:
    void InitView(LoopListView& view) override {
        view.InitListView(0, [this](LoopListView&, int index) { return this->OnGetItemByIndex(index); });
    }
};

} // namespace Framework
