// Quick-battle maps from a seed: no rings overlap, every planet is reachable by a
// ship, the homes are fair, and a seed always gives the same map.
#include "BattleFixture.h"

#include "Framework/settings/SettingsStore.h"
#include "GameLogic/battle/quick/QuickBattle.h"
#include "GameLogic/battle/quick/QuickMapGenerator.h"
#include "GameLogic/view/CameraFraming.h"
#include "GameLogic/view/LevelCameraManager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>

using namespace BattleTest;

namespace {

// Planet kinds shaped like the shipped ones: the home world, a rock, an asteroid, a
// gas giant and a nebula drawn at a random size.
Tables QuickTables() {
    // Only the planet kinds change here; every other table stays as the fixture sets it up.
    Tables t = StandardTables();
    // Assigning the whole list drops the standard kinds, so the ids below are the only ones left
    // in the planet table.
    t.planets = {{111, 30, 60, 0.f, 0.f, 3.5f, 1.2f},
                 {101, 20, 60, 0.f, 0.f, 2.5f, 1.f},
                 {102, 10, 30, 0.f, 0.f, 1.6f, 1.f},
                 {107, 60, -1, 0.f, 0.f, 4.f, 1.25f},
                 {108, 35, 100, 0.f, 0.f, 2.5f, 0.f}};
    return t;
}

} // namespace

TEST(QuickMap, EverySizeAndEnemyCountGivesFairReachableMapsWithoutOverlap) {
    // Generate takes no table argument, so the kinds must be installed before the first call. Each
    // test installs its own set and does not depend on what an earlier test left behind.
    QuickTables().Install();
    for (QuickSize size : {QuickSize::Small, QuickSize::Medium, QuickSize::Large})
        for (int enemies = 1; enemies <= 3; ++enemies) {
            SCOPED_TRACE(testing::Message() << QuickMapGenerator::SizeName(size) << " with " << enemies << " enemies");
            // Both start beyond the expected counts, so the first map replaces them. They restart
            // for each pairing of size and enemy count.
            size_t fewest = 1000, most = 0;
            // Nine pairings of 1000 seeds make 9000 maps. The checks inside are ASSERTs, so the
            // first bad map ends the test and its message names the seed to replay.
            for (uint64_t seed = 1; seed <= 1000; ++seed) {
                QuickMap map;
                std::string error;
                ASSERT_TRUE(QuickMapGenerator::Generate(seed, size, enemies, map, &error))
                    << "seed " << seed << ": " << error;
                ASSERT_FALSE(QuickMapGenerator::Overlaps(map)) << "seed " << seed;
                ASSERT_TRUE(QuickMapGenerator::Unreachable(map).empty()) << "seed " << seed;
                ASSERT_LT(QuickMapGenerator::Fairness(map), 0.05f) << "seed " << seed;
                // Homes come first and in race order: with 2 enemies, slots 0, 1 and 2 hold homes
                // 0, 1 and 2. The bound is inclusive because the player has a home as well.
                for (int r = 0; r <= enemies; ++r) ASSERT_EQ(map.Planets[static_cast<size_t>(r)].Home, r);
                // The whole ring, not just the centre, must lie within CameraRange of the origin.
                // A planet at (30, 40) with a ring of 5 needs a range of at least 55.
                for (const QuickPlanet& p : map.Planets)
                    ASSERT_LE(std::sqrt(p.Position.x * p.Position.x + p.Position.y * p.Position.y) + p.Ring,
                              map.CameraRange);
                fewest = std::min(fewest, map.Planets.size());
                most = std::max(most, map.Planets.size());
            }
            // Homes use up enemies + 1 planets, so this bound leaves at least one over: 5 planets
            // for 3 enemies.
            EXPECT_GE(fewest, static_cast<size_t>(enemies + 2)) << "every race has a neutral planet to open with";
            // The planet count has to vary with the seed; a generator stuck on one count would
            // pass all the checks above.
            EXPECT_GT(most, fewest);
        }
}

TEST(QuickMap, EveryMapFitsTheBattleViewAtItsWidestZoom) {
    QuickTables().Install();
    // The battle window's HUD (title bar, enemy panels, own panel and buttons) as it
    // covers a phone held upright and a desktop window.
    struct Screen {
        const char* name;
        float w, h;
        // Order matters, since the loop below slices by position: title bar, three enemy panels,
        // then the own panel and two buttons.
        std::vector<Engine::Rect> hud;
    };
    const Screen screens[] = {
        {"phone",
         1080.f,
         1920.f,
         {{0, 0, 1080, 170},
          {24, 196, 330, 128},
          {24, 340, 330, 128},
          {24, 484, 330, 128},
          {24, 1695, 500, 200},
          {615, 1720, 230, 150},
          {855, 1720, 190, 150}}},
        {"desktop",
         1920.f,
         1080.f,
         {{0, 0, 1920, 95.625f},
          {13.5f, 110.25f, 185.625f, 72},
          {13.5f, 191.25f, 185.625f, 72},
          {13.5f, 272.25f, 185.625f, 72},
          {13.5f, 953.4375f, 281.25f, 112.5f},
          {1658.4375f, 967.5f, 129.375f, 84.375f},
          {1793.4375f, 967.5f, 106.875f, 84.375f}}},
    };
    for (int enemies = 1; enemies <= 3; ++enemies) {
        // The clear areas depend only on the screen and the number of enemies, so they are worked
        // out once here and reused for all 900 maps.
        std::vector<Engine::Rect> hud[2], clear[2];
        for (int s = 0; s < 2; ++s) {
            // An enemy panel for each enemy race.
            hud[s].assign(screens[s].hud.begin(), screens[s].hud.begin() + 1 + enemies);
            // Index 4 is the first rectangle after the three enemy panels. With 1 enemy the list
            // becomes 0, 1, 4, 5, 6, so unused panels take no room from the map.
            hud[s].insert(hud[s].end(), screens[s].hud.begin() + 4, screens[s].hud.end());
            clear[s] = CameraFraming::ClearRects(screens[s].w, screens[s].h, hud[s]);
        }
        for (QuickSize size : {QuickSize::Small, QuickSize::Medium, QuickSize::Large})
            for (uint64_t seed = 1; seed <= 300; ++seed) {
                QuickMap map;
                ASSERT_TRUE(QuickMapGenerator::Generate(seed, size, enemies, map));
                // Circles are sized from the planet's body times the view reach, not from the ring
                // used in the overlap and range checks.
                std::vector<CameraFraming::Circle> circles;
                for (const QuickPlanet& p : map.Planets)
                    circles.push_back({{p.Position.x, p.Position.y}, CameraFraming::kPlanetViewReach * p.Body});
                for (int s = 0; s < 2; ++s) {
                    // The whole map clear of the HUD, no further out than the camera zooms and no
                    // further off the middle than it pans.
                    const CameraFraming::Pose all = CameraFraming::FrameIn(
                        clear[s], circles, screens[s].w, screens[s].h, hud[s], LevelCameraManager::MinZoom,
                        LevelCameraManager::MinZoom, LevelCameraManager::MaxZoom, map.CameraRange);
                    ASSERT_TRUE(all.fits) << QuickMapGenerator::SizeName(size) << " with " << enemies
                                          << " enemies, seed " << seed << ", on a " << screens[s].name;
                }
            }
    }
}

TEST(QuickMap, ASeedGivesTheSameMapAndOtherSeedsOthers) {
    QuickTables().Install();
    QuickMap a, b, c;
    ASSERT_TRUE(QuickMapGenerator::Generate(20270104, QuickSize::Medium, 2, a));
    ASSERT_TRUE(QuickMapGenerator::Generate(20270104, QuickSize::Medium, 2, b));
    ASSERT_TRUE(QuickMapGenerator::Generate(20270105, QuickSize::Medium, 2, c));
    ASSERT_EQ(a.Planets.size(), b.Planets.size());
    // Coordinates are compared exactly, with no tolerance: the same seed must repeat the same
    // floats. The size ASSERT above keeps the index valid for both maps.
    for (size_t i = 0; i < a.Planets.size(); ++i) {
        EXPECT_EQ(a.Planets[i].PlanetID, b.Planets[i].PlanetID);
        EXPECT_EQ(a.Planets[i].Position.x, b.Planets[i].Position.x);
        EXPECT_EQ(a.Planets[i].Position.y, b.Planets[i].Position.y);
    }
    // If the sizes differ, the loop never runs, so c is indexed only when it is as long as a. One
    // differing x is enough.
    bool differs = a.Planets.size() != c.Planets.size();
    for (size_t i = 0; !differs && i < a.Planets.size(); ++i)
        differs = a.Planets[i].Position.x != c.Planets[i].Position.x;
    EXPECT_TRUE(differs);
    // The date reads as decimal digits: 2027 * 10000 + 1 * 100 + 4, the seed used for the first
    // two maps.
    EXPECT_EQ(QuickMapGenerator::DailySeed(2027, 1, 4), 20270104u);
}

TEST(QuickMap, NamesAndAMissingHomeKind) {
    // Starts as Small so that finding Large afterwards proves the parse wrote it.
    QuickSize s = QuickSize::Small;
    EXPECT_TRUE(QuickMapGenerator::ParseSize("large", s));
    EXPECT_EQ(s, QuickSize::Large);
    EXPECT_FALSE(QuickMapGenerator::ParseSize("huge", s));
    Tables t = StandardTables(); // no home world kind
    t.Install();
    QuickMap map;
    std::string error;
    EXPECT_FALSE(QuickMapGenerator::Generate(1, QuickSize::Small, 1, map, &error));
    // Matches a fragment only, so the rest of the message may be reworded.
    EXPECT_NE(error.find("home world"), std::string::npos);
}

// The daily reward is paid once, for a win, and recorded in the store it is handed
// (the level's), not looked up elsewhere.
TEST(QuickBattle, AWinPaysOncePerDayAndIsRecordedInTheGivenStore) {
    // mkdtemp overwrites the six X's in place, so the path must be a writable string. The fresh
    // directory keeps rewards from earlier runs out of this one.
    std::string tmpl = (std::filesystem::temp_directory_path() / "quarvel-quickreward-XXXXXX").string();
    ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
    {
        // The inner scope ends the store's life before its directory is removed.
        Framework::SettingsStore store;
        store.Load(tmpl);
        // Taken before any claim, because the process-wide store may or may not already hold the
        // key; the last check compares against this.
        const bool processHad = Framework::SettingsStore::Instance().HasKey(QuickBattle::RewardDayKey);
        // The loss comes first: it must pay nothing and leave no day recorded, or the win after it
        // would be refused.
        EXPECT_EQ(QuickBattle::ClaimReward(false, store), 0);
        EXPECT_FALSE(store.HasKey(QuickBattle::RewardDayKey));
        EXPECT_EQ(QuickBattle::ClaimReward(true, store), QuickBattle::kWinReward);
        EXPECT_EQ(store.GetInt(QuickBattle::RewardDayKey), static_cast<int>(QuickBattle::TodaySeed()));
        EXPECT_EQ(QuickBattle::ClaimReward(true, store), 0) << "once a day";
        EXPECT_EQ(Framework::SettingsStore::Instance().HasKey(QuickBattle::RewardDayKey), processHad);
    }
    std::filesystem::remove_all(tmpl);
}
