#include "GameLogic/sim/ShipFlightAim.h"

#include "GameLogic/battle/Level.h"
#include "GameLogic/battle/Planet.h"

#include <cmath>

namespace GameLogic {

const Planet* ShipFlightAim::PredictLanding(const Level& level, const Planet& from, Vec2 direction,
                                            const FlightShip& ship) const {
    const float len = std::sqrt(direction.x * direction.x + direction.y * direction.y);
    if (len < 1e-6f) return nullptr;
    const Vec2 d{direction.x / len, direction.y / len};
    m_World.Fill(level);
    // Where the ship stands on its aiming circle, nose along the direction.
    const Vec2 at{from.Data.Position.x + d.x * ship.LaunchRadius, from.Data.Position.y + d.y * ship.LaunchRadius};
    // The heading goes through the ship's stored rotation, as a real launch reads it.
    const FlightState start = ShipFlight::LaunchState(at, Quat::FromZDegrees(ShipFlight::HeadingOf(d)).ZDegrees(),
                                                      ship.Speed);
    const FlightPrediction p = ShipFlight::Predict(m_World, start, ship.Speed, ship.GravityModify);
    return p.Lands() ? level.PlanetSet().Find(p.LandPlanetUID) : nullptr;
}

} // namespace GameLogic
