// Planets placed at random at level start: on every shipped map, over a thousand
// seeds, each keeps a clear gap between its orbit ring and every other planet's and
// stays inside the level's range; a clear draw is kept as drawn.
#include "BattleFixture.h"

#include "GameLogic/battle/RandomPlacement.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>

using namespace BattleTest;

namespace {

// The root is QUARVEL_SOURCE when set, otherwise five folders up from this source file: battle,
// GameLogic, unit, tests, then the root itself. Moving this file to another depth breaks the
// fallback. Parsing runs with exceptions off, so bad JSON comes back as a discarded value instead
// of a parse exception.
nlohmann::json ReadTable(const std::string& name) {
    const char* src = std::getenv("QUARVEL_SOURCE");
    const std::string root =
        src ? src
            : std::filesystem::path(__FILE__).parent_path().parent_path().parent_path().parent_path().parent_path().string();
    std::ifstream in(root + "/content/tables/" + name);
    return nlohmann::json::parse(in, nullptr, false);
}

// The shipped planets, maps and levels (no computer races: the placement is all that is looked at).
Tables ShippedTables() {
    // Only the planet, map and level tables are swapped; the other tables stay as the fixture made
    // them.
    Tables t = StandardTables();
    t.planets.clear();
    for (const auto& p : ReadTable("common_tbplanet.json"))
        t.planets.push_back({p["ID"].get<int>(), p["Capacity"].get<int>(), -1, 0.f, 0.f, p["Radius"].get<float>(),
                             p["Size"].get<float>()});
    t.maps.clear();
    for (const auto& m : ReadTable("common_tbmap.json")) {
        // The third field is how many planets the level adds at random, on top of the listed ones.
        MapRow row{m["ID"].get<int>(), {}, m["RandomPlanetNum"].get<int>()};
        for (const auto& info : m["PlanetInfoList"])
            row.planets.push_back(
                {info["Position"]["x"].get<float>(), info["Position"]["y"].get<float>(), info["PlanetID"].get<int>()});
        t.maps.push_back(row);
    }
    t.levels.clear();
    for (const auto& l : ReadTable("common_tblevel.json"))
        t.levels.push_back({l["ID"].get<int>(), l["MapID"].get<int>(), {}, 0, {}, l["LevelRange"].get<float>()});
    return t;
}

TEST(RandomPlanets, KeepClearOfEveryOrbitRingAndInsideTheRangeOnEveryShippedMap) {
    const Tables t = ShippedTables();
    // Without these two checks, empty tables would leave the loops below nothing to test and the
    // test would pass.
    ASSERT_GE(t.levels.size(), 20u);
    ASSERT_FALSE(t.planets.empty());
    EnsureTypes();
    t.Install();
    FakeEntities entities;
    FakeInput input;
    BattleServices::SetEntities(&entities);
    BattleServices::SetInput(&input);
    std::map<int, int> randomOf;
    for (const MapRow& m : t.maps) randomOf[m.id] = m.random;
    int placed = 0;
    for (const LevelRow& row : t.levels) {
        // The planets listed in the map come first in the level's entries, so the random ones
        // start at this index. With 4 listed and 2 random, indices 4 and 5 are checked.
        const int fixed = static_cast<int>(std::find_if(t.maps.begin(), t.maps.end(), [&](const MapRow& m) {
                                               return m.id == row.map;
                                           })->planets.size());
        if (randomOf[row.map] == 0) continue;
        for (uint64_t seed = 1; seed <= 1000; ++seed) {
            // Both generators are seeded, so the seed printed by a failure is enough to replay the
            // same draw.
            Engine::Random::Seed(seed);
            Framework::Random::Seed(seed);
            Level level(row.id);
            Level::SetCurrent(&level);
            level.OnLevelBuild();
            const auto& planets = level.PlanetSet().Entries();
            // Checked before the loop below, which would run zero times if no random planet had
            // been built.
            ASSERT_EQ(planets.size(), static_cast<size_t>(fixed + randomOf[row.map])) << "level " << row.id;
            for (size_t i = static_cast<size_t>(fixed); i < planets.size(); ++i) {
                const PlanetData& a = planets[i].second->Data;
                const float ra = RandomPlacement::Reach(a.Size, a.Radius);
                // The whole reach must fit, not just the centre: with a range of 30 and a reach of
                // 3 the centre may lie at most 27 from the origin. The small slack absorbs float
                // rounding.
                EXPECT_LE(std::hypot(a.Position.x, a.Position.y) + ra, row.range + 1e-3f)
                    << "level " << row.id << " seed " << seed << ": random planet " << i << " leaves the range";
                // Runs over listed and random planets alike, so a pair of random ones is measured
                // from both sides.
                for (size_t j = 0; j < planets.size(); ++j) {
                    if (j == i) continue;
                    const PlanetData& b = planets[j].second->Data;
                    // The gap runs from edge to edge: centres 10 apart with reaches 3 and 2 leave
                    // 5.
                    const float gap = std::hypot(a.Position.x - b.Position.x, a.Position.y - b.Position.y) - ra -
                                      RandomPlacement::Reach(b.Size, b.Radius);
                    ASSERT_GE(gap, RandomPlacement::kClearance - 1e-3f)
                        << "level " << row.id << " seed " << seed << ": random planet " << i << " and planet " << j;
                }
                ++placed;
            }
            // Each seed starts from nothing: the level is torn down while still current, then
            // pooled objects and timers are dropped so they do not leak into the next round.
            level.OnLevelDestroy();
            Level::SetCurrent(nullptr);
            PoolManager::Instance().ClearAllObject();
            Framework::TimerService::Instance().RemoveAllTimer();
        }
    }
    // Every random planet counts once per seed, so this needs at least 21 of them across the
    // levels. It fails if the skip above drops too many levels.
    EXPECT_GT(placed, 20000);
    // The fakes are locals of this test, so the services must let go of them before it returns.
    BattleServices::SetEntities(nullptr);
    BattleServices::SetInput(nullptr);
}

TEST(RandomPlanets, AClearDrawIsKeptAndABlockedOneMovesToTheSamePlaceEveryTime) {
    const std::vector<RandomPlacement::Disc> placed{{{0.f, 0.f}, 3.f}, {{30.f, 0.f}, 3.f}};
    bool clear = false;
    // The nearest disc is 30 away, which leaves 30 - 3 - 3 = 24 clear, and 30 + 3 is well inside
    // 60. The draw must come back bit for bit, hence the exact comparisons.
    const Vec2 free = RandomPlacement::Place({0.f, 30.f}, 3.f, 60.f, placed, &clear);
    EXPECT_TRUE(clear);
    EXPECT_EQ(free.x, 0.f);
    EXPECT_EQ(free.y, 30.f);
    // This draw is about 2.2 from the centre of the second disc, where two reaches of 3 need at
    // least 6, so it has to move.
    const Vec2 moved = RandomPlacement::Place({28.f, 1.f}, 3.f, 60.f, placed, &clear);
    EXPECT_TRUE(clear);
    EXPECT_GE(RandomPlacement::Gap(moved, 3.f, 60.f, placed), 0.f);
    // Nothing is reseeded between the two calls, so equal results show that the move depends on
    // the arguments alone. The flag pointer may be left out.
    const Vec2 again = RandomPlacement::Place({28.f, 1.f}, 3.f, 60.f, placed);
    EXPECT_EQ(moved.x, again.x);
    EXPECT_EQ(moved.y, again.y);
    // Nowhere to go: the roomiest place found, said so.
    RandomPlacement::Place({1.f, 1.f}, 3.f, 8.f, placed, &clear);
    // Within a range of 8 a reach of 3 keeps the centre at most 5 from the origin, but the disc
    // there needs at least 6.
    EXPECT_FALSE(clear);
}

} // namespace
