#pragma once
// IBattleUI_Gen: the IBattleUI sender registered on the event bus (ui group).
// Every method sends its event id with exactly its arguments, in order, through
// the bus's dispatcher (not owned) and does nothing else.
#include "GameLogic/app/events/IBattleUI.h"

namespace Framework {
class EventDispatcher;
}

namespace GameLogic {

class IBattleUI_Gen final : public IBattleUI {
public:
    explicit IBattleUI_Gen(Framework::EventDispatcher& dispatcher) : _dispatcher(dispatcher) {}

    void LoadCrewAmountChange(int curVal) override;
    void RacePlanetChanged(int raceID, int curVal) override;
    void RacePopulationChanged(int raceID, int curVal) override;
    void PlayerShipChanged(int curVal) override;

private:
    Framework::EventDispatcher& _dispatcher;
};

} // namespace GameLogic
