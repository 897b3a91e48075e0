#pragma once
// ShipFlightAim: a flight judged by the ship's own flight function (the one the
// flying ship steps), so the planets' pull is counted and the prediction is where the
// ship lands while the planets stay as they are. Keeps a copy of the planets it reads.
#include "GameLogic/battle/ShipFlight.h"
#include "GameLogic/sim/IFlightAim.h"

namespace GameLogic {

class ShipFlightAim final : public IFlightAim {
public:
    const Planet* PredictLanding(const Level& level, const Planet& from, Vec2 direction,
                                 const FlightShip& ship) const override;

private:
    mutable FlightWorld m_World;
};

} // namespace GameLogic
