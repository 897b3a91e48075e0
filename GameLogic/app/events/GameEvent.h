#pragma once
// GameEvent: the game's door to the event bus for ids and senders.
//   Intern(name)   the bus id of an event name ("IActorLogic_Event.ShipLaunch");
//                  the same name always gives the same id.
//   Get<I>()       the registered sender of interface I (any interface of Events.list:
//                  IActorLogic, ICommonLogic, ...); null until
//                  EventInterfaceHelper::Init() has run (GameApp.Entrance does it).
//
//   if (auto* e = GameEvent::Get<IActorLogic>()) e->ShipLaunch(ship.UID);
//
// Listeners subscribe on the bus directly with the ids of the *_Event classes and
// a handler whose parameters match one payload shape.
#include <string_view>

#include "GameLogic/app/events/EventInterfaces.h"

namespace Framework {
class EventBus;
}

namespace GameLogic {

// The macros' I names a type, which cannot stand in parentheses.
// NOLINTBEGIN(bugprone-macro-parentheses)
#define GAMELOGIC_DECLARE(I, group) class I;
GAMELOGIC_EVENT_INTERFACES(GAMELOGIC_DECLARE)
#undef GAMELOGIC_DECLARE
// NOLINTEND(bugprone-macro-parentheses)

class GameEvent {
public:
    static int Intern(std::string_view name);

    template <class I>
    static I* Get();
    // The same on a given bus (a level started on its own services).
    template <class I>
    static I* Get(Framework::EventBus& bus);

    // Full name an interface's sender is registered under ("GameLogic.IActorLogic").
    template <class I>
    static const char* InterfaceName();
};

// The sender lookup of every listed interface, registered under "GameLogic.<Interface>".
// NOLINTBEGIN(bugprone-macro-parentheses)
#define GAMELOGIC_LOOKUP(I, group)                     \
    template <>                                        \
    I* GameEvent::Get<I>();                            \
    template <>                                        \
    I* GameEvent::Get<I>(Framework::EventBus & bus);   \
    template <>                                        \
    inline const char* GameEvent::InterfaceName<I>() { \
        return "GameLogic." #I;                        \
    }
// NOLINTEND(bugprone-macro-parentheses)
GAMELOGIC_EVENT_INTERFACES(GAMELOGIC_LOOKUP)
#undef GAMELOGIC_LOOKUP

} // namespace GameLogic
