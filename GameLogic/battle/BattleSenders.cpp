/*
 * Fetches event senders from the bus by interface name; each interface type caches its own name,
 * never the pointer, so callers must test every result for null.
 */
#include "GameLogic/battle/BattleSenders.h"

#include "Framework/event/EventBus.h"

#include <string>

namespace GameLogic {
namespace {
template <class I>
I* Lookup() {
    static const std::string name = GameEvent::InterfaceName<I>();
    return Framework::EventBus::Instance().GetInterface<I>(name);
}
} // namespace

IActorLogic* ActorEvents() { return Lookup<IActorLogic>(); }
IBattleUI* BattleUIEvents() { return Lookup<IBattleUI>(); }
ICommonLogic* CommonEvents() { return Lookup<ICommonLogic>(); }

} // namespace GameLogic
