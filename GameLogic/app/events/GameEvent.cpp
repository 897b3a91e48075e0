#include "GameLogic/app/events/GameEvent.h"

#include "Framework/event/EventBus.h"
#include "GameLogic/app/events/IActorLogic.h"
#include "GameLogic/app/events/IBattleUI.h"
#include "GameLogic/app/events/ICommonLogic.h"
#include "GameLogic/app/events/ICommonUI.h"
#include "GameLogic/app/events/ILoadingLogic.h"
#include "GameLogic/app/events/ILoginUI.h"

namespace GameLogic {
namespace {
template <class I>
I* Lookup() {
    return Framework::EventBus::Instance().GetInterface<I>(GameEvent::InterfaceName<I>());
}
} // namespace

int GameEvent::Intern(std::string_view name) { return Framework::EventBus::Intern(name); }

template <> IActorLogic* GameEvent::Get<IActorLogic>() { return Lookup<IActorLogic>(); }
template <> ICommonLogic* GameEvent::Get<ICommonLogic>() { return Lookup<ICommonLogic>(); }
template <> ILoadingLogic* GameEvent::Get<ILoadingLogic>() { return Lookup<ILoadingLogic>(); }
template <> IBattleUI* GameEvent::Get<IBattleUI>() { return Lookup<IBattleUI>(); }
template <> ICommonUI* GameEvent::Get<ICommonUI>() { return Lookup<ICommonUI>(); }
template <> ILoginUI* GameEvent::Get<ILoginUI>() { return Lookup<ILoginUI>(); }

} // namespace GameLogic
