#pragma once
// TapAim: the launch direction for a tap on a planet. Searches the directions around
// the straight line to the planet for one whose predicted flight (ShipFlight, the code
// the flying ship and the aim preview use) lands there, and takes the middle of the
// band of directions that do, so a small difference in the flight still lands.
// Stateless; reads the level's planets and the ship as they are.
#include "GameLogic/battle/BattleVector.h"
#include "GameLogic/battle/ShipFlight.h"

namespace GameLogic {

class Level;
class Planet;
struct ShipData;

struct TapAimResult {
    bool Reachable = false;
    Vec2 Direction;              // unit vector; meaningful when Reachable
    FlightPrediction Prediction; // the flight along Direction
};

class TapAim {
public:
    static constexpr float kCoarseStepDegrees = 2.f; // the search around the straight line
    static constexpr float kFineStepDegrees = 0.25f; // the band's edges
    static constexpr float kMaxBandDegrees = 20.f;   // a band is not followed past this

    static TapAimResult Find(const Level& level, const ShipData& ship, const Planet& target);
};

} // namespace GameLogic
