// What each science effect changes in a level: newborn beings, the breed cost,
// extra births, planets taken and ships built, for the player's race only.
#include "ScienceFixture.h"

#include <functional>

using namespace ScienceTest;
using GameLogic::Being;
using GameLogic::Race;

namespace {
// Counts one race's beings on one planet, so beings of that race elsewhere do not affect the birth
// totals.
int CountOn(BattleTest::World& w, int raceID, size_t planet) {
    return static_cast<int>(w.BeingsOf(w.RaceById(raceID), w.PlanetAt(planet)).size());
}
// Two player beings on the home planet that meet head-on.
std::pair<Being*, Being*> HeadOnPair(BattleTest::World& w) {
    // The at calls below throw if fewer than two beings are there. Giving b the opposite direction
    // of a is what makes the pair meet.
    auto beings = w.BeingsOf(w.RaceById(1), w.PlanetAt(0));
    Being* a = beings.at(0);
    Being* b = beings.at(1);
    b->Data.Clockwise = !a->Data.Clockwise;
    return {a, b};
}
} // namespace

class ScienceEffects : public ScienceTestBase {};

// Each case buys one effect in a clean state and reads one attribute through its field function.
// Race 2 is compared with a world that has no effects, so a bonus leaking to it would show.
TEST_F(ScienceEffects, NewbornAttributesOfThePlayerRaceOnly) {
    struct Case {
        const char* effect;
        float p0;
        std::function<float(const GameLogic::BeingData&)> field;
        float expected; // fixture being: HP 1, speed 30, grow 1, race cooldown 2
    };
    // Parameters are added to the base: speed 30 + 5 = 35, cooldown 2 - 0.5 = 1.5, grow 1 - 0.4 =
    // 0.6. For HP, 1 + 2.7 = 3.7 becomes 3.
    const Case cases[] = {
        {"BeingUpgrade", 2.7f, [](const auto& d) { return static_cast<float>(d.CurHP); }, 3.f}, // rounded down
        {"BreedCooldown", -0.5f, [](const auto& d) { return d.BreedCD; }, 1.5f},
        {"GrowSpeed", -0.4f, [](const auto& d) { return d.GrowSpeed; }, 0.6f},
        {"MoveSpeed", 5.f, [](const auto& d) { return d.Speed; }, 35.f},
        {"PlanetBreedCDModify", 0.5f, [](const auto& d) { return d.PlanetBreedCDModify; }, 0.5f},
        {"PlanetSpeedModify", 0.25f, [](const auto& d) { return d.PlanetSpeedModify; }, 0.25f},
    };
    // Race 2's values without any science. They are taken in a scope of their own, so that world
    // is gone before the bought ones are built.
    float untouched[std::size(cases)];
    {
        Tree({});
        BattleTest::World plain;
        for (size_t i = 0; i < std::size(cases); ++i)
            untouched[i] = cases[i].field(plain.RaceById(2)->BeingList.front()->Data);
    }
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.effect);
        // Wipes the store and then makes a new player, so the effect bought in the previous case
        // does not add to this one.
        Framework::SettingsStore::Instance().DeleteAll();
        GameLogic::GamePlayManager::Instance().SetPlayer(std::make_unique<GameLogic::Player>());
        BoughtTree({{1, c.effect, {c.p0}}});
        BattleTest::World w;
        // Beings placed at the level's start and beings bred later alike.
        for (Being* b : w.RaceById(1)->BeingList) EXPECT_FLOAT_EQ(c.field(b->Data), c.expected);
        Being* later = w.RaceById(1)->CreateBeing();
        EXPECT_FLOAT_EQ(c.field(later->Data), c.expected);
        for (Being* b : w.RaceById(2)->BeingList) EXPECT_FLOAT_EQ(c.field(b->Data), untouched[i]);
    }
}

// 1 - 1 = 0 in both levels. If the reduction were written back to the shared race row, the second
// level would come out at -1.
TEST_F(ScienceEffects, BreedCostActsOncePerRaceInEveryLevel) {
    BoughtTree({{1, "BreedCost", {-1.f}}});
    for (int level = 0; level < 2; ++level) {
        BattleTest::World w;
        EXPECT_EQ(w.RaceById(1)->BreedCost, 0); // the row says 1
        EXPECT_EQ(w.RaceById(2)->BreedCost, 1);
    }
}

// Four beings start on the planet. One breeding adds its normal child and the whole part of the
// parameter: 2 gives 4 + 1 + 2 = 7, while 0.9 drops to 0 and gives 5.
TEST_F(ScienceEffects, BreedUpgradeAddsWholeBeingsBesideEveryBreeding) {
    struct Case {
        float p0;
        int expected;
    };
    for (Case c : {Case{2.f, 4 + 3}, Case{0.9f, 4 + 1}}) {
        SCOPED_TRACE(c.p0);
        Framework::SettingsStore::Instance().DeleteAll();
        GameLogic::GamePlayManager::Instance().SetPlayer(std::make_unique<GameLogic::Player>());
        // MoveSpeed shows the extra newborns pass through OnBeingCreate too.
        BoughtTree({{1, "BreedUpgrade", {c.p0}}, {2, "MoveSpeed", {5.f}, {}, 100, 1.f}});
        BattleTest::World w;
        auto [a, b] = HeadOnPair(w);
        w.Collide(a, b);
        // Extra beings raise no breeding of their own, so they never chain.
        EXPECT_EQ(CountOn(w, 1, 0), c.expected);
        // The planet's own population counter must agree with the beings counted on it, so extra
        // births have to register there too.
        EXPECT_EQ(w.PlanetAt(0)->Data.Population, c.expected);
        for (Being* born : w.BeingsOf(w.RaceById(1), w.PlanetAt(0))) {
            EXPECT_FLOAT_EQ(born->Data.Speed, 35.f);
            EXPECT_EQ(born->LocationPlanet(), w.PlanetAt(0));
        }
    }
}

// The parameters are chance and number. Chance 1 takes the randomness out: 4 beings, 1 normal
// child and 2 extra make 7.
TEST_F(ScienceEffects, ExtraBreedWithCertaintyAddsEveryTime) {
    BoughtTree({{1, "ExtraBreed", {1.f, 2.f}}});
    BattleTest::World w;
    auto [a, b] = HeadOnPair(w);
    w.Collide(a, b);
    EXPECT_EQ(CountOn(w, 1, 0), 4 + 1 + 2);
}

TEST_F(ScienceEffects, ExtraBreedAtHalfChanceAddsAtAboutHalfTheBreedings) {
    BoughtTree({{1, "ExtraBreed", {0.5f, 1.f}}});
    BattleTest::World w;
    Race* player = w.RaceById(1);
    Being* bred = player->BeingList.front();
    const size_t before = player->BeingList.size();
    const int breedings = 400;
    // Raises the breeding event directly, 400 times, without a collision. No normal child is born
    // this way, so the whole growth of the list is extra beings.
    for (int i = 0; i < breedings; ++i) player->OnBeingBreed.Invoke(bred);
    const int extra = static_cast<int>(player->BeingList.size() - before);
    // The expected number is 200 and the bounds are 160 and 240. One standard deviation is 10, so
    // a correct half chance falls outside only very rarely.
    EXPECT_GT(extra, breedings * 2 / 5);
    EXPECT_LT(extra, breedings * 3 / 5);
}

// The bonus belongs to the act of taking, not to ownership: it adds up with each capture and stays
// when the planet is lost.
TEST_F(ScienceEffects, PlanetEffectsActEveryTimeAPlanetIsTaken) {
    BoughtTree({{1, "PlanetGravity", {3.f}}, {2, "PlanetRegeneration", {0.5f}, {}, 100, 1.f}});
    BattleTest::World w;
    Race* player = w.RaceById(1);
    GameLogic::Planet* neutral = w.PlanetAt(2);
    GameLogic::Planet* barren = w.PlanetAt(3);
    const float gravity = neutral->Data.GravityRange;
    barren->Data.Regeneration = -1.f;

    player->AddPlanet(neutral);
    player->RemovePlanet(neutral); // losing it undoes nothing
    player->AddPlanet(neutral);
    player->AddPlanet(barren);
    // Taken twice with 3 each time, hence 6 more than at the start.
    EXPECT_FLOAT_EQ(neutral->Data.GravityRange, gravity + 6.f);
    EXPECT_FLOAT_EQ(neutral->Data.Regeneration, 1.f);
    EXPECT_FLOAT_EQ(barren->Data.Regeneration, -1.f); // negative: left alone

    const float enemyGravity = w.PlanetAt(1)->Data.GravityRange;
    w.RaceById(2)->AddPlanet(neutral);
    w.RaceById(2)->AddPlanet(w.PlanetAt(1));
    // Race 2 took the planet last and added nothing, but the earlier bonus of 6 remains on it.
    EXPECT_FLOAT_EQ(neutral->Data.GravityRange, gravity + 6.f);
    EXPECT_FLOAT_EQ(w.PlanetAt(1)->Data.GravityRange, enemyGravity);
}

// Ship parameters are factors, unlike the added amounts for beings. The plain values come from a
// world without effects, so the test does not depend on the ship's configured numbers.
TEST_F(ScienceEffects, ShipEffectsScaleNewShipsOfThePlayerRace) {
    float plainSpeed = 0.f, plainGravity = 0.f;
    {
        Tree({});
        BattleTest::World plain;
        GameLogic::Ship* s = plain.RaceById(1)->CreateShip(plain.PlanetAt(0));
        plainSpeed = s->Data().Speed;
        plainGravity = s->Data().GravityModify;
    }
    BoughtTree({{1, "ShipSpeed", {2.f}}, {2, "ShipGravityEffect", {0.5f}, {}, 100, 1.f}});
    BattleTest::World w;
    GameLogic::Ship* mine = w.RaceById(1)->CreateShip(w.PlanetAt(0));
    EXPECT_FLOAT_EQ(mine->Data().Speed, plainSpeed * 2.f);
    EXPECT_FLOAT_EQ(mine->Data().GravityModify, plainGravity * 0.5f);
    GameLogic::Ship* theirs = w.RaceById(2)->CreateShip(w.PlanetAt(1));
    EXPECT_FLOAT_EQ(theirs->Data().GravityModify, 1.f);
}

// MoveSpeed has no parameter at all; ExtraBreed has its chance but no number. Neither may fall
// back to a default.
TEST_F(ScienceEffects, AParameterTheRowLacksMakesTheEffectDoNothing) {
    BoughtTree({{1, "MoveSpeed", {}}, {2, "ExtraBreed", {1.f}, {}, 100, 1.f}});
    BattleTest::World w;
    EXPECT_FLOAT_EQ(w.RaceById(1)->BeingList.front()->Data.Speed, 30.f);
    auto [a, b] = HeadOnPair(w);
    w.Collide(a, b);
    // Four beings and the one normal child. The chance of 1 is certain to hit, so any extra being
    // would show here.
    EXPECT_EQ(CountOn(w, 1, 0), 5);
}
