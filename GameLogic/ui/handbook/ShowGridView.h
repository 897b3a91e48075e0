#pragma once
// ShowGridView: the recycling grid of one handbook page, filled with that page's entries
// as ShowTerm cells made from the template "Viewport/Content/m_itemShowTerm". Owned by its page.
#include "Framework/ui/UILoopGridWidget.h"
#include "GameLogic/app/events/HandBookData.h"
#include "GameLogic/ui/handbook/ShowTerm.h"

#include <vector>

namespace GameLogic {

class ShowGridView : public Framework::UILoopGridWidget<ShowTerm, HandBookData> {
public:
    void LayoutGrid(const std::vector<HandBookData>& list);

protected:
    void ScriptGenerator() override;

private:
    void OnItemRefresh(ShowTerm* item, int index);

    Engine::GameObject* m_itemShowTerm = nullptr;
};

} // namespace GameLogic
