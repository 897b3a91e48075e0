#pragma once
// IBattleUI_Event: the event-bus ids of the battle HUD, one per event, interned from
// "IBattleUI_Event.<Field>" when the program starts. Ids are process-local: never store them.

namespace GameLogic {

class IBattleUI_Event {
public:
    static const int LoadCrewAmountChange;
    static const int RacePlanetChanged;
    static const int RacePopulationChanged;
    static const int PlayerShipChanged;
};

} // namespace GameLogic
