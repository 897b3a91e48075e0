#pragma once
// The registered event senders on an event bus; null before the game's event
// wrappers are registered, in which case nothing is sent. The battle sends through
// its context (BattleContext::ActorEvents, ...); the views through the process's bus.
#include "GameLogic/app/events/GameEvent.h"
#include "GameLogic/app/events/IActorLogic.h"
#include "GameLogic/app/events/IBattleUI.h"
#include "GameLogic/app/events/ICommonLogic.h"

namespace Framework {
class EventBus;
}

namespace GameLogic {

// Looked up on every send (a wrapper may be registered again after the bus is
// cleared), by a name kept in a static string: these run many times per frame
// and must not build the name each time.
IActorLogic* ActorEvents(Framework::EventBus& bus);
IBattleUI* BattleUIEvents(Framework::EventBus& bus);
ICommonLogic* CommonEvents(Framework::EventBus& bus);

// The same on the process's event bus.
IActorLogic* ActorEvents();
IBattleUI* BattleUIEvents();
ICommonLogic* CommonEvents();

} // namespace GameLogic
