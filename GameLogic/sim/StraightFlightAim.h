#pragma once
// StraightFlightAim: a flight judged as a straight line from the launch point: the
// first planet whose body the line crosses. Ignores the planets' pull, so it is right
// for short hops and wrong where a flight passes a planet in range.
#include "GameLogic/sim/IFlightAim.h"

namespace GameLogic {

class StraightFlightAim final : public IFlightAim {
public:
    const Planet* PredictLanding(const Level& level, const Planet& from, Vec2 direction,
                                 const FlightShip& ship) const override;
};

} // namespace GameLogic
