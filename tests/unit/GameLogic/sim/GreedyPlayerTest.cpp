// The greedy sim strategy: what it sends where, and that it plays through the level's
// touch operations (select, release with a crew, aim, launch).
#include "../battle/BattleFixture.h"
#include "GameLogic/battle/ShipData.h"
#include "GameLogic/sim/GreedyPlayer.h"
#include "GameLogic/sim/StraightFlightAim.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace BattleTest;

namespace {

// Player home at the origin (10 beings, resource for a few births); an enemy home of
// `enemyStart` beings at `enemyAt`; two empty planets: a small one (capacity 3) and a
// large one.
Tables GreedyTables(MapPlanet enemyAt, int enemyStart, MapPlanet small, MapPlanet large) {
    Tables t = StandardTables();
    t.planets = {{1, 20, 6}, {2, 3, -1}, {3, 20, -1, 0.f, 0.f, 2.6f, 1.f}};
    t.maps = {{1, {{0, 0, 1}, enemyAt, small, large}, 0}};
    t.levels = {{100, 1, {{2, enemyStart}}, 10}};
    return t;
}

// Adds `count` of the player's beings to the map's planet `index`.
void AddOwn(World& w, int index, int count) {
    for (int i = 0; i < count; ++i) w.PlanetAt(index)->AddInitBeing(w.RaceById(1));
}

struct Greedy {
    explicit Greedy(World& w) : player(std::make_unique<StraightFlightAim>()) {
        player.Start(*w.level, *w.RaceById(1));
    }
    GreedyPlayer player;
};

} // namespace

TEST(GreedyPlayer, SendsAFullCrewFromTheFullestPlanetToTheWeakestNearest) {
    World w(GreedyTables({30, 0, 1}, 4, {0, 12, 2}, {-25, 0, 1}));
    Greedy g(w);
    GreedyPlayer::Plan plan;
    ASSERT_TRUE(g.player.MakePlan(*w.level, plan));
    EXPECT_EQ(plan.Source, w.PlanetAt(0));
    // Both empty planets are weaker than the enemy's 4; the small one is nearer, and
    // it holds only 3 of the 8 the home could send.
    EXPECT_EQ(plan.Target, w.PlanetAt(2));
    EXPECT_EQ(plan.Crew, 3);
    const StraightFlightAim aim;
    EXPECT_EQ(aim.PredictLanding(*w.level, *plan.Source, plan.Direction, {}), plan.Target);
}

TEST(GreedyPlayer, SkipsTargetsNoAimReachesAndPlanetsTooStrong) {
    // The small planet hides right behind a large enemy planet too strong to take: the
    // large empty planet is the only launch left, with what the home can spare beside
    // the enemy's 12 (it keeps 12 / 2 + 1 = 7).
    World w(GreedyTables({0, 10, 3}, 12, {0, 20, 2}, {-25, 0, 1}));
    Greedy g(w);
    EXPECT_EQ(g.player.Keep(*w.level, *w.PlanetAt(0)), 7);
    GreedyPlayer::Plan plan;
    ASSERT_TRUE(g.player.MakePlan(*w.level, plan));
    EXPECT_EQ(plan.Target, w.PlanetAt(3));
    EXPECT_EQ(plan.Crew, 3);
}

TEST(GreedyPlayer, KeepsAPairOrMoreAgainstANeighbourInReach) {
    struct Case {
        MapPlanet enemyAt;
        int enemyStart;
        int keep;
    } cases[] = {
        {{30, 0, 1}, 4, 3}, // 4 / 2 + 1
        {{30, 0, 1}, 2, 2}, // a breeding pair is the least
        {{30, 0, 1}, 20, 11},
        {{45, 0, 1}, 20, 2}, // out of reach
    };
    for (const Case& c : cases) {
        World w(GreedyTables(c.enemyAt, c.enemyStart, {0, 12, 2}, {-25, 0, 1}));
        Greedy g(w);
        EXPECT_EQ(g.player.Keep(*w.level, *w.PlanetAt(0)), c.keep) << c.enemyStart << " at x " << c.enemyAt.x;
    }
}

TEST(GreedyPlayer, KeepsAPlanetThatBreedsLongHalfFull) {
    // Capacity 20, breeding cost 1: half the capacity stays while the planet can breed
    // ten more times or without end; a planet near its last births keeps a pair.
    struct Case {
        int resource;
        int keep;
    } cases[] = {{-1, 10}, {10, 10}, {9, 2}, {0, 1}};
    for (const Case& c : cases) {
        Tables t = GreedyTables({45, 0, 1}, 4, {0, 12, 2}, {-25, 0, 1});
        t.planets[0].resource = c.resource;
        World w(t);
        Greedy g(w);
        EXPECT_EQ(g.player.Keep(*w.level, *w.PlanetAt(0)), c.keep) << "resource " << c.resource;
    }
}

TEST(GreedyPlayer, AFullPlanetWithNothingToTakeMovesItsSpareBeingsToTheFront) {
    // Home full (20 of 20, no resource left), an own planet halfway to an enemy of 30
    // that nothing can take: the spare beings move to the planet nearer the enemy, as
    // many as it has room for.
    Tables t = StandardTables();
    t.planets = {{1, 20, 0}, {2, 20, -1}};
    t.maps = {{1, {{0, 0, 1}, {60, 0, 2}, {30, 0, 2}}, 0}};
    t.levels = {{100, 1, {{2, 30}}, 10}};
    World w(t);
    AddOwn(w, 0, 10);
    AddOwn(w, 2, 4);
    Greedy g(w);
    GreedyPlayer::Plan plan;
    ASSERT_TRUE(g.player.MakePlan(*w.level, plan));
    EXPECT_FALSE(plan.Joint);
    EXPECT_EQ(plan.Source, w.PlanetAt(0));
    EXPECT_EQ(plan.Target, w.PlanetAt(2));
    EXPECT_EQ(plan.Crew, 20 - 4 - 1); // its room, less one for a birth on the way
    // A home that can still breed waits and grows instead.
    Tables growing = t;
    growing.planets[0].resource = 5;
    World w2(growing);
    AddOwn(w2, 0, 5);
    AddOwn(w2, 2, 4);
    Greedy g2(w2);
    EXPECT_FALSE(g2.player.MakePlan(*w2.level, plan));
}

TEST(GreedyPlayer, PlanetsTooWeakAloneAttackTogether) {
    // Home (10 beings) and a second planet (8) against an enemy of 9 out of reach of
    // both: neither alone beats 9, together they send 8 + 6.
    Tables t = StandardTables();
    t.planets = {{1, 20, 6}};
    t.maps = {{1, {{0, 0, 1}, {45, 0, 1}, {0, -25, 1}}, 0}};
    t.levels = {{100, 1, {{2, 9}}, 10}};
    World w(t);
    Planet* second = w.PlanetAt(2);
    AddOwn(w, 2, 8);
    Greedy g(w);
    GreedyPlayer::Plan plan;
    ASSERT_TRUE(g.player.MakePlan(*w.level, plan));
    EXPECT_TRUE(plan.Joint);
    EXPECT_EQ(plan.Source, w.PlanetAt(0));
    EXPECT_EQ(plan.Target, w.PlanetAt(1));
    EXPECT_EQ(plan.Crew, 8);
    // Once the first ship is off, the second planet follows it at the same planet.
    for (int frame = 0; frame < 10 && g.player.Launches() == 0; ++frame) {
        w.Run(1.f / 60.f);
        g.player.Update(*w.level);
    }
    ASSERT_EQ(g.player.Launches(), 1);
    ASSERT_TRUE(g.player.MakePlan(*w.level, plan));
    EXPECT_EQ(plan.Source, second);
    EXPECT_EQ(plan.Target, w.PlanetAt(1));
    EXPECT_EQ(plan.Crew, 6);
}

TEST(GreedyPlayer, LaunchesThroughTheTouchOperations) {
    World w(GreedyTables({30, 0, 1}, 4, {0, 12, 2}, {-25, 0, 1}));
    Greedy g(w);
    Planet* home = w.PlanetAt(0);
    GreedyPlayer::Plan plan;
    ASSERT_TRUE(g.player.MakePlan(*w.level, plan));
    const ShipData* launched = nullptr;
    for (int frame = 0; frame < 10 && !launched; ++frame) {
        w.Run(1.f / 60.f);
        g.player.Update(*w.level);
        for (const auto& [uid, ship] : w.level->ShipSet().Entries())
            if (ship->Data().State == ShipState::Fly) launched = &ship->Data();
    }
    ASSERT_NE(launched, nullptr);
    EXPECT_EQ(g.player.Launches(), 1);
    EXPECT_EQ(home->Data.Population, 7);
    EXPECT_EQ(w.level->CurSelectedPlanet, nullptr);
    // The ship left from its aiming circle along the planned direction.
    const float dx = launched->Position.x - home->Data.Position.x, dy = launched->Position.y - home->Data.Position.y;
    const float len = std::sqrt(dx * dx + dy * dy);
    EXPECT_NEAR(dx / len, plan.Direction.x, 1e-3f);
    EXPECT_NEAR(dy / len, plan.Direction.y, 1e-3f);
    // The next launch waits for the decision interval.
    w.Run(0.5f);
    g.player.Update(*w.level);
    EXPECT_EQ(g.player.Launches(), 1);
}

TEST(GreedyPlayer, DragsOutExactlyThePlannedCrewAsThePlanetViewCountsIt) {
    // Every crew from one to the whole population, on the planet sizes the tables use.
    for (float size : {0.5f, 1.f, 1.4f, 2.f})
        for (int population : {1, 2, 7, 30, 60})
            for (int crew = 1; crew <= population; ++crew) {
                int count = -1;
                const float drag = GreedyPlayer::DragFor(crew, size, population, count);
                EXPECT_EQ(count, crew) << "size " << size << " population " << population;
                EXPECT_GT(drag, 0.f);
            }
    int count = 0;
    EXPECT_EQ(GreedyPlayer::DragFor(0, 1.f, 10, count), 0.f);
    EXPECT_EQ(count, -1);
}

TEST(GreedyPlayer, SendsNoSecondShipAtAPlanetACrewIsOnItsWayTo) {
    World w(GreedyTables({30, 0, 1}, 4, {0, 12, 2}, {-25, 0, 1}));
    Greedy g(w);
    for (int frame = 0; frame < 10 && g.player.Launches() == 0; ++frame) {
        w.Run(1.f / 60.f);
        g.player.Update(*w.level);
    }
    ASSERT_EQ(g.player.Launches(), 1);
    // The small planet's crew is still in flight: the next plan is the large planet.
    GreedyPlayer::Plan plan;
    ASSERT_TRUE(g.player.MakePlan(*w.level, plan));
    EXPECT_EQ(plan.Target, w.PlanetAt(3));
}
