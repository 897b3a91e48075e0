#include "GameLogic/ui/startmenu/StartMenuTypes.h"

#include "Engine/audio/Audio.h"
#include "Engine/scene/SceneManager.h"
#include "Framework/ui/Graphic.h"
#include "Framework/ui/UIWidget.h"
#include "Framework/core/Log.h"
#include "Framework/ui/UIModule.h"
#include "GameLogic/app/GamePlayManager.h"
#include "GameLogic/ui/startmenu/GameSettingPopup.h"
#include "GameLogic/ui/startmenu/QuitPopup.h"
#include "GameLogic/ui/startmenu/StartMenuWindow.h"

#include <string>

namespace GameLogic {

namespace {

void LoadSceneThen(const char* scene, std::function<void()> done) {
    std::string name = scene;
    Engine::SceneManager::Instance().LoadSceneAsync(name, [name, done = std::move(done)](bool ok) {
        // A missing scene keeps the current one; the menu still opens over it
        // rather than leaving the player on a blank screen.
        if (!ok) Framework::Log::Error("Scene {0} could not be loaded; the start menu opens over the current one", name);
        if (done) done();
    });
}

void PlayMenuMusic(const char* music) { Engine::Audio::Instance().PlayMusic(music, true); }

void OpenStartMenu() { Framework::UIModule::Instance().ShowUI<StartMenuWindow>(); }

} // namespace

void RegisterStartMenuTypes() {
    auto& ui = Framework::UIModule::Instance();
    ui.RegisterWindow<StartMenuWindow>("StartMenuWindow",
                                       Framework::WindowAttribute{Framework::UILayer::UI, true, 10.f, {}});
    ui.RegisterWindow<GameSettingPopup>("GameSettingPopup",
                                        Framework::WindowAttribute{Framework::UILayer::Top, false, 10.f, {}});
    ui.RegisterWindow<QuitPopup>("QuitPopup", Framework::WindowAttribute{Framework::UILayer::Top, false, 10.f, {}});

    auto& hooks = GamePlayManager::Hooks();
    hooks.OpenStartMenu = OpenStartMenu;
    if (!hooks.LoadScene) hooks.LoadScene = LoadSceneThen;
    if (!hooks.PlayMusic) hooks.PlayMusic = PlayMenuMusic;
}

} // namespace GameLogic
