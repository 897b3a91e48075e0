/*
 * Turns event names into integer ids and interface types into their registered senders, both by
 * asking the event bus. The Get specializations share one Lookup, which searches by the
 * interface's full name, so a sender must be registered under exactly that text.
 */
#include "GameLogic/app/events/GameEvent.h"

#include "Framework/event/EventBus.h"
#include "GameLogic/app/events/IActorLogic.h"
#include "GameLogic/app/events/IBattleUI.h"
#include "GameLogic/app/events/ICommonLogic.h"
#include "GameLogic/app/events/ICommonUI.h"
#include "GameLogic/app/events/ILoadingLogic.h"
#include "GameLogic/app/events/ILoginUI.h"

#include <string>

namespace GameLogic {
namespace {
// Every send looks its interface up; build the key string once per interface.
template <class I>
I* Lookup() {
    static const std::string name = GameEvent::InterfaceName<I>();
    // The bus is asked again on every call, so a null received before registration is not
    // remembered.
    return Framework::EventBus::Instance().GetInterface<I>(name);
}
} // namespace

// The *_Event constants call this during static initialization, so nothing on this path may rely
// on a global of another source file.
int GameEvent::Intern(std::string_view name) { return Framework::EventBus::Intern(name); }

// The Get template has no general body, so a new interface needs its own line here or its callers
// fail to link.
template <> IActorLogic* GameEvent::Get<IActorLogic>() { return Lookup<IActorLogic>(); }
template <> ICommonLogic* GameEvent::Get<ICommonLogic>() { return Lookup<ICommonLogic>(); }
template <> ILoadingLogic* GameEvent::Get<ILoadingLogic>() { return Lookup<ILoadingLogic>(); }
template <> IBattleUI* GameEvent::Get<IBattleUI>() { return Lookup<IBattleUI>(); }
template <> ICommonUI* GameEvent::Get<ICommonUI>() { return Lookup<ICommonUI>(); }
template <> ILoginUI* GameEvent::Get<ILoginUI>() { return Lookup<ILoginUI>(); }

} // namespace GameLogic
