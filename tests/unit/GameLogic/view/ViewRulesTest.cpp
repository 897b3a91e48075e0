// The views' own rules, checked alone: crew count from the drag, flight steering,
// the star-field tiling.
#include "Engine/scene/GameObject.h"
#include "GameLogic/battle/CrewDrag.h"
#include "GameLogic/view/EntityShip.h"
#include "GameLogic/view/LevelMapBGRandom.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using namespace GameLogic;

namespace {

struct CrewCase {
    float pixels, density;
    int population, count;
};

TEST(CrewCount, FromTheDragsLengthOnScreen) {
    const float dead = CrewDrag::kDeadPixels, range = CrewDrag::kRangePixels, all = CrewDrag::AllMarkPixels();
    const CrewCase cases[] = {
        {0.f, 1.f, 20, -1},                         // on the centre
        {dead, 1.f, 20, -1},                        // the dead zone's edge: still none
        {dead + 0.5f, 1.f, 20, 1},                  // just out: one being
        {dead + range * 0.5f, 1.f, 20, 10},         // half the range
        {dead + range, 1.f, 20, 19},                // the range's end: all but one
        {all - 0.5f, 1.f, 20, 19},                  // short of the "all" mark
        {all, 1.f, 20, 20},                         // past it: the whole planet
        {900.f, 1.f, 20, 20},                       // far out: never more than the population
        {(dead + range * 0.5f) * 2.f, 2.f, 20, 10}, // a denser screen: twice the pixels, the same crew
        {dead + range, 1.f, 1, 0},                  // one being: only past the mark
        {all, 1.f, 1, 1},
        {dead + 10.f, 1.f, 0, 0}, // no population: no division by zero
    };
    for (const CrewCase& c : cases) {
        float share = -1.f;
        EXPECT_EQ(CrewDrag::CountFromScreen(c.pixels, c.density, c.population, &share), c.count)
            << c.pixels << " px, density " << c.density << ", population " << c.population;
        EXPECT_NEAR(share, c.population > 0 ? std::max(0, c.count) / float(c.population) : 0.f, 1e-5f);
    }
    // A finger can control it: one being to all over at least 150 reference pixels, and
    // no step of a planet of 20 shorter than 8 pixels.
    EXPECT_GE(CrewDrag::DragForCount(20, 1.f, 20) - CrewDrag::DragForCount(1, 1.f, 20), 150.f);
    for (int n = 1; n < 20; ++n) {
        const float at = CrewDrag::DragForCount(n, 1.f, 20);
        EXPECT_EQ(CrewDrag::CountFromScreen(at, 1.f, 20), n) << n;
        EXPECT_GE(CrewDrag::DragForCount(n + 1, 1.f, 20) - at, 8.f) << n;
    }
    EXPECT_FLOAT_EQ(CrewDrag::Density(540.f, 960.f), 1.f);
    EXPECT_FLOAT_EQ(CrewDrag::Density(1080.f, 2400.f), 2.f);
    EXPECT_FLOAT_EQ(CrewDrag::Density(1920.f, 1080.f), 2.f);
}

// A ship at the origin heading along +x at speed 10, a planet 10 units away at the given angle.
struct SteerCase {
    float planetAngle; // degrees from the velocity
    bool steered;
};

FlightState FlightAlongX() { return {{0.f, 0.f}, {10.f, 0.f}, -90.f}; }

ShipFlight::Gravity PlanetAt(float degrees, float distance = 10.f, float range = 150.f) {
    const float r = degrees * 3.14159265f / 180.f;
    return {true, {std::cos(r) * distance, std::sin(r) * distance}, range, 55.f};
}

TEST(FlightSteering, PlanetsMoreThan120DegreesBehindDoNotPull) {
    const SteerCase cases[] = {{0.f, true},    {90.f, true},    {-119.f, true}, {119.f, true},
                               {121.f, false}, {-121.f, false}, {180.f, false}};
    for (const SteerCase& c : cases) {
        FlightState f = FlightAlongX();
        EXPECT_EQ(ShipFlight::Steer(f, PlanetAt(c.planetAngle), 10.f, 1.f, 1.f / 60.f), c.steered)
            << "planet at " << c.planetAngle << " degrees";
        if (!c.steered) { EXPECT_EQ(f.Velocity.x, 10.f); }
    }
}

TEST(FlightSteering, GravityRangeIsComparedWithTheSquaredDistance) {
    FlightState f = FlightAlongX();
    EXPECT_TRUE(ShipFlight::Steer(f, PlanetAt(30.f, 10.f, 100.f), 10.f, 1.f, 1.f / 60.f)) << "100 <= 100";
    f = FlightAlongX();
    EXPECT_FALSE(ShipFlight::Steer(f, PlanetAt(30.f, 10.f, 99.f), 10.f, 1.f, 1.f / 60.f));
    f = FlightAlongX();
    f.Velocity = {0.f, 0.f};
    EXPECT_FALSE(ShipFlight::Steer(f, PlanetAt(30.f), 10.f, 1.f, 1.f / 60.f)) << "a ship at rest is not pulled";
}

TEST(FlightSteering, BeyondTheLevelRangeTurnsBackAtAnyAngle) {
    // 60 units out (range 55), flying straight away from the only planet, far out of its gravity.
    FlightState f{{60.f, 0.f}, {10.f, 0.f}, -90.f};
    const ShipFlight::Gravity g{true, {0.f, 0.f}, 1.f, 55.f};
    for (int frame = 0; frame < 60 * 20; ++frame) {
        ASSERT_TRUE(ShipFlight::Steer(f, g, 10.f, 1.f, 1.f / 60.f));
        f.Position.x += f.Velocity.x / 60.f;
        f.Position.y += f.Velocity.y / 60.f;
        if (std::hypot(f.Position.x, f.Position.y) <= 55.f) break;
    }
    EXPECT_LT(f.Velocity.x, 0.f) << "heading back toward the planet";
    EXPECT_LE(std::hypot(f.Position.x, f.Position.y), 55.f);
}

TEST(FlightSteering, NoseAndVelocityTurnTowardThePlanet) {
    FlightState f = FlightAlongX(); // nose along +x (rotation -90)
    ASSERT_TRUE(ShipFlight::Steer(f, PlanetAt(90.f), 10.f, 1.f, 0.5f));
    // The nose moves toward +y (rotation 0) by half of the 90 degrees; velocity by an eighth.
    EXPECT_NEAR(f.Rotation, -45.f, 1e-3f);
    EXPECT_NEAR(f.Velocity.x, 10.f - 10.f * 0.125f, 1e-4f);
    EXPECT_NEAR(f.Velocity.y, 10.f * 0.125f, 1e-4f);
    EXPECT_NEAR(ShipFlight::DeltaAngle(170.f, -170.f), 20.f, 1e-4f);
    EXPECT_NEAR(ShipFlight::DeltaAngle(-170.f, 170.f), -20.f, 1e-4f);
}

TEST(StarField, TilesCoverTheSizeWithOneMorePartialColumn) {
    Engine::GameObject* go = Engine::GameObject::Create("LevelMapBGRandom");
    auto* bg = go->AddComponent<LevelMapBGRandom>();
    bg->BGUnitList = {"BG_Star_01", "BG_Star_02"};
    bg->GenerateTiles(4096, 4096, 256.f);
    EXPECT_EQ(go->GetTransform()->ChildCount(), 16 * 16);
    EXPECT_EQ(go->GetTransform()->LocalScale().x, 4.f);
    // The first tile sits half a tile in from the corner, in world units at 100 px each, times 4.
    const Engine::Vector3 first = go->GetTransform()->GetChild(0)->Position();
    EXPECT_NEAR(first.x, (128.f - 2048.f) / 100.f * 4.f, 1e-3f);
    for (int i = 0; i < go->GetTransform()->ChildCount(); ++i) {
        const float r = std::fmod(go->GetTransform()->GetChild(i)->Rotation() + 360.f, 90.f);
        ASSERT_TRUE(r < 1e-3f || r > 90.f - 1e-3f) << "quarter turns only";
    }
    // A restart builds again over the same object: the old tiles go, the new ones are
    // laid out before the scale, exactly where the first ones were.
    bg->GenerateTiles(4096, 4096, 256.f);
    EXPECT_EQ(go->GetTransform()->ChildCount(), 16 * 16);
    EXPECT_EQ(go->GetTransform()->LocalScale().x, 4.f);
    EXPECT_NEAR(go->GetTransform()->GetChild(0)->Position().x, first.x, 1e-3f);
    bg->ClearExistingBackground();
    EXPECT_EQ(go->GetTransform()->ChildCount(), 0);
    EXPECT_EQ(go->GetTransform()->LocalScale().x, 1.f);
    bg->GenerateTiles(4100, 256, 256.f);
    EXPECT_EQ(go->GetTransform()->ChildCount(), 17);
    Engine::GameObject::DestroyImmediate(go);
}

} // namespace
