/*
 * Flies a predicted flight in slices: Start sets the step limit, and Advance continues from the
 * stored state until landing, limit or budget ends it.
 */
#include "GameLogic/battle/ai/FlightRun.h"

#include <algorithm>
#include <cmath>

namespace GameLogic {

FlightRun FlightRun::Start(FlightState start, float speed, float gravityModify, float maxSeconds) {
    FlightRun r;
    r.State = start;
    r.Speed = speed;
    r.GravityModify = gravityModify;
    // Rounded up, so a partial last step is flown; zero or negative time gives a finished run.
    r.MaxSteps = std::max(0, static_cast<int>(std::ceil(maxSeconds / ShipFlight::kStep)));
    r.Done = r.MaxSteps == 0;
    return r;
}

int FlightRun::Advance(const FlightWorld& world, int budget) {
    int used = 0;
    while (!Done && used < budget) {
        const int32_t landed = ShipFlight::Step(State, world, Speed, GravityModify, ShipFlight::kStep);
        ++Steps;
        ++used;
        // Tested before the limit, so landing on the last step counts.
        if (landed != ShipFlight::kNoPlanet) {
            Done = true;
            Landed = true;
            LandPlanetUID = landed;
        } else if (Steps >= MaxSteps) {
            Done = true;
        }
    }
    return used;
}

} // namespace GameLogic
