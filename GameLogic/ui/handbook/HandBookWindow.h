#pragma once
// HandBookWindow: the handbook, one tab per page present in the handbook (skins and
// ships on operate pages where locked entries can be bought; races, planets and
// enemies on show pages), each page a grid of entry icons, and the description of
// the selected entry below. Owns the tab-page manager; the tabs, pages and cells
// are its widgets. Red dots mark newly unlocked entries and the tabs that hold them.
#include "Framework/async/Task.h"
#include "Framework/ui/UIWidget.h" // UIBase needs it complete
#include "Framework/ui/UIWindow.h"

#include <map>
#include <memory>
#include <string>

namespace Framework {
class Button;
class SwitchPageMgr;
class Text;
}

namespace GameLogic {

class HandBookWindow : public Framework::UIWindow {
public:
    HandBookWindow();
    ~HandBookWindow() override;

    // Registers the class "HandBookWindow" with the window manager.
    static void Register();
    // The tab name of a page ("皮肤", ...); empty for an unknown page.
    static std::string TabName(int pageID);

    Framework::SwitchPageMgr* PageMgr() const { return m_HandBookSwitchPageMgr.get(); }

protected:
    void ScriptGenerator() override;
    bool OnBack() override; // Esc or back closes it, as its close button does
    void RegisterEvent() override;
    void OnCreate() override;
    void OnRefresh() override;
    void OnDestroy() override;

private:
    void OnHandBookTabSwitch(int oldID, int newID);
    Framework::Task<> OnClickCloseBtn();

    Engine::Transform* m_tfTabList = nullptr;
    Engine::GameObject* m_itemTab = nullptr;
    Engine::Transform* m_tfChildPageRoot = nullptr;
    Framework::Button* m_btnClose = nullptr;
    // Spelled as in the design documents, where the game knows it by this name.
    Framework::Text* m_tmpDescript = nullptr;
    std::unique_ptr<Framework::SwitchPageMgr> m_HandBookSwitchPageMgr;
    std::map<int, std::string> m_PageDescriptions; // the last description shown, by page
};

} // namespace GameLogic
