#include "GameLogic/battle/BattleSenders.h"

#include "Framework/event/EventBus.h"

#include <string>

namespace GameLogic {
namespace {
Framework::EventBus& ProcessBus() { return Framework::EventBus::Instance(); }

template <class I>
I* Lookup(Framework::EventBus& bus) {
    static const std::string name = GameEvent::InterfaceName<I>();
    return bus.GetInterface<I>(name);
}
} // namespace

IActorLogic* ActorEvents(Framework::EventBus& bus) { return Lookup<IActorLogic>(bus); }
IBattleUI* BattleUIEvents(Framework::EventBus& bus) { return Lookup<IBattleUI>(bus); }
ICommonLogic* CommonEvents(Framework::EventBus& bus) { return Lookup<ICommonLogic>(bus); }

IActorLogic* ActorEvents() { return ActorEvents(ProcessBus()); }
IBattleUI* BattleUIEvents() { return BattleUIEvents(ProcessBus()); }
ICommonLogic* CommonEvents() { return CommonEvents(ProcessBus()); }

} // namespace GameLogic
