#pragma once
// IBattleUI: what the battle tells its HUD (crew drag, planets, population, ships).

namespace GameLogic {

class IBattleUI {
public:
    virtual ~IBattleUI() = default;
    virtual void LoadCrewAmountChange(int curVal) = 0;
    virtual void RacePlanetChanged(int raceID, int curVal) = 0;
    virtual void RacePopulationChanged(int raceID, int curVal) = 0;
    virtual void PlayerShipChanged(int curVal) = 0;
};

} // namespace GameLogic
