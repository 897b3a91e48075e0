/*
 * Registers the level machine's states by name and handles the --level option. The strings must
 * match those given to ChangeTo letter for letter, since the states find each other by name alone.
 */
#include "GameLogic/battle/flow/LevelFlowTypes.h"

#include "Framework/core/Log.h"
#include "GameBase/CodeModule.h"
#include "GameBase/LaunchOptions.h"
#include "GameLogic/app/BattleConfig.h"
#include "GameLogic/battle/Level.h"
#include "GameLogic/battle/flow/GamePlay_Pause.h"
#include "GameLogic/battle/flow/LaunchShipState.h"
#include "GameLogic/battle/flow/LevelFinish.h"
#include "GameLogic/battle/flow/LevelManager.h"
#include "GameLogic/battle/flow/LevelStart.h"
#include "GameLogic/battle/flow/SelectPlanetState.h"

namespace GameLogic {

namespace {
template <class T>
void State(GameBase::CodeModule& module, const char* name) {
    // The template keyword is required because the type Add returns depends on T; without it the <
    // would parse as less-than.
    module.Add<T>(name).template Creates<Framework::FsmState<Level>>();
}

bool g_LevelOptionUsed = false;
} // namespace

// --level: once the session has brought the game up, go straight into that level.
// The profile is left alone (LoadLevel never touches it).
void LoadLevelFromCommandLine() {
    const auto& options = GameBase::LaunchOptions::Current();
    if (!options.Level || g_LevelOptionUsed) return;
    // Set before the id is checked, so an unknown id also uses up the option and is reported once.
    g_LevelOptionUsed = true;
    const int32_t id = *options.Level;
    if (!BattleConfig::LevelRow(id)) {
        Framework::Log::Error("--level {0}: no such level in TbLevel; staying on the start menu", id);
        return;
    }
    Framework::Log::Info("--level {0}: loading it directly", id);
    // Nothing awaits this load. Unlike StartLevel, LoadLevel runs no handbook unlock checks.
    LevelManager::Instance().LoadLevel(id).Forget();
}

void RegisterLevelFlowTypes(GameBase::CodeModule& module) {
    State<LevelStart>(module, "GameLogic.LevelStart");
    State<LevelFinish>(module, "GameLogic.LevelFinish");
    State<GamePlay_Pause>(module, "GameLogic.GamePlay_Pause");
    State<SelectPlanetState>(module, "GameLogic.SelectPlanetState");
    State<LaunchShipState>(module, "GameLogic.LaunchShipState");
}

} // namespace GameLogic
