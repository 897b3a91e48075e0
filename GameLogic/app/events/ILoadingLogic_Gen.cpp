/*
 * Forwards the end of loading to the event bus as an id without payload, so handlers take no
 * parameters.
 */
#include "GameLogic/app/events/ILoadingLogic_Gen.h"

#include "Framework/event/EventDispatcher.h"
#include "GameLogic/app/events/ILoadingLogic_Event.h"

namespace GameLogic {

void ILoadingLogic_Gen::LoadingComplete() { _dispatcher.Send(ILoadingLogic_Event::LoadingComplete); }

} // namespace GameLogic
