/*
 * Forwards battle HUD updates to the event bus, pairing each with its id and passing the values
 * through unchanged.
 */
#include "GameLogic/app/events/IBattleUI_Gen.h"

#include "Framework/event/EventDispatcher.h"
#include "GameLogic/app/events/IBattleUI_Event.h"

namespace GameLogic {

void IBattleUI_Gen::LoadCrewAmountChange(int curVal) { _dispatcher.Send(IBattleUI_Event::LoadCrewAmountChange, curVal); }
// The race comes first and its value second; both are ints, so handlers must keep this order to
// read them correctly.
void IBattleUI_Gen::RacePlanetChanged(int raceID, int curVal) { _dispatcher.Send(IBattleUI_Event::RacePlanetChanged, raceID, curVal); }
void IBattleUI_Gen::RacePopulationChanged(int raceID, int curVal) { _dispatcher.Send(IBattleUI_Event::RacePopulationChanged, raceID, curVal); }
void IBattleUI_Gen::PlayerShipChanged(int curVal) { _dispatcher.Send(IBattleUI_Event::PlayerShipChanged, curVal); }

} // namespace GameLogic
