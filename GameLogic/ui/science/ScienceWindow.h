#pragma once
// ScienceWindow: the science tree as a fixed 3 x 7 grid of node cells joined by lines.
// The player selects a node, reads its description with its values filled in and
// buys it; every rule of buying is the ScienceTreeManager's. Owns (as widgets) the 21
// cells, built once per window, and the lines, rebuilt at every refresh.
#include "Framework/async/Task.h"
#include "Framework/ui/UIWidget.h" // UIBase needs it complete
#include "Framework/ui/UIWindow.h"

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

namespace Framework {
class Button;
class Text;
}

namespace GameLogic {

class ScienceLineItem;
class ScienceTreeItem;

class ScienceWindow : public Framework::UIWindow {
public:
    static constexpr int Columns = 3;
    static constexpr int Rows = 7;
    static constexpr float UnlockAniDuration = 1.f;

    // Registers the class "ScienceWindow" with the window manager.
    static void Register();

    Framework::Task<> RefreshShow();
    void ItemOnClick(ScienceTreeItem* item);
    void RefreshBtn();
    // Spelled as in the design documents, where the game knows it by this name.
    void RefreshDescript();

    ScienceTreeItem* CurSelectItem() const { return m_CurSelectItem; }
    // The cell at (column, row), or null outside the grid.
    ScienceTreeItem* Cell(int x, int y) const;
    // The lines that start at a node.
    const std::vector<ScienceLineItem*>& LinesFrom(int32_t scienceID) const;

protected:
    void ScriptGenerator() override;
    bool OnBack() override; // Esc or back closes it, as its close button does
    void RegisterEvent() override;
    void OnCreate() override;
    void OnRefresh() override;

private:
    Framework::Task<> OnClickCloseBtn();
    Framework::Task<> OnClickBuyBtn();
    Framework::Task<> OnClickLockBtn();
    Framework::Task<> OnClickUnLockBtn();
    void ClearLines();

    Framework::Button* m_btnClose = nullptr;
    // Spelled as in the design documents, where the game knows it by this name.
    Framework::Text* m_tmpDescript = nullptr;
    Engine::GameObject* m_itemLine = nullptr;
    Engine::GameObject* m_itemSkillTree = nullptr;
    Engine::Transform* m_tfContent = nullptr;
    Engine::Transform* m_tfLineRoot = nullptr;
    Framework::Button* m_btnBuy = nullptr;
    Framework::Text* m_tmpCost = nullptr;
    Framework::Button* m_btnLock = nullptr;
    Framework::Button* m_btnUnLock = nullptr;

    std::map<std::pair<int, int>, ScienceTreeItem*> m_ScienceTreeDic;
    std::map<int32_t, std::vector<ScienceLineItem*>> m_ScienceTreeLineDic;
    ScienceTreeItem* m_CurSelectItem = nullptr;
};

} // namespace GameLogic
