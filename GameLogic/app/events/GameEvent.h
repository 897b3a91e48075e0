#pragma once
// GameEvent: the game's door to the event bus for ids and senders.
//   Intern(name)   the bus id of an event name ("IActorLogic_Event.ShipLaunch");
//                  the same name always gives the same id.
//   Get<I>()       the registered sender of interface I (IActorLogic, ICommonLogic,
//                  ILoadingLogic, IBattleUI, ICommonUI, ILoginUI); null until
//                  EventInterfaceHelper::Init() has run (GameApp.Entrance does it).
//
//   if (auto* e = GameEvent::Get<IActorLogic>()) e->ShipLaunch(ship.UID);
//
// Listeners subscribe on the bus directly with the ids of the *_Event classes and
// a handler whose parameters match one payload shape.
#include <string_view>

namespace GameLogic {

class IActorLogic;
class ICommonLogic;
class ILoadingLogic;
class IBattleUI;
class ICommonUI;
class ILoginUI;

class GameEvent {
public:
    static int Intern(std::string_view name);

    template <class I>
    static I* Get();

    // Full name an interface's sender is registered under ("GameLogic.IActorLogic").
    template <class I>
    static const char* InterfaceName();
};

template <> IActorLogic* GameEvent::Get<IActorLogic>();
template <> ICommonLogic* GameEvent::Get<ICommonLogic>();
template <> ILoadingLogic* GameEvent::Get<ILoadingLogic>();
template <> IBattleUI* GameEvent::Get<IBattleUI>();
template <> ICommonUI* GameEvent::Get<ICommonUI>();
template <> ILoginUI* GameEvent::Get<ILoginUI>();

template <> inline const char* GameEvent::InterfaceName<IActorLogic>() { return "GameLogic.IActorLogic"; }
template <> inline const char* GameEvent::InterfaceName<ICommonLogic>() { return "GameLogic.ICommonLogic"; }
template <> inline const char* GameEvent::InterfaceName<ILoadingLogic>() { return "GameLogic.ILoadingLogic"; }
template <> inline const char* GameEvent::InterfaceName<IBattleUI>() { return "GameLogic.IBattleUI"; }
template <> inline const char* GameEvent::InterfaceName<ICommonUI>() { return "GameLogic.ICommonUI"; }
template <> inline const char* GameEvent::InterfaceName<ILoginUI>() { return "GameLogic.ILoginUI"; }

} // namespace GameLogic
