#include "GameLogic/GameLogicModule.h"

#include "Framework/core/ProcessPool.h"
#include <cstdio>

#include "Engine/app/Application.h"
#include "GameBase/ModuleRegistry.h"
#include "GameLogic/GameLogicWiring.h"
#include "GameLogic/app/GameApp.h"
#include "GameLogic/battle/flow/LevelFlowTypes.h"
#include "GameLogic/progression/guide/GuideTypes.h"
#include "GameLogic/progression/science/ScienceTypes.h"
#include "GameLogic/ui/UITypes.h"
#include "GameLogic/ui/startmenu/StartMenuTypes.h"
#include "GameLogic/sim/BattleRuleTypes.h"
#include "GameLogic/sim/SimCommand.h"
#include "GameLogic/view/BattleHaptics.h"
#include "GameLogic/view/BattleSounds.h"
#include "GameLogic/view/ViewModule.h"

#include <iostream>

namespace GameLogic {

// Each floor adds the classes it creates by name (race scripts, abilities, science
// effects, tutorial steps, level states, windows, view components) with its own
// registration function; the wires between the floors (GameLogicWiring) are set
// beside them, in the order the subsystems come up.
void RegisterGameLogicTypes(GameBase::CodeModule& module) {
    module.Add<GameApp>("GameLogic.GameApp").Static("Entrance", &GameApp::Entrance);
    WireEntry();
    RegisterBattleRuleTypes(module);
    RegisterLevelFlowTypes(module);
    WireLevelFlow();
    RegisterScienceTypes(module);
    WireScience();
    WireHandBook();
    RegisterGuideTypes(module);
    WireGuide();
    RegisterCommonUITypes();
    WireCommonUI();
    RegisterStartMenuTypes();
    WireStartMenu();
    WireStore();
    RegisterViewComponents();
}

void RegisterGameLogicModule() {
    RegisterGameLogicTypes(GameBase::ModuleRegistry::Instance().Add("GameLogic"));
    // The views serve the battle rules (entities, pointer) and hook the level build.
    InstallViews(Engine::Application::Instance());
    BattleSounds::Instance().Install();
    BattleHaptics::Instance().Install();
}

int RunSimCommand(const SimRequest& r) {
    std::vector<std::string> args;
    if (r.Level) args.insert(args.end(), {"--level", std::to_string(r.Level)});
    args.insert(args.end(), {"--runs", std::to_string(r.Runs)});
    if (r.Seed) args.insert(args.end(), {"--seed", std::to_string(*r.Seed)});
    char seconds[32];
    std::snprintf(seconds, sizeof seconds, "%.17g", r.MaxSeconds);
    args.insert(args.end(), {"--max-seconds", seconds});
    if (r.Json) args.push_back("--json");
    if (!r.ContentDir.empty()) args.insert(args.end(), {"--content", r.ContentDir});
    for (double t : r.ShotTimes) {
        char shot[32];
        std::snprintf(shot, sizeof shot, "%.17g", t);
        args.insert(args.end(), {"--shot", shot});
    }
    if (!r.ShotPrefix.empty()) args.insert(args.end(), {"--shot-prefix", r.ShotPrefix});
    args.insert(args.end(), r.MoreArgs.begin(), r.MoreArgs.end());
    // A sweep starts copies of this program as `quarvel sim ...`.
    return SimCommand::Main(args, std::cout, std::cerr, {Framework::ProcessPool::SelfPath(), "sim"},
                            /*processEnds*/ true);
}

} // namespace GameLogic
