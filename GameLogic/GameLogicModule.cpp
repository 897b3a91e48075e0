#include "GameLogic/GameLogicModule.h"

#include "Engine/app/Application.h"
#include "GameBase/ModuleRegistry.h"
#include "GameLogic/app/GameApp.h"
#include "GameLogic/app/events/EventInterfaceHelper.h"
#include "GameLogic/battle/BattleTypes.h"
#include "GameLogic/battle/flow/LevelFlowTypes.h"
#include "GameLogic/progression/guide/GuideTypes.h"
#include "GameLogic/progression/handbook/HandBookTypes.h"
#include "GameLogic/progression/science/ScienceTypes.h"
#include "GameLogic/ui/UITypes.h"
#include "GameLogic/ui/startmenu/StartMenuTypes.h"
#include "GameLogic/services/StoreServices.h"
#include "GameLogic/sim/SimCommand.h"
#include "GameLogic/view/BattleSounds.h"
#include "GameLogic/view/ViewModule.h"

#include <iostream>

namespace GameLogic {

// Each subsystem adds the classes it creates by name (race scripts, abilities,
// science effects, tutorial steps, level states, windows, view components) with
// its own registration function, called here once.
void RegisterGameLogicTypes(GameBase::CodeModule& module) {
    module.Add<GameApp>("GameLogic.GameApp").Static("Entrance", &GameApp::Entrance);
    EventInterfaceHelper::RegisterTypes(module);
    RegisterBattleTypes(module);
    RegisterLevelFlowTypes(module);
    RegisterScienceTypes(module);
    RegisterHandBookTypes(module);
    RegisterGuideTypes(module);
    RegisterCommonUITypes();
    RegisterStartMenuTypes();
    RegisterStoreServices();
    RegisterViewComponents();
}

void RegisterGameLogicModule() {
    RegisterGameLogicTypes(GameBase::ModuleRegistry::Instance().Add("GameLogic"));
    // The views serve the battle rules (entities, pointer) and hook the level build.
    InstallViews(Engine::Application::Instance());
    BattleSounds::Instance().Install();
}

int RunSimCommand(const SimRequest& r) {
    SimOptions o;
    o.Level = r.Level;
    o.Runs = r.Runs;
    o.Seed = r.Seed;
    o.MaxSeconds = r.MaxSeconds;
    o.Json = r.Json;
    o.ContentDir = r.ContentDir;
    o.ShotTimes = r.ShotTimes;
    o.ShotPrefix = r.ShotPrefix;
    if (!o.ShotTimes.empty() && o.ShotPrefix.empty()) o.ShotPrefix = "sim_" + std::to_string(o.Level);
    return SimCommand::Run(o, std::cout, std::cerr);
}

} // namespace GameLogic
