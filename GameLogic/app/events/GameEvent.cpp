#include "GameLogic/app/events/GameEvent.h"

#include "Framework/event/EventBus.h"
#include "GameLogic/app/events/EventSenders.h"

#include <string>

namespace GameLogic {
namespace {
// Every send looks its interface up; build the key string once per interface.
template <class I>
I* Lookup(Framework::EventBus& bus) {
    static const std::string name = GameEvent::InterfaceName<I>();
    return bus.GetInterface<I>(name);
}
} // namespace

int GameEvent::Intern(std::string_view name) { return Framework::EventBus::Intern(name); }

// I names a type, which cannot stand in parentheses.
// NOLINTBEGIN(bugprone-macro-parentheses)
#define GAMELOGIC_LOOKUP(I, group)                         \
    template <>                                            \
    I* GameEvent::Get<I>() {                               \
        return Lookup<I>(Framework::EventBus::Instance()); \
    }                                                      \
    template <>                                            \
    I* GameEvent::Get<I>(Framework::EventBus & bus) {      \
        return Lookup<I>(bus);                             \
    }
// NOLINTEND(bugprone-macro-parentheses)
GAMELOGIC_EVENT_INTERFACES(GAMELOGIC_LOOKUP)
#undef GAMELOGIC_LOOKUP

} // namespace GameLogic
