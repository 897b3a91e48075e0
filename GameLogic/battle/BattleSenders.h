#pragma once
// The registered event senders the battle sends through; null before the game's
// event wrappers are registered, in which case nothing is sent.
#include "GameLogic/app/events/GameEvent.h"
#include "GameLogic/app/events/IActorLogic.h"
#include "GameLogic/app/events/IBattleUI.h"
#include "GameLogic/app/events/ICommonLogic.h"

namespace GameLogic {

inline IActorLogic* ActorEvents() { return GameEvent::Get<IActorLogic>(); }
inline IBattleUI* BattleUIEvents() { return GameEvent::Get<IBattleUI>(); }
inline ICommonLogic* CommonEvents() { return GameEvent::Get<ICommonLogic>(); }

} // namespace GameLogic
