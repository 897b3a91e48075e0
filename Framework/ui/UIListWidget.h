#pragma once
// UIListWidget<TItem, TData>: a plain container holding exactly one item widget
// per element, made from the template (existing items reused, surplus destroyed).
#include "Framework/ui/UIListBase.h"

namespace Framework {

template <class TItem, class TData>
class UIListWidget : public UIListBase<TItem, TData> {
    using Base = UIListBase<TItem, TData>;

public:
    using typename Base::FuncItem;

    void AdjustItemNum(int n, const std::vector<TData>* datas, FuncItem funcItem) override {
        Base::AdjustItemNum(n, datas, funcItem);
        Engine::GameObject* tmpl = this->itemBase;
        Engine::Transform* parent = tmpl ? tmpl->GetTransform()->Parent() : this->transform();
        this->AdjustIconNum(m_items, n, parent, tmpl);
        for (int i = 0; i < static_cast<int>(m_items.size()); ++i) {
            if (auto* s = dynamic_cast<IListSelectItem*>(m_items[i])) s->SetItemIndex(i);
            this->UpdateListItem(m_items[i], i, funcItem);
        }
    }
    TItem* GetItem(int i) override {
        return i >= 0 && i < static_cast<int>(m_items.size()) ? m_items[static_cast<size_t>(i)] : nullptr;
    }
    const std::vector<TItem*>& Items() const { return m_items; }

protected:
    std::vector<TItem*> m_items;
};

} // namespace Framework
