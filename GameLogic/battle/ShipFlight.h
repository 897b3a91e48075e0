#pragma once
// ShipFlight: the flight of a launched ship as plain logic, in fixed steps. The
// ship's view flies with Step every fixed step, and the aim preview, the computer
// players and the simulations predict with Predict, so a prediction made with the
// planets as they are is where the ship lands. Owns nothing; FlightWorld is a copy
// of what the flight reads from the level (planet centres, contact radii, gravity).
#include "GameLogic/battle/BattleVector.h"

#include <cstdint>
#include <vector>

namespace GameLogic {

class Level;
class Planet;
struct ShipData;

struct FlightPlanet {
    int32_t UID = 0;
    Vec2 Position;
    float ContactRadius = 0.f; // planet Size x Radius: the ship lands when its circle touches this one
    float GravityRange = 0.f;  // compared with the squared distance
};

struct FlightWorld {
    std::vector<FlightPlanet> Planets; // in the level's planet order (the first of equals is nearest)
    float LevelRange = 0.f;

    // Refills this world from the level's planets (keeps the vector's storage).
    void Fill(const Level& level);
    static FlightWorld FromLevel(const Level& level);
};

struct FlightState {
    Vec2 Position;
    Vec2 Velocity;
    float Rotation = 0.f; // degrees about z; the nose is the local up axis
    // A planet the ship stood in at launch: not landed on until the ship has left it
    // (-2: not looked at yet, the first step does; -1: none).
    int32_t StartedIn = -2;
};

struct FlightPrediction {
    std::vector<Vec2> Points;     // the path from the launch point, one point every few steps, ending where it stops
    bool Landed = false;          // the ship lands within the predicted time
    int32_t LandPlanetUID = -1;   // the planet it lands on (UIDs start at 0; -1 when it does not land)
    Planet* LandPlanet = nullptr; // the level's planet of that UID (only from the Level forms of Predict)
    float Time = 0.f;             // seconds of flight until the landing (or the end of the prediction)
    bool Lands() const { return Landed; }
};

class ShipFlight {
public:
    static constexpr float kStep = 1.f / 60.f; // the flight's fixed step (the physics step)
    static constexpr float kLaunchPush = 0.5f; // launch speed = Speed x this: Speed x 30 pushed for one step on mass 1
    static constexpr float kShipContactRadius = 0.6f; // the ship view's collider radius
    static constexpr float kMaxPredictSeconds = 20.f;
    static constexpr int kPointEvery = 3;    // steps between two path points
    static constexpr int32_t kNoPlanet = -1; // UIDs start at 0

    // The state at launch of a ship that stands at position with the given heading.
    static FlightState LaunchState(Vec2 position, float rotationDegrees, float speed);
    // The state at launch of this ship as it is aimed now (Position, Rotation, Speed).
    static FlightState LaunchState(const ShipData& ship);
    // The state at launch of this ship if it were aimed along direction (unit 2D vector).
    static FlightState AimedLaunchState(const ShipData& ship, Vec2 direction);

    // One fixed step of dt: steering by the nearest planet, then the move, then the
    // contact test. Returns the UID of the planet the ship touched, or kNoPlanet.
    static int32_t Step(FlightState& state, const FlightWorld& world, float speed, float gravityModify, float dt = kStep);

    // Flies from start until a landing or maxSeconds, in the steps of Step.
    static FlightPrediction Predict(const FlightWorld& world, FlightState start, float speed, float gravityModify,
                                    float maxSeconds = kMaxPredictSeconds);
    // The flight of this ship from its current aim, against the level's planets.
    static FlightPrediction Predict(const Level& level, const ShipData& ship, float maxSeconds = kMaxPredictSeconds);
    // The flight of this ship if it were aimed along direction (the ship is not touched).
    static FlightPrediction Predict(const Level& level, const ShipData& ship, Vec2 direction,
                                    float maxSeconds = kMaxPredictSeconds);

    // The steering of one step, alone (true when a planet steered the ship).
    struct Gravity {
        bool hasPlanet = false; // the nearest planet exists
        Vec2 planetPosition;
        float gravityRange = 0.f; // compared with the squared distance
        float levelRange = 0.f;
    };
    static bool Steer(FlightState& state, const Gravity& gravity, float speed, float gravityModify, float dt);
    // Signed difference b - a wrapped to [-180, 180] degrees.
    static float DeltaAngle(float a, float b);
    // The heading (degrees about z) of a ship aimed along direction.
    static float HeadingOf(Vec2 direction);
    // How far the ship's circle at `at` reaches into the planet's (negative: apart).
    static float Depth(const FlightPlanet& planet, Vec2 at);
    // The planet the ship's circle at `at` touches deepest, other than `except`.
    static int32_t Touching(const FlightWorld& world, Vec2 at, int32_t except);
    static constexpr int32_t kNotLooked = -2;
};

} // namespace GameLogic
