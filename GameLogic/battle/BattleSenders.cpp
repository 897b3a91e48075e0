/*
 * Fetches the battle's event senders by interface type, from the given bus or from GameEvent's
 * default one. No pointer is cached here, so callers test each result for null.
 */
#include "GameLogic/battle/BattleSenders.h"

#include "GameLogic/app/events/GameEvent.h"

namespace GameLogic {

IActorLogic* ActorEvents(Framework::EventBus& bus) { return GameEvent::Get<IActorLogic>(bus); }
IBattleUI* BattleUIEvents(Framework::EventBus& bus) { return GameEvent::Get<IBattleUI>(bus); }
ICommonLogic* CommonEvents(Framework::EventBus& bus) { return GameEvent::Get<ICommonLogic>(bus); }

IActorLogic* ActorEvents() { return GameEvent::Get<IActorLogic>(); }
IBattleUI* BattleUIEvents() { return GameEvent::Get<IBattleUI>(); }
ICommonLogic* CommonEvents() { return GameEvent::Get<ICommonLogic>(); }

} // namespace GameLogic
