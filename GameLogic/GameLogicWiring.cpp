/*
 * Fills the static hook tables and seams of the lower floors with small callbacks, and registers
 * windows and components by name. A lambda that needs a manager calls its Instance() when it runs,
 * so setting the hook does not itself create that manager. The session's table,
 * GamePlayManager::Hooks(), is filled piecemeal by several functions, and leaving one out leaves
 * its fields as they were. Plain assignments replace an earlier value, while those behind an if
 * (camera, the windows' level load, scene and music) keep it, so a substitute for these can be set
 * before wiring and for the others only after.
 */
#include "GameLogic/GameLogicWiring.h"

#include "Engine/audio/Audio.h"
#include "Engine/scene/ComponentRegistry.h"
#include "Engine/scene/SceneManager.h"
#include "Framework/core/Log.h"
#include "Framework/ui/UIModule.h"
#include "GameLogic/app/GameApp.h"
#include "GameLogic/app/GamePlayManager.h"
#include "GameLogic/battle/BattleServices.h"
#include "GameLogic/battle/flow/HiddenAppPause.h"
#include "GameLogic/battle/flow/LevelFlowServices.h"
#include "GameLogic/battle/flow/LevelFlowTypes.h"
#include "GameLogic/battle/flow/LevelManager.h"
#include "GameLogic/progression/guide/GuideManager.h"
#include "GameLogic/progression/handbook/HandBookManager.h"
#include "GameLogic/progression/science/ScienceTreeManager.h"
#include "GameLogic/services/RewardVideoInteractionListener.h"
#include "GameLogic/services/StoreAdManager.h"
#include "GameLogic/services/StoreSDKManager.h"
#include "GameLogic/ui/battle/BattleUITypes.h"
#include "GameLogic/ui/common/CommonUISeams.h"
#include "GameLogic/ui/common/UITipsHelper.h"
#include "GameLogic/ui/guide/GuideHintGraphic.h"
#include "GameLogic/ui/guide/GuideMaskImage.h"
#include "GameLogic/ui/guide/GuideWindow.h"
#include "GameLogic/ui/handbook/HandBookWindow.h"
#include "GameLogic/ui/handbook/TabRedNoteWidget.h"
#include "GameLogic/ui/reddot/RedNoteMgr.h"
#include "GameLogic/ui/science/ScienceWindow.h"
#include "GameLogic/ui/startmenu/StartMenuWindow.h"
#include "GameLogic/ui/store/LocalAdWindow.h"
#include "GameLogic/ui/store/LocalLoginWindow.h"
#include "GameLogic/ui/store/StoreLoginWindow.h"
#include "GameLogic/view/LevelCameraManager.h"

#include <string>

namespace GameLogic {

namespace {

// One adapter shared by the science and handbook hooks, so tips from both take the same route.
void ShowTips(const std::string& text, const std::string& color, int fontSize) {
    UITipsHelper::ShowTips(text, color, fontSize);
}

// The window is opened by its name as a string, so this text must match the name it is registered
// under; the compiler cannot check it.
void OpenAdOffer() { Framework::UIModule::Instance().ShowUI("TVADWindow"); }

void LoadSceneThen(const char* scene, std::function<void()> done) {
    // Copied because the load finishes later, when the caller's character pointer may no longer be
    // valid; the callback then owns both the name and done.
    std::string name = scene;
    Engine::SceneManager::Instance().LoadSceneAsync(name, [name, done = std::move(done)](bool ok) {
        // A missing scene keeps the current one; the menu still opens over it
        // rather than leaving the player on a blank screen.
        if (!ok)
            Framework::Log::Error("Scene {0} could not be loaded; the start menu opens over the current one", name);
        // Runs after success and failure alike, so a caller waiting on done is not left hanging by
        // a failed load; an empty done is allowed.
        if (done) done();
    });
}

} // namespace

void WireEntry() {
    auto& hooks = GameApp::Hooks();
    // Forget() lets go of the launch task: the hook returns without waiting for it, and its caller
    // gets no result to check.
    hooks.StartGameLogic = [] { StoreSDKManager::Instance().GameLaunch().Forget(); };
    hooks.InstallHiddenPause = HiddenAppPause::Install;
    hooks.UninstallHiddenPause = HiddenAppPause::Uninstall;
}

void WireLevelFlow() {
    auto& hooks = GamePlayManager::Hooks();
    // Init comes first so that a level asked for on the command line is loaded by a manager that
    // is already set up.
    hooks.LevelManagerInit = [] {
        LevelManager::Instance().Init();
        LoadLevelFromCommandLine();
    };
    // Starting a level is an asynchronous task that is not awaited here, so a return from this
    // hook does not mean the level is ready. DestroyLevel below is a direct call.
    hooks.StartLevel = [](int32_t levelID) { LevelManager::Instance().StartLevel(levelID).Forget(); };
    hooks.DestroyLevel = [] { LevelManager::Instance().DestroyLevel(); };
    RegisterBattleWindows();

    // The battle camera; tests install their own first.
    if (!LevelFlowServices::SetCameraEnable)
        LevelFlowServices::SetCameraEnable = [](bool on) { LevelCameraManager::Instance().IsEnable = on; };
    // Each camera seam is tested on its own, so a test may replace one and still get the real
    // camera for the other two.
    if (!LevelFlowServices::MoveCameraToTarget)
        LevelFlowServices::MoveCameraToTarget = [](Vec3 target, std::function<void()> arrived) {
            // The battle rules use their own Vec3, so the target is converted field by field to
            // the engine's vector; arrived is handed on to the camera manager, not called here.
            LevelCameraManager::Instance().MoveCameraToTarget(Engine::Vector3{target.x, target.y, target.z},
                                                              std::move(arrived));
        };
    if (!LevelFlowServices::MoveCameraToOpening)
        LevelFlowServices::MoveCameraToOpening = [](std::function<void()> arrived) {
            LevelCameraManager::Instance().MoveCameraToOpening(std::move(arrived));
        };
}

void WireScience() {
    GamePlayManager::Hooks().ScienceTreeInit = [] { ScienceTreeManager::Instance().Init(); };
    // The seam takes a reference and the manager a pointer, so the manager gets a non-null race
    // from this path.
    BattleServices::ActiveAllScience = [](Race& race) { ScienceTreeManager::Instance().ActiveAllScience(&race); };
    auto& hooks = ScienceTreeManager::Hooks();
    hooks.ShowTips = ShowTips;
    hooks.OpenAdOffer = OpenAdOffer;
    ScienceWindow::Register();
}

void WireHandBook() {
    GamePlayManager::Hooks().HandBookInit = [] { HandBookManager::Instance().Init(); };
    // This level flow seam is set here and not in WireLevelFlow(), so a test that needs unlocks
    // must wire the handbook too. The seam carries a plain int to keep HandBookType out of the
    // level flow; the cast checks nothing, so callers must pass a number that is a HandBookType
    // value.
    LevelFlowServices::CheckLevelUnlock = [](int type) {
        HandBookManager::Instance().CheckLevelUnlock(static_cast<HandBookType>(type));
    };
    auto& hooks = HandBookManager::Hooks();
    hooks.ShowTips = ShowTips;
    hooks.OpenAdOffer = OpenAdOffer;
    hooks.PlayUISound = [](const std::string& sound) {
        Engine::Audio::Instance().Play(Engine::AudioType::UISound, sound);
    };
    // Raises the red dot of one entry, addressed by the pair of type and index; this hook passes
    // only true, so clearing the dot happens elsewhere.
    hooks.MarkUnlocked = [](uint32_t type, uint32_t index) {
        RedNoteMgr::Instance().SetNotifyValue(RedNoteNotify::BookHand, true, type, index);
    };
    TabRedNoteWidget::Install();
    HandBookWindow::Register();
}

void WireGuide() {
    // The names are string literals, so renaming a class does not change the name its component is
    // looked up by.
    Engine::ComponentRegistry::Register<GuideMaskImage>("GuideMaskImage");
    Engine::ComponentRegistry::Register<GuideHintGraphic>("GuideHintGraphic");
    // Above the battle window and its popups; it takes touches only while a popup is up.
    Framework::WindowAttribute attribute;
    // Only the layer is chosen; the other attributes keep their defaults.
    attribute.layer = Framework::UILayer::Top;
    Framework::UIModule::Instance().RegisterWindow<GuideWindow>("GuideWindow", attribute);
    GamePlayManager::Hooks().GuideInit = [] { GuideManager::Instance().Init(); };
}

void WireCommonUI() {
    auto& hooks = GamePlayManager::Hooks();
    hooks.TipsInit = [] { UITipsHelper::Init(); };
    // The session gets ShowTipsWhenReady, whereas the science and handbook hooks go through
    // ShowTips; keep the two entries apart when changing either.
    hooks.ShowTips = UITipsHelper::ShowTipsWhenReady;
    hooks.RedNoteLoad = [] { RedNoteMgr::Instance().LoadRedNoteData(); };
    if (!CommonUISeams::LoadLevel)
        CommonUISeams::LoadLevel = [](int32_t levelID) { LevelManager::Instance().LoadLevel(levelID).Forget(); };
}

void WireStartMenu() {
    auto& hooks = GamePlayManager::Hooks();
    hooks.OpenStartMenu = [] { Framework::UIModule::Instance().ShowUI<StartMenuWindow>(); };
    // Unlike OpenStartMenu above, which is overwritten on each call, a scene loader or music
    // player set earlier stays, so a test can avoid real scenes and sound.
    if (!hooks.LoadScene) hooks.LoadScene = LoadSceneThen;
    if (!hooks.PlayMusic) hooks.PlayMusic = [](const char* music) { Engine::Audio::Instance().PlayMusic(music, true); };
}

void WireStore() {
    using Framework::UILayer;
    using Framework::WindowAttribute;
    auto& ui = Framework::UIModule::Instance();
    // The attribute is filled by position, so its values depend on the field order of
    // WindowAttribute. The window names come from constants of the store classes, which spares a
    // second spelling here.
    ui.RegisterWindow<StoreLoginWindow>(StoreSDKManager::LoginWindow, WindowAttribute{UILayer::UI, true, 10.f, {}});
    // The platform's own screens stand above everything of the game's.
    ui.RegisterWindow<LocalLoginWindow>(LocalStorePlatform::LoginWindow,
                                        WindowAttribute{UILayer::System, false, 0.f, {}});
    ui.RegisterWindow<LocalAdWindow>(LocalAdSession::Window, WindowAttribute{UILayer::System, true, 0.f, {}});
    // The ad offer's watch button: the only rewarded-video request the game makes.
    CommonUISeams::LoadRewardVideoAd = [](bool horizontal) {
        // The request is started and not awaited; the offer window learns nothing of its outcome
        // from this call.
        StoreAdManager::Instance().LoadRewardVideoAd(horizontal).Forget();
    };
    RewardVideoInteractionListener::ShowRewardTips = UITipsHelper::ShowRewardTips;
}

} // namespace GameLogic
