#pragma once
// The registered event senders the battle sends through; null before the game's
// event wrappers are registered, in which case nothing is sent.
#include "GameLogic/app/events/GameEvent.h"
#include "GameLogic/app/events/IActorLogic.h"
#include "GameLogic/app/events/IBattleUI.h"
#include "GameLogic/app/events/ICommonLogic.h"

namespace GameLogic {

// Looked up on every send (a wrapper may be registered again after the bus is
// cleared), by a name kept in a static string: these run many times per frame
// and must not build the name each time.
IActorLogic* ActorEvents();
IBattleUI* BattleUIEvents();
ICommonLogic* CommonEvents();

} // namespace GameLogic
