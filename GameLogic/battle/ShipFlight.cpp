/*
 * Simulates a ship's flight in steps against a copy of the level's planets. Step picks the nearest
 * planet, lets Steer bend the velocity and heading, moves the ship and reports contact; Predict
 * repeats Step from a launch state until a contact or the time limit. Everything that changes in
 * flight lives in FlightState, so equal inputs give equal paths. That state also remembers a
 * planet the ship overlapped at the start, which keeps it from landing there at once.
 */
#include "GameLogic/battle/ShipFlight.h"

#include "GameLogic/battle/Level.h"
#include "GameLogic/battle/Planet.h"
#include "GameLogic/battle/ShipData.h"

#include <algorithm>
#include <cmath>

namespace GameLogic {

namespace {
constexpr float kPi = 3.14159265358979f;
constexpr float kDegToRad = kPi / 180.f;
float AngleOf(float x, float y) { return std::atan2(y, x) / kDegToRad; }
} // namespace

void FlightWorld::Fill(const Level& level) {
    Planets.clear();
    for (const auto& [uid, planet] : level.PlanetSet().Entries()) {
        const PlanetData& d = planet->Data;
        Planets.push_back({d.UID, {d.Position.x, d.Position.y}, d.Size * d.Radius, d.GravityRange});
    }
    LevelRange = level.LevelRange();
}

FlightWorld FlightWorld::FromLevel(const Level& level) {
    FlightWorld w;
    w.Fill(level);
    return w;
}

float ShipFlight::Depth(const FlightPlanet& p, Vec2 at) {
    const float dx = p.Position.x - at.x, dy = p.Position.y - at.y;
    // For a contact radius of 3, a ship 3.5 from the centre gives 3 + 0.6 - 3.5 = 0.1 and touches;
    // at 4 it gives -0.4 and is apart.
    return p.ContactRadius + kShipContactRadius - std::sqrt(dx * dx + dy * dy);
}

int32_t ShipFlight::Touching(const FlightWorld& world, Vec2 at, int32_t except) {
    // The deepest contact wins when two planets are touched in one step.
    const FlightPlanet* touched = nullptr;
    float deepest = 0.f;
    for (const FlightPlanet& p : world.Planets) {
        if (p.UID == except) continue;
        const float depth = Depth(p, at);
        // The test for no planet yet lets a depth of exactly 0 count as contact, which the
        // comparison with deepest alone would reject.
        if (depth >= 0.f && (!touched || depth > deepest)) {
            touched = &p;
            deepest = depth;
        }
    }
    return touched ? touched->UID : kNoPlanet;
}

// Turns the outward direction into a rotation whose nose points the same way: (0, 1) gives -90 +
// 90 = 0, nose up, and (1, 0) gives -180 + 90 = -90, nose to the right.
float ShipFlight::HeadingOf(Vec2 direction) { return std::atan2(-direction.y, -direction.x) / kDegToRad + 90.f; }

FlightState ShipFlight::LaunchState(Vec2 position, float rotationDegrees, float speed) {
    // Rotation 0 means nose up while angle 0 means along x, hence the quarter turn. At rotation 0
    // and speed 4 the velocity is (0, 2).
    const float angle = rotationDegrees * kDegToRad + kPi / 2.f; // along the nose
    const float v = speed * kLaunchPush;
    return {position, {std::cos(angle) * v, std::sin(angle) * v}, rotationDegrees};
}

FlightState ShipFlight::LaunchState(const ShipData& ship) {
    return LaunchState({ship.Position.x, ship.Position.y}, ship.Rotation.ZDegrees(), ship.Speed);
}

FlightState ShipFlight::AimedLaunchState(const ShipData& ship, Vec2 direction) {
    // As Ship::RotateShip places it, through the same quaternion round trip.
    const Vec2 at{ship.PlanetPosition.x + direction.x * ship.RotateRadius,
                  ship.PlanetPosition.y + direction.y * ship.RotateRadius};
    return LaunchState(at, Quat::FromZDegrees(HeadingOf(direction)).ZDegrees(), ship.Speed);
}

float ShipFlight::DeltaAngle(float a, float b) {
    // The remainder lies between -360 and 360, so one correction is enough: from 350 to 10 it is
    // -340, which becomes 20.
    float d = std::fmod(b - a, 360.f);
    if (d > 180.f) d -= 360.f;
    if (d < -180.f) d += 360.f;
    return d;
}

bool ShipFlight::Steer(FlightState& s, const Gravity& gravity, float speed, float gravityModify, float dt) {
    if (!gravity.hasPlanet) return false;
    const float px = gravity.planetPosition.x - s.Position.x;
    const float py = gravity.planetPosition.y - s.Position.y;
    const float a = AngleOf(px, py);
    // Distance is measured from the origin, so the level's range is a circle around it.
    const bool lost = std::sqrt(s.Position.x * s.Position.x + s.Position.y * s.Position.y) > gravity.levelRange;
    // A ship outside the range skips the three tests below, so the nearest planet pulls it back
    // however far away or behind it is.
    if (!lost) {
        // Inside the level: only a planet in range and ahead of the ship pulls.
        const float v2 = s.Velocity.x * s.Velocity.x + s.Velocity.y * s.Velocity.y;
        // A ship at rest has no direction of travel to compare with the planet's.
        if (v2 < 1e-10f) return false;
        // The range is compared with a squared distance: a value of 100 reaches 10 units.
        if (px * px + py * py > gravity.gravityRange) return false;
        // Planets up to 120 degrees to either side of the course still pull; only those further
        // behind are ignored.
        if (std::fabs(DeltaAngle(AngleOf(s.Velocity.x, s.Velocity.y), a)) > 120.f) return false;
    }
    // Both factors stop at 1, so a long dt cannot carry the blend past its target.
    const float t1 = std::clamp(gravityModify * dt, 0.f, 1.f);
    const float t2 = std::clamp(dt * 0.25f, 0.f, 1.f);
    // The 90 accounts for the nose being the local up axis. With rotation 0 and the planet
    // straight above, the difference is 90 - 90 = 0 and nothing turns; with the planet to the
    // right it is -90, a clockwise turn.
    s.Rotation += (DeltaAngle(s.Rotation, a) - 90.f) * t1;
    const float len = std::sqrt(px * px + py * py);
    const float ux = len > 0.00001f ? px / len : 0.f, uy = len > 0.00001f ? py / len : 0.f;
    // Velocity drifts towards full speed aimed at the planet. At a dt of 1/60 each step closes
    // about 0.4 percent of the difference, whatever gravityModify is.
    s.Velocity.x += (ux * speed - s.Velocity.x) * t2;
    s.Velocity.y += (uy * speed - s.Velocity.y) * t2;
    return true;
}

int32_t ShipFlight::Step(FlightState& s, const FlightWorld& world, float speed, float gravityModify, float dt) {
    // Nearest planet by centre distance; the first of equals wins, as in the level.
    const FlightPlanet* nearest = nullptr;
    float best = 0.f;
    for (const FlightPlanet& p : world.Planets) {
        const float dx = p.Position.x - s.Position.x, dy = p.Position.y - s.Position.y;
        const float d2 = dx * dx + dy * dy;
        if (!nearest || d2 < best) {
            nearest = &p;
            best = d2;
        }
    }
    Gravity g;
    if (nearest) {
        g.hasPlanet = true;
        g.planetPosition = nearest->Position;
        g.gravityRange = nearest->GravityRange;
    }
    g.levelRange = world.LevelRange;
    // Looked up before the move, so it records the planet overlapped at the starting point; later
    // steps skip this.
    if (s.StartedIn == kNotLooked) s.StartedIn = Touching(world, s.Position, kNoPlanet);
    Steer(s, g, speed, gravityModify, dt);
    s.Position.x += s.Velocity.x * dt;
    s.Position.y += s.Velocity.y * dt;
    if (s.StartedIn != kNoPlanet) {
        bool still = false;
        for (const FlightPlanet& p : world.Planets)
            if (p.UID == s.StartedIn) still = Depth(p, s.Position) >= 0.f;
        // Once the ship has left that planet, or the planet is no longer in the world, the
        // exemption ends and it can be landed on again.
        if (!still) s.StartedIn = kNoPlanet;
    }
    return Touching(world, s.Position, s.StartedIn);
}

FlightPrediction ShipFlight::Predict(const FlightWorld& world, FlightState start, float speed, float gravityModify,
                                     float maxSeconds) {
    FlightPrediction out;
    // The default 20 seconds make 1200 steps. A limit of zero or less makes none, giving a
    // prediction that stays at the start with a time of 0.
    const int steps = std::max(0, static_cast<int>(std::ceil(maxSeconds / kStep)));
    // Room for the start, one point every third step and the end: 1200 steps reserve 402.
    out.Points.reserve(static_cast<size_t>(steps) / kPointEvery + 2);
    out.Points.push_back(start.Position);
    FlightState s = start;
    int i = 0;
    for (; i < steps; ++i) {
        const int32_t landed = Step(s, world, speed, gravityModify, kStep);
        if (landed != kNoPlanet) {
            out.Landed = true;
            out.LandPlanetUID = landed;
            // The break skips the loop's own increment, so the landing step is counted here; a
            // landing in the first step takes 1/60 second.
            ++i;
            break;
        }
        if ((i + 1) % kPointEvery == 0) out.Points.push_back(s.Position);
    }
    out.Points.push_back(s.Position);
    out.Time = static_cast<float>(i) * kStep;
    return out;
}

FlightPrediction ShipFlight::Predict(const Level& level, const ShipData& ship, float maxSeconds) {
    FlightPrediction out = Predict(FlightWorld::FromLevel(level), LaunchState(ship), ship.Speed, ship.GravityModify,
                                   maxSeconds);
    // The simulation works on copies that carry only UIDs, so the planet pointer is looked up in
    // the level afterwards.
    out.LandPlanet = out.Landed ? level.PlanetSet().Find(out.LandPlanetUID) : nullptr;
    return out;
}

FlightPrediction ShipFlight::Predict(const Level& level, const ShipData& ship, Vec2 direction, float maxSeconds) {
    // Direction must have unit length, as it sets both the assumed launch position and the
    // heading.
    FlightPrediction out = Predict(FlightWorld::FromLevel(level), AimedLaunchState(ship, direction), ship.Speed,
                                   ship.GravityModify, maxSeconds);
    out.LandPlanet = out.Landed ? level.PlanetSet().Find(out.LandPlanetUID) : nullptr;
    return out;
}

} // namespace GameLogic
