#include "GameLogic/ui/handbook/OperateChildPage.h"

#include "GameLogic/progression/handbook/HandBookManager.h"
#include "GameLogic/ui/handbook/OperateGridView.h"

#include <string>

namespace GameLogic {

HandBookType OperateChildPage::PageType() const { return UserDataAs<HandBookType>(0, HandBookType::SKIN); }

void OperateChildPage::ScriptGenerator() {
    if (Engine::Transform* t = FindChild("m_itemOperateGridView")) m_itemOperateGridView = t->GetGameObject();
}

void OperateChildPage::OnCreate() {
    // Both pages of a kind come from one layout: named by type so scripts can tell them apart.
    if (gameObject()) gameObject()->SetName("OperateChildPage(" + std::to_string(static_cast<int>(PageType())) + ")");
    if (m_itemOperateGridView) m_OperateGridView = CreateWidget<OperateGridView>(m_itemOperateGridView);
}

void OperateChildPage::RefreshPage() {
    if (!m_OperateGridView) return;
    const std::vector<HandBookData>* list = HandBookManager::Instance().GetPage(PageType());
    m_OperateGridView->LayoutGrid(list ? *list : std::vector<HandBookData>{});
}

} // namespace GameLogic
