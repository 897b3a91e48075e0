/*
 * Gathers the process-wide services into one context and fetches event senders from that context's
 * own bus, so a context built on another bus sends there.
 */
#include "GameLogic/battle/BattleContext.h"

#include "Engine/app/Application.h"
#include "Framework/event/EventBus.h"
#include "Framework/fsm/FsmService.h"
#include "Framework/settings/SettingsStore.h"
#include "Framework/timer/TimerService.h"
#include "GameBase/CodeTypes.h"
#include "GameLogic/app/GamePlayManager.h"
#include "GameLogic/app/pool/PoolManager.h"
#include "GameLogic/battle/BattleSenders.h"

namespace GameLogic {

// The GameLogic:: prefix picks the free function; a bare name would find this member, which takes
// no argument.
IActorLogic* BattleContext::ActorEvents() const { return GameLogic::ActorEvents(Events); }
IBattleUI* BattleContext::BattleUIEvents() const { return GameLogic::BattleUIEvents(Events); }
ICommonLogic* BattleContext::CommonEvents() const { return GameLogic::CommonEvents(Events); }

BattleContext BattleContext::Process() {
    // Values are matched to members by position, so keep this list in the struct's declaration
    // order.
    return BattleContext{GamePlayManager::Instance(),     Framework::SettingsStore::Instance(),
                         PoolManager::Instance(),         BattleTimers(Framework::TimerService::Instance()),
                         Framework::EventBus::Instance(), Framework::FsmService::Instance(),
                         GameBase::CodeTypes::Instance(), Engine::Application::Instance()};
}

} // namespace GameLogic
