#pragma once
// FlightRun: one predicted flight that can stop and go on later, so that a computer
// player spreads its predictions over frames. Each step is ShipFlight::Step, counted
// as ShipFlight::Predict counts them, so a finished run lands where and when Predict
// says. Holds a copy of the flight state; the world is lent to every call.
#include "GameLogic/battle/ShipFlight.h"

#include <cstdint>

namespace GameLogic {

struct FlightRun {
    FlightState State;
    float Speed = 0.f;
    float GravityModify = 1.f;
    int Steps = 0;    // steps flown so far
    int MaxSteps = 0; // the flight gives up after this many
    bool Done = false;
    bool Landed = false;
    int32_t LandPlanetUID = ShipFlight::kNoPlanet;

    static FlightRun Start(FlightState start, float speed, float gravityModify,
                           float maxSeconds = ShipFlight::kMaxPredictSeconds);
    // Flies at most `budget` steps; returns how many it flew.
    int Advance(const FlightWorld& world, int budget);
    float Time() const { return static_cast<float>(Steps) * ShipFlight::kStep; }
};

} // namespace GameLogic
