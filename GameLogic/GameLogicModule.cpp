#include "GameLogic/GameLogicModule.h"

#include "GameBase/ModuleRegistry.h"
#include "GameLogic/app/GameApp.h"
#include "GameLogic/app/events/EventInterfaceHelper.h"
#include "GameLogic/battle/BattleTypes.h"

namespace GameLogic {

void RegisterGameLogicTypes(GameBase::CodeModule& module) {
    module.Add<GameApp>("GameLogic.GameApp").Static("Entrance", &GameApp::Entrance);
    EventInterfaceHelper::RegisterTypes(module);
    RegisterBattleTypes(module);
    // Each subsystem adds the classes it creates by name (race scripts, abilities,
    // science effects, tutorial steps, level states) with its own Register*Types
    // function, called here.
}

void RegisterGameLogicModule() { RegisterGameLogicTypes(GameBase::ModuleRegistry::Instance().Add("GameLogic")); }

} // namespace GameLogic
