#include "GameLogic/battle/BattleSenders.h"

namespace GameLogic {

IActorLogic* ActorEvents() { return GameEvent::Get<IActorLogic>(); }
IBattleUI* BattleUIEvents() { return GameEvent::Get<IBattleUI>(); }
ICommonLogic* CommonEvents() { return GameEvent::Get<ICommonLogic>(); }

} // namespace GameLogic
