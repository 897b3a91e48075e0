#pragma once
// BattleContext: the session and the services a running level works with, handed to
// the level when it starts. The level keeps it for its whole life and hands it on:
// its races get it when they are made, their beings and ships take it from their
// race at Init, abilities and factories from their being or race, the level's states
// from the level. Nothing in the battle looks these up by itself. Holds references
// only; every service outlives the level.
#include "GameLogic/app/events/IActorLogic.h"
#include "GameLogic/app/events/IBattleUI.h"
#include "GameLogic/app/events/ICommonLogic.h"
#include "GameLogic/battle/BattleTimers.h"

namespace Engine {
class Application;
}
namespace Framework {
class EventBus;
class FsmService;
class SettingsStore;
}
namespace GameBase {
class CodeTypes;
}

namespace GameLogic {

class GamePlayManager;
class PoolManager;

struct BattleContext {
    GamePlayManager& Session;         // the player (skins, progress) and its rewards
    Framework::SettingsStore& Store;  // saved records (the quick battle's paid day)
    PoolManager& Pool;                // beings, ships and abilities are pooled
    BattleTimers Timers;              // game-time timers
    Framework::EventBus& Events;      // the battle's events, both ways
    Framework::FsmService& Fsm;       // runs the level's state machine
    const GameBase::CodeTypes& Types; // race scripts and level states by name
    const Engine::Application& App;   // frame time and frame count

    // The registered event senders on Events; null before the game's event wrappers
    // are registered, in which case nothing is sent.
    IActorLogic* ActorEvents() const;
    IBattleUI* BattleUIEvents() const;
    ICommonLogic* CommonEvents() const;

    // The process's own services: what the level manager hands a level it starts,
    // and what a headless level (simulation, benchmark, tests) is built with. The one
    // place the battle's services are looked up.
    static BattleContext Process();
};

} // namespace GameLogic
