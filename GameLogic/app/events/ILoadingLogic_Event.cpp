/*
 * Interns the loading-complete event name into its bus id during static initialization.
 */
#include "GameLogic/app/events/ILoadingLogic_Event.h"

#include "GameLogic/app/events/GameEvent.h"

namespace GameLogic {

const int ILoadingLogic_Event::LoadingComplete = GameEvent::Intern("ILoadingLogic_Event.LoadingComplete");

} // namespace GameLogic
