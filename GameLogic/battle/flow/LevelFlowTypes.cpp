/*
 * Connects the level flow to the rest of the game at start-up. RegisterLevelFlowTypes makes the
 * five states creatable by name and then calls InstallLevelFlow, which fills the hooks of
 * GamePlayManager, the camera and the reward tips. The hooks look up their singletons only when
 * called. The command-line level is loaded from the LevelManagerInit hook, after the manager's own
 * Init.
 */
#include "GameLogic/battle/flow/LevelFlowTypes.h"

#include "Framework/core/Log.h"
#include "GameBase/CodeModule.h"
#include "GameBase/LaunchOptions.h"
#include "GameLogic/app/GamePlayManager.h"
#include "GameLogic/battle/BattleConfig.h"
#include "GameLogic/battle/Level.h"
#include "GameLogic/battle/flow/GamePlay_Pause.h"
#include "GameLogic/battle/flow/LaunchShipState.h"
#include "GameLogic/battle/flow/LevelFlowServices.h"
#include "GameLogic/battle/flow/LevelFinish.h"
#include "GameLogic/battle/flow/LevelManager.h"
#include "GameLogic/battle/flow/LevelStart.h"
#include "GameLogic/battle/flow/SelectPlanetState.h"
#include "GameLogic/ui/battle/BattleUITypes.h"
#include "GameLogic/ui/common/UITipsHelper.h"
#include "GameLogic/view/LevelCameraManager.h"

namespace GameLogic {

namespace {
// The name must match the text passed to ChangeTo letter for letter, since states are found by it.
template <class T>
void State(GameBase::CodeModule& module, const char* name) {
    // The extra "template" is required because the type of Add<T> depends on T.
    module.Add<T>(name).template Creates<Framework::FsmState<Level>>();
}

// Lets the option work once per process; a second LevelManagerInit must not throw the player back
// into that level.
bool g_LevelOptionUsed = false;

// --level: once the session has brought the game up, go straight into that level.
// The profile is left alone (LoadLevel never touches it).
void LoadLevelFromCommandLine() {
    const auto& options = GameBase::LaunchOptions::Current();
    if (!options.Level || g_LevelOptionUsed) return;
    // Set before the id is checked, so a wrong id is reported once and not tried again.
    g_LevelOptionUsed = true;
    const int32_t id = *options.Level;
    if (!BattleConfig::LevelRow(id)) {
        Framework::Log::Error("--level {0}: no such level in TbLevel; staying on the start menu", id);
        return;
    }
    Framework::Log::Info("--level {0}: loading it directly", id);
    // Forget means nobody waits for the load; this function returns while it may still be running.
    LevelManager::Instance().LoadLevel(id).Forget();
}
} // namespace

void RegisterLevelFlowTypes(GameBase::CodeModule& module) {
    State<LevelStart>(module, "GameLogic.LevelStart");
    State<LevelFinish>(module, "GameLogic.LevelFinish");
    State<GamePlay_Pause>(module, "GameLogic.GamePlay_Pause");
    State<SelectPlanetState>(module, "GameLogic.SelectPlanetState");
    State<LaunchShipState>(module, "GameLogic.LaunchShipState");
    InstallLevelFlow();
}

// Safe to call repeatedly in one respect only: the manager hooks are overwritten each time, while
// the camera and tips hooks are filled only when empty.
void InstallLevelFlow() {
    auto& hooks = GamePlayManager::Hooks();
    hooks.LevelManagerInit = [] {
        // Init has to come first, as the load goes through the same manager.
        LevelManager::Instance().Init();
        LoadLevelFromCommandLine();
    };
    hooks.StartLevel = [](int32_t levelID) { LevelManager::Instance().StartLevel(levelID).Forget(); };
    hooks.DestroyLevel = [] { LevelManager::Instance().DestroyLevel(); };
    RegisterBattleWindows();

    // The battle camera and the tips are ours to reach; tests install their own.
    if (!LevelFlowServices::SetCameraEnable)
        LevelFlowServices::SetCameraEnable = [](bool on) { LevelCameraManager::Instance().IsEnable = on; };
    if (!LevelFlowServices::MoveCameraToTarget)
        LevelFlowServices::MoveCameraToTarget = [](Vec3 target, std::function<void()> arrived) {
            // The battle code's Vec3 and the engine's Vector3 are separate types, so the fields
            // are copied one by one.
            LevelCameraManager::Instance().MoveCameraToTarget(Engine::Vector3{target.x, target.y, target.z}, std::move(arrived));
        };
    if (!LevelFlowServices::MoveCameraToOpening)
        LevelFlowServices::MoveCameraToOpening = [](std::function<void()> arrived) {
            LevelCameraManager::Instance().MoveCameraToOpening(std::move(arrived));
        };
    // This hook lives in BattleUIHooks, so LevelFlowServices::Reset does not clear it.
    if (!BattleUIHooks::ShowRewardTips)
        BattleUIHooks::ShowRewardTips = [](const std::string& icon, int num, const std::string& color, int size) {
            UITipsHelper::ShowRewardTips(icon, num, color, size);
        };
}

} // namespace GameLogic
