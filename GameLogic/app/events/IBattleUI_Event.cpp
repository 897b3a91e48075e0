/*
 * Interns the battle HUD event names into bus ids during static initialization, before the senders
 * use them in normal play.
 */
#include "GameLogic/app/events/IBattleUI_Event.h"

#include "GameLogic/app/events/GameEvent.h"

namespace GameLogic {

// Changing this text alone gives a different name to intern, so any code that interns the old text
// itself would stop matching.
const int IBattleUI_Event::LoadCrewAmountChange = GameEvent::Intern("IBattleUI_Event.LoadCrewAmountChange");
const int IBattleUI_Event::RacePlanetChanged = GameEvent::Intern("IBattleUI_Event.RacePlanetChanged");
const int IBattleUI_Event::RacePopulationChanged = GameEvent::Intern("IBattleUI_Event.RacePopulationChanged");
const int IBattleUI_Event::PlayerShipChanged = GameEvent::Intern("IBattleUI_Event.PlayerShipChanged");

} // namespace GameLogic
