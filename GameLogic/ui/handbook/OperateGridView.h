#pragma once
// OperateGridView: the recycling grid of one handbook page, filled with that page's entries
// as OperateTerm cells made from the template "Viewport/Content/m_itemOperateTerm". Owned by its page.
#include "Framework/ui/UILoopGridWidget.h"
#include "GameLogic/app/events/HandBookData.h"
#include "GameLogic/ui/handbook/OperateTerm.h"

#include <vector>

namespace GameLogic {

class OperateGridView : public Framework::UILoopGridWidget<OperateTerm, HandBookData> {
public:
    void LayoutGrid(const std::vector<HandBookData>& list);

protected:
    void ScriptGenerator() override;

private:
    void OnItemRefresh(OperateTerm* item, int index);

    Engine::GameObject* m_itemOperateTerm = nullptr;
};

} // namespace GameLogic
