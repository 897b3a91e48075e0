/*
 * Treats each planet other than the source as a circle, solves where the launch ray enters it, and
 * returns the one entered first, or null when the ray meets none.
 */
#include "GameLogic/sim/StraightFlightAim.h"

#include "GameLogic/battle/Level.h"
#include "GameLogic/battle/Planet.h"

#include <cmath>
#include <limits>

namespace GameLogic {

namespace {
constexpr float kShipRadius = 0.6f; // the ship view's collider
}

const Planet* StraightFlightAim::PredictLanding(const Level& level, const Planet& from, Vec2 direction,
                                                const FlightShip& ship) const {
    const float len = std::sqrt(direction.x * direction.x + direction.y * direction.y);
    // A near-zero direction cannot be normalised; it gives null, the same answer as a miss.
    if (len < 1e-6f) return nullptr;
    const float dx = direction.x / len, dy = direction.y / len;
    const float sx = from.Data.Position.x + dx * ship.LaunchRadius;
    const float sy = from.Data.Position.y + dy * ship.LaunchRadius;
    const Planet* best = nullptr;
    float bestT = std::numeric_limits<float>::max();
    for (const auto& [uid, planet] : level.PlanetSet().Entries()) {
        if (planet.get() == &from) continue;
        // Growing the circle by the ship's radius lets the ship be treated as a point.
        const float r = planet->Data.Size * planet->Data.Radius + kShipRadius;
        const float px = planet->Data.Position.x - sx, py = planet->Data.Position.y - sy;
        const float along = px * dx + py * dy;
        // Centres behind or level with the launch point are skipped.
        if (along <= 0.f) continue;
        const float off2 = px * px + py * py - along * along;
        if (off2 > r * r) continue;
        // With the centre 10 ahead and 3 aside and r 5, off2 is 9 and entry is at 10 - 4 = 6.
        const float t = along - std::sqrt(r * r - off2);
        if (t < bestT) {
            bestT = t;
            best = planet.get();
        }
    }
    return best;
}

} // namespace GameLogic
