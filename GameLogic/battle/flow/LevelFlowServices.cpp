/*
 * Routes window and scene requests either to an installed hook or to the engine's own managers. A
 * hook is asked first and replaces the default entirely, so it works even without a UI root. The
 * hooks are static and shared by the whole program, and stay in place until they are replaced or
 * Reset.
 */
#include "GameLogic/battle/flow/LevelFlowServices.h"

#include "Engine/scene/Scene.h"
#include "Engine/scene/SceneManager.h"
#include "Framework/core/Log.h"
#include "Framework/ui/UIModule.h"
#include "Framework/ui/UIWidget.h"

namespace GameLogic {

namespace {
// The window manager exists once its root is up; before that (rule tests, tools)
// there is nothing to show.
bool UIReady() { return Framework::UIModule::Instance().Root() != nullptr; }
} // namespace

void LevelFlowServices::ShowWindow(const std::string& name, std::vector<std::any> args) {
    if (ShowWindowHook) return ShowWindowHook(name, std::move(args));
    if (!UIReady()) return;
    auto& ui = Framework::UIModule::Instance();
    // An unknown name costs a warning, not a failure, so the level flow carries on without that
    // window.
    if (!ui.IsRegistered(name)) {
        Framework::Log::Warning("window {0} is not part of this build", name);
        return;
    }
    ui.ShowUI(name, std::move(args));
}

void LevelFlowServices::CloseWindow(const std::string& name) {
    if (CloseWindowHook) return CloseWindowHook(name);
    if (!UIReady()) return;
    auto& ui = Framework::UIModule::Instance();
    // Looks in any state, so a window that is not currently showing can be closed too.
    if (ui.FindWindowAnyState(name)) ui.CloseUI(name);
}

bool LevelFlowServices::IsWindowOpen(const std::string& name) {
    if (IsWindowOpenHook) return IsWindowOpenHook(name);
    return UIReady() && Framework::UIModule::Instance().HasWindow(name);
}

void LevelFlowServices::LoadScene(const std::string& name, std::function<void(bool)> done) {
    if (LoadSceneHook) return LoadSceneHook(name, std::move(done));
    Engine::SceneManager::Instance().LoadSceneAsync(name, std::move(done));
}

bool LevelFlowServices::IsSceneLoaded(const std::string& name) {
    if (IsSceneLoadedHook) return IsSceneLoadedHook(name);
    Engine::Scene* scene = Engine::SceneManager::Instance().GetActiveScene();
    // Compares with the active scene only; no active scene gives false.
    return scene && scene->Name() == name;
}

// Windows and scenes fall back to their defaults at once, but the camera hooks stay empty until
// InstallLevelFlow runs again.
void LevelFlowServices::Reset() {
    SetCameraEnable = nullptr;
    MoveCameraToTarget = nullptr;
    MoveCameraToOpening = nullptr;
    CheckLevelUnlock = nullptr;
    ShowWindowHook = nullptr;
    CloseWindowHook = nullptr;
    IsWindowOpenHook = nullptr;
    LoadSceneHook = nullptr;
    IsSceneLoadedHook = nullptr;
}

} // namespace GameLogic
