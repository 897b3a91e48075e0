#pragma once
// ShowChildPage: a race, planet or enemy page of the handbook, which
// only shows its entries. Its only user datum is its HandBookType; the
// entries go into a ShowGridView made on the child "m_itemShowGridView". The view
// is the layout "ShowChildPage"; the page and its grid are widgets of the window.
#include "Framework/ui/ChildPageBase.h"
#include "GameLogic/app/events/HandBookData.h"

namespace GameLogic {

class ShowGridView;

class ShowChildPage : public Framework::ChildPageBase {
public:
    void RefreshPage() override;
    HandBookType PageType() const;
    ShowGridView* GridView() const { return m_ShowGridView; }

protected:
    void ScriptGenerator() override;
    void OnCreate() override;
    void OnRefresh() override { RefreshPage(); }

private:
    Engine::GameObject* m_itemShowGridView = nullptr;
    ShowGridView* m_ShowGridView = nullptr; // a widget of this page
};

} // namespace GameLogic
