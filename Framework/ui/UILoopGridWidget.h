#pragma once
// UILoopGridWidget<TItem, TData>: a list widget over a recycling LoopGridView on
// the same object. Like UILoopListWidget, but the item callback of the last fill
// is kept for cells that come into view later.
#include "Framework/ui/LoopGridView.h"
#include "Framework/ui/UILoopWidgetBase.h"

namespace Framework {

template <class TItem, class TData>
class UILoopGridWidget : public UILoopWidgetBase<TItem, TData, LoopGridView> {
    using Base = UILoopWidgetBase<TItem, TData, LoopGridView>;

public:
    using typename Base::FuncItem;

    void AdjustItemNum(int n, const std::vector<TData>* datas, FuncItem funcItem) override {
        Base::AdjustItemNum(n, datas, funcItem);
        this->m_tpFuncItem = std::move(funcItem);
        if (this->LoopRectView) this->LoopRectView->SetListItemCount(n, true);
        this->UpdateAllItemSelect();
    }

protected:
    void InitView(LoopGridView& view) override {
        view.InitGridView(0, [this](LoopGridView&, int index, int, int) { return this->OnGetItemByIndex(index); });
    }
};

} // namespace Framework
