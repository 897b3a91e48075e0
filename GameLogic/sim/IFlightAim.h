#pragma once
// IFlightAim: where a ship would land. A sim strategy asks it before it launches, as
// a player judges a flight by eye; the answer is the planet the ship would touch
// first, or null when it would touch none.
#include "GameLogic/battle/BattleVector.h"

namespace GameLogic {

class Level;
class Planet;

struct FlightShip {
    float Speed = 10.f;        // MoveSpeed of the ship (science included)
    float GravityModify = 1.f; // weight of the planets' steering
    float LaunchRadius = 3.f;  // distance from the planet's centre at which it starts
};

class IFlightAim {
public:
    virtual ~IFlightAim() = default;
    virtual const Planet* PredictLanding(const Level& level, const Planet& from, Vec2 direction,
                                         const FlightShip& ship) const = 0;
};

} // namespace GameLogic
