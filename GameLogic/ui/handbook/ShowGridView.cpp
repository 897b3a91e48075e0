/*
 * Passes one show page's entries to the recycling grid base, which calls back here to bind each
 * cell it shows.
 */
#include "GameLogic/ui/handbook/ShowGridView.h"

namespace GameLogic {

void ShowGridView::ScriptGenerator() {
    if (Engine::Transform* t = FindChild("Viewport/Content/m_itemShowTerm")) m_itemShowTerm = t->GetGameObject();
}

void ShowGridView::LayoutGrid(const std::vector<HandBookData>& list) {
    itemBase = m_itemShowTerm;
    AdjustItemNum(static_cast<int>(list.size()), &list,
                  [this](ShowTerm* item, int index) { OnItemRefresh(item, index); });
}

void ShowGridView::OnItemRefresh(ShowTerm* item, int index) {
    const HandBookData* data = GetData(index);
    if (!item || !data) return;
    item->UpdateData(*data);
    // Comes after UpdateData, because a selected cell reads its lock flag and description from the
    // bound entry.
    UpdateAllItemSelect();
}

} // namespace GameLogic
