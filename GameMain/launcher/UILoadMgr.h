#pragma once
// UILoadMgr: opens the launcher's two windows by name (UILoadUpdate, the progress
// window; UILoadTip, the message box) and keeps what they show: the status line
// and the box's state (LoadTipLogic). The windows present that state; with
// windows switched off (logic tests) the state is all there is.
#include "GameMain/launcher/LoadTipLogic.h"

#include <any>
#include <string>
#include <vector>

namespace Engine {
class GameObject;
}

namespace GameMain {

class UILoadMgr {
public:
    // Once per run: registers both windows and shows UILoadUpdate without data.
    static void Initialize();
    static bool IsInitialized();
    // Shows (or refreshes) the window with one datum. Empty name: nothing; a name
    // that is not registered: "ui not exist: <name>" and nothing.
    static void Show(const std::string& name, const std::string& text = {});
    // Closes UILoadTip, then UILoadUpdate.
    static void HideAll();

    // The status line last given to UILoadUpdate.
    static const std::string& Status();
    // The message box's state.
    static LoadTipLogic& Tip();
    // Called by UILoadTip::ShowMessageBox with the box's data.
    static void ShowTip(std::vector<std::any> datas);
    // Closes the box window (after a button ran its action).
    static void CloseTip();

    // Images of a launcher layout that have 9-slice borders are drawn sliced (the
    // layout reader does not take the image type yet).
    static void SliceBorderedImages(Engine::GameObject* root);

    // False: no windows are created, only the state is kept (logic tests).
    static void SetUseWindows(bool use);
    static bool UseWindows();
    static void ResetForTests();
};

} // namespace GameMain
