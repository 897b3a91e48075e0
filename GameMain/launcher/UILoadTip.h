#pragma once
// UILoadTip: the launcher's message box: a text and one, two or three buttons
// (confirm, cancel, package). It presents the state in UILoadMgr::Tip(); pressing
// a button runs its action and closes the box. Owns only its bindings.
#include "Framework/ui/UIWindow.h"
#include "GameMain/launcher/LauncherTypes.h"
#include "GameMain/launcher/LoadStyle.h"
#include "GameMain/launcher/LoadTipLogic.h"

#include <functional>
#include <string>

namespace Framework {
class Button;
class Text;
}

namespace GameMain {

class UILoadTip : public Framework::UIWindow {
public:
    // Shows the box with this dialog (replacing an open one's text and actions).
    static void ShowMessageBox(const std::string& desc, MessageShowType showtype, LoadStyle::StyleEnum style,
                               std::function<void()> onOk, std::function<void()> onCancel = {});
    // Three buttons: confirm, cancel and a third one with its own caption and action.
    static void ShowMessageBox(const std::string& desc, LoadStyle::StyleEnum style, std::function<void()> onOk,
                               std::function<void()> onCancel, const std::string& thirdCaption,
                               std::function<void()> onThird);
    // A button press, for the window's buttons, scripts and tests alike.
    static void Press(LoadTipLogic::Button button);

protected:
    void ScriptGenerator() override;
    void OnCreate() override;
    void OnRefresh() override;

private:
    void Present();

    Framework::Button* m_btnPackage = nullptr;
    Framework::Text* m_textTittle = nullptr;
    Framework::Text* m_textInfo = nullptr;
    Framework::Button* m_btnIgnore = nullptr;
    Framework::Button* m_btnUpdate = nullptr;
};

} // namespace GameMain
