/*
 * Fills a module with the event and battle types and, through a call that does its work once per
 * process, makes that module the type registry and sets up the senders.
 */
#include "GameLogic/sim/BattleRuleTypes.h"

#include "GameBase/CodeModule.h"
#include "GameBase/CodeTypes.h"
#include "GameLogic/app/events/EventInterfaceHelper.h"
#include "GameLogic/app/events/GameEvent.h"
#include "GameLogic/app/events/IActorLogic.h"
#include "GameLogic/battle/BattleTypes.h"

namespace GameLogic {

void RegisterBattleRuleTypes(GameBase::CodeModule& module) {
    EventInterfaceHelper::RegisterTypes(module);
    RegisterBattleTypes(module);
}

void InstallBattleRuleTypes() {
    static bool done = false;
    if (done) return;
    done = true;
    // Static, so the address given to Init stays valid after return.
    static GameBase::CodeModule module("GameLogic");
    RegisterBattleRuleTypes(module);
    GameBase::CodeTypes::Instance().Init({&module});
    if (!GameEvent::Get<IActorLogic>()) EventInterfaceHelper::Init();
}

} // namespace GameLogic
