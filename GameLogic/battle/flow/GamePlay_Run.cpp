/*
 * Ticks the level while a gameplay state is current and turns bus events into state changes. Each
 * handler first checks that its state is still the current one. It then stores its result in the
 * machine's data before changing state, because LevelFinish reads isWin as it is entered.
 */
#include "GameLogic/battle/flow/GamePlay_Run.h"

#include "Framework/event/EventBus.h"
#include "GameLogic/app/events/IActorLogic_Event.h"
#include "GameLogic/app/events/ICommonLogic_Event.h"
#include "GameLogic/battle/Level.h"

namespace GameLogic {

void GamePlay_Run::OnEnter(Framework::Fsm<Level>& fsm) {
    (void)fsm;
    Framework::EventBus& bus = Owner->Context().Events;
    bus.AddEventListener(ICommonLogic_Event::LevelLose, this, &GamePlay_Run::OnLevelLose);
    bus.AddEventListener(IActorLogic_Event::PlanetOwnerChanged, this, &GamePlay_Run::OnPlanetOwnerChanged);
    bus.AddEventListener(ICommonLogic_Event::LevelPause, this, &GamePlay_Run::OnLevelPause);
}

void GamePlay_Run::OnUpdate(Framework::Fsm<Level>& fsm, float elapseSeconds, float realElapseSeconds) {
    (void)fsm, (void)realElapseSeconds;
    // A reason added outside gameplay (during the opening) is found here.
    if (Owner->IsPaused()) {
        OnLevelPause();
        return;
    }
    // An event raised during this call may change the state, so an override that goes on
    // afterwards must check IsCurrent again.
    Owner->UpdateLevel(elapseSeconds);
}

void GamePlay_Run::OnLeave(Framework::Fsm<Level>& fsm, bool isShutdown) {
    (void)fsm, (void)isShutdown;
    Framework::EventBus& bus = Owner->Context().Events;
    // Mirrors OnEnter, which subscribes again at each entry; a listener added there needs its
    // removal here.
    bus.RemoveEventListener(ICommonLogic_Event::LevelLose, this, &GamePlay_Run::OnLevelLose);
    bus.RemoveEventListener(IActorLogic_Event::PlanetOwnerChanged, this, &GamePlay_Run::OnPlanetOwnerChanged);
    bus.RemoveEventListener(ICommonLogic_Event::LevelPause, this, &GamePlay_Run::OnLevelPause);
}

void GamePlay_Run::OnLevelLose() {
    if (!IsCurrent()) return;
    FSM->SetData("isWin", false);
    ChangeTo("GameLogic.LevelFinish");
}

void GamePlay_Run::OnPlanetOwnerChanged() {
    // Runs at each change of owner, but only a won level goes on.
    if (!IsCurrent() || !Owner->CheckIskWin()) return;
    FSM->SetData("isWin", true);
    ChangeTo("GameLogic.LevelFinish");
}

void GamePlay_Run::OnLevelPause() {
    if (!IsCurrent() || !Owner->IsPaused()) return;
    FSM->SetData("CacheStateName", ShortName());
    ChangeTo("GameLogic.GamePlay_Pause");
}

} // namespace GameLogic
