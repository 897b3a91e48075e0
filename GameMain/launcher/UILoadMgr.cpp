/*
 * Keeps the launcher windows' state in one process-wide record and mirrors it to the UI module
 * when windows are in use. Initialize fills the table of window names that Show and ShowTip check,
 * so calls made before it open nothing. State is updated ahead of each window check, which keeps
 * the status line and the box usable with windows off.
 */
#include "GameMain/launcher/UILoadMgr.h"

#include "Framework/core/Log.h"
#include "Framework/ui/UIWidget.h"
#include "Framework/ui/Image.h"
#include "Framework/ui/UIModule.h"
#include "GameMain/launcher/UIDefine.h"
#include "GameMain/launcher/UILoadTip.h"
#include "GameMain/launcher/UILoadUpdate.h"

#include <map>

namespace GameMain {

namespace {

struct State {
    // Window name -> how to make it, filled once.
    std::map<std::string, Framework::WindowAttribute> windows;
    bool initialized = false;
    bool useWindows = true;
    std::string status;
    LoadTipLogic tip;
};

// Built on first use. Status and Tip return references into this object; they stay valid for the
// whole run, though ResetForTests replaces what they refer to.
State& S() {
    static State s;
    return s;
}

Framework::WindowAttribute Attribute(bool fullScreen, const char* location) {
    Framework::WindowAttribute a;
    a.layer = Framework::UILayer::UI;
    a.fullScreen = fullScreen;
    a.hideTimeToClose = 10.f;
    a.location = location;
    return a;
}

void RegisterWindows() {
    auto& ui = Framework::UIModule::Instance();
    // The launcher may be the first user of the UI module, so the root is created here if there is
    // none yet.
    if (!ui.Root()) ui.Initialize();
    for (const auto& [name, attribute] : S().windows) {
        if (ui.IsRegistered(name)) continue;
        // Every name but UILoadUpdate is registered as the message box, so a third window needs a
        // branch of its own.
        if (name == UIDefine::UILoadUpdate) ui.RegisterWindow<UILoadUpdate>(name, attribute);
        else ui.RegisterWindow<UILoadTip>(name, attribute);
    }
}

} // namespace

void UILoadMgr::Initialize() {
    State& s = S();
    if (s.initialized) return;
    s.initialized = true;
    // Built into the executable (RegisterBuiltinResources), never read from a
    // content package: the box must work when the package is missing or broken.
    s.windows[UIDefine::UILoadUpdate] = Attribute(true, "Launcher/UILoadUpdate");
    s.windows[UIDefine::UILoadTip] = Attribute(false, "Launcher/UILoadTip");
    // The table is filled before this check so that Show still accepts both names without windows.
    // As the initialized flag is already set, switching windows on later does not register them:
    // SetUseWindows belongs before Initialize.
    if (!s.useWindows) return;
    RegisterWindows();
    // The process's first window: the first frame presented shows it.
    Framework::UIModule::Instance().ShowUIAtOnce(UIDefine::UILoadUpdate);
}

bool UILoadMgr::IsInitialized() { return S().initialized; }

void UILoadMgr::Show(const std::string& name, const std::string& text) {
    if (name.empty()) return;
    State& s = S();
    if (!s.windows.count(name)) {
        Framework::Log::Error("ui not exist: {0}", name);
        return;
    }
    // An empty text keeps the previous status, and the window is then refreshed without data.
    if (name == UIDefine::UILoadUpdate && !text.empty()) s.status = text;
    if (!s.useWindows) return;
    std::vector<std::any> data;
    if (!text.empty()) data.emplace_back(text);
    // Refreshed in place: the progress window's status follows every frame of a
    // download or preload, and must not come up over an open message box.
    Framework::UIModule::Instance().RefreshUI(name, std::move(data));
}

void UILoadMgr::HideAll() {
    State& s = S();
    // The box's state closes even without windows; the status line is kept.
    s.tip.Close();
    if (!s.useWindows) return;
    auto& ui = Framework::UIModule::Instance();
    ui.CloseUI(UIDefine::UILoadTip);
    ui.CloseUI(UIDefine::UILoadUpdate);
}

const std::string& UILoadMgr::Status() { return S().status; }
LoadTipLogic& UILoadMgr::Tip() { return S().tip; }

void UILoadMgr::ShowTip(std::vector<std::any> datas) {
    State& s = S();
    if (!s.useWindows || !s.windows.count(UIDefine::UILoadTip)) return;
    Framework::UIModule::Instance().ShowUI(UIDefine::UILoadTip, std::move(datas));
}

// Closes the window only; the state held by Tip is left as it is.
void UILoadMgr::CloseTip() {
    if (!S().useWindows) return;
    Framework::UIModule::Instance().CloseUI(UIDefine::UILoadTip);
}

void UILoadMgr::SliceBorderedImages(Engine::GameObject* root) {
    if (!root) return;
    std::vector<Framework::Image*> images;
    root->GetComponentsInChildren<Framework::Image>(images, true);
    // A left or top border above zero marks an image as sliced; others keep their type.
    for (Framework::Image* image : images)
        if (image->borderLeft > 0.f || image->borderTop > 0.f) image->type = Framework::Image::Type::Sliced;
}

void UILoadMgr::SetUseWindows(bool use) { S().useWindows = use; }
bool UILoadMgr::UseWindows() { return S().useWindows; }

void UILoadMgr::ResetForTests() {
    const bool use = S().useWindows;
    // Forgets the table, status, box and initialized flag, so Initialize can run again. The UI
    // module is not touched, which is why RegisterWindows skips names it already knows.
    S() = State();
    S().useWindows = use;
}

} // namespace GameMain
