/*
 * Passes one page's entries to the recycling grid base, which calls back here to bind each cell it
 * shows.
 */
#include "GameLogic/ui/handbook/OperateGridView.h"

namespace GameLogic {

void OperateGridView::ScriptGenerator() {
    if (Engine::Transform* t = FindChild("Viewport/Content/m_itemOperateTerm")) m_itemOperateTerm = t->GetGameObject();
}

void OperateGridView::LayoutGrid(const std::vector<HandBookData>& list) {
    itemBase = m_itemOperateTerm;
    AdjustItemNum(static_cast<int>(list.size()), &list,
                  [this](OperateTerm* item, int index) { OnItemRefresh(item, index); });
}

void OperateGridView::OnItemRefresh(OperateTerm* item, int index) {
    const HandBookData* data = GetData(index);
    if (!item || !data) return;
    item->UpdateData(*data);
    // Comes after UpdateData, because a selected cell takes its red-dot key and description from
    // the bound entry.
    UpdateAllItemSelect();
}

} // namespace GameLogic
