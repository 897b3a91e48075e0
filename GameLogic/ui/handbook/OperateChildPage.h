#pragma once
// OperateChildPage: a skin or ship page of the handbook, where locked
// entries can be bought. Its only user datum is its HandBookType; the
// entries go into a OperateGridView made on the child "m_itemOperateGridView". The view
// is the layout "OperateChildPage"; the page and its grid are widgets of the window.
#include "Framework/ui/ChildPageBase.h"
#include "GameLogic/app/events/HandBookData.h"

namespace GameLogic {

class OperateGridView;

class OperateChildPage : public Framework::ChildPageBase {
public:
    void RefreshPage() override;
    HandBookType PageType() const;
    OperateGridView* GridView() const { return m_OperateGridView; }

protected:
    void ScriptGenerator() override;
    void OnCreate() override;
    void OnRefresh() override { RefreshPage(); }

private:
    Engine::GameObject* m_itemOperateGridView = nullptr;
    OperateGridView* m_OperateGridView = nullptr; // a widget of this page
};

} // namespace GameLogic
