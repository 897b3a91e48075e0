#include "GameLogic/ui/handbook/ShowChildPage.h"

#include "GameLogic/progression/handbook/HandBookManager.h"
#include "GameLogic/ui/handbook/ShowGridView.h"

#include <string>

namespace GameLogic {

HandBookType ShowChildPage::PageType() const { return UserDataAs<HandBookType>(0, HandBookType::SKIN); }

void ShowChildPage::ScriptGenerator() {
    if (Engine::Transform* t = FindChild("m_itemShowGridView")) m_itemShowGridView = t->GetGameObject();
}

void ShowChildPage::OnCreate() {
    // Both pages of a kind come from one layout: named by type so scripts can tell them apart.
    if (gameObject()) gameObject()->SetName("ShowChildPage(" + std::to_string(static_cast<int>(PageType())) + ")");
    if (m_itemShowGridView) m_ShowGridView = CreateWidget<ShowGridView>(m_itemShowGridView);
}

void ShowChildPage::RefreshPage() {
    if (!m_ShowGridView) return;
    const std::vector<HandBookData>* list = HandBookManager::Instance().GetPage(PageType());
    m_ShowGridView->LayoutGrid(list ? *list : std::vector<HandBookData>{});
}

} // namespace GameLogic
