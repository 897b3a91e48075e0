#include "GameLogic/battle/TapAim.h"

#include "GameLogic/battle/Level.h"
#include "GameLogic/battle/Planet.h"
#include "GameLogic/battle/ShipData.h"

#include <cmath>

namespace GameLogic {

namespace {
constexpr float kDegToRad = 3.14159265358979f / 180.f;
Vec2 Along(float degrees) { return {std::cos(degrees * kDegToRad), std::sin(degrees * kDegToRad)}; }
} // namespace

TapAimResult TapAim::Find(const Level& level, const ShipData& ship, const Planet& target) {
    TapAimResult out;
    const float dx = target.Data.Position.x - ship.PlanetPosition.x, dy = target.Data.Position.y - ship.PlanetPosition.y;
    if (dx * dx + dy * dy < 1e-8f) return out;
    const float straight = std::atan2(dy, dx) / kDegToRad;
    const int32_t uid = target.Data.UID;
    auto lands = [&](float degrees) {
        const FlightPrediction p = ShipFlight::Predict(level, ship, Along(degrees));
        return p.Lands() && p.LandPlanetUID == uid;
    };
    // Nearest the straight line first: the first hit is the least bent flight.
    float hit = 0.f;
    bool found = false;
    const int steps = static_cast<int>(180.f / kCoarseStepDegrees);
    for (int k = 0; k <= steps && !found; ++k)
        for (int side : {1, -1}) {
            if (k == 0 && side < 0) continue;
            const float a = straight + static_cast<float>(side * k) * kCoarseStepDegrees;
            if (lands(a)) {
                hit = a;
                found = true;
                break;
            }
        }
    if (!found) return out;
    // The band of landing directions around the hit; its middle has the most margin.
    float lo = hit, hi = hit;
    while (hi - hit < kMaxBandDegrees && lands(hi + kFineStepDegrees)) hi += kFineStepDegrees;
    while (hit - lo < kMaxBandDegrees && lands(lo - kFineStepDegrees)) lo -= kFineStepDegrees;
    float best = 0.5f * (lo + hi);
    if (!lands(best)) best = hit; // a band with a gap in it: the hit itself is sure
    out.Reachable = true;
    out.Direction = Along(best);
    out.Prediction = ShipFlight::Predict(level, ship, out.Direction);
    return out;
}

} // namespace GameLogic
