// Breeding, division, dashes, factories, rebirth and the level's pause.
#include "BattleFixture.h"

#include "GameLogic/battle/Factory.h"
#include "GameLogic/battle/HeroBeing.h"
#include "GameLogic/battle/abilities/BreedAbility.h"
#include "GameLogic/battle/races/FactoryRaceScript.h"
#include "GameLogic/battle/races/StoneRace.h"

#include <gtest/gtest.h>

using namespace BattleTest;

namespace {
// Keeps the standard tables but swaps the level list for a single level with the given race as
// enemy. The tests then find that race's beings on the planet at index 1.
Tables WithEnemy(int enemyRace) {
    Tables t = StandardTables();
    t.levels = {{100, 1, {{enemyRace, 0}}}};
    return t;
}
// The cast lets the count be compared with plain int literals without mixing signed and unsigned.
int CountOn(World& w, int raceID, size_t planet) {
    return static_cast<int>(w.BeingsOf(w.RaceById(raceID), w.PlanetAt(planet)).size());
}
} // namespace

TEST(Breeding, OnlyHeadOnPairsBreedOncePerCooldown) {
    World w;
    Planet* home = w.PlanetAt(0);
    Race* player = w.RaceById(1);
    auto beings = w.BeingsOf(player, home);
    ASSERT_EQ(beings.size(), 4u);
    Being* a = beings[0];
    Being* b = beings[1];
    Being* sameDir = beings[2];
    // The whole test rests on these directions: beings 0 and 1 run against each other, 0 and 2 the
    // same way. They are asserted so that a changed starting layout fails here and not further
    // down.
    ASSERT_NE(a->Data.Clockwise, b->Data.Clockwise);
    ASSERT_EQ(a->Data.Clockwise, sameDir->Data.Clockwise);

    w.Collide(a, sameDir);
    EXPECT_EQ(home->Data.Population, 4); // same direction: never

    w.Collide(a, b);
    EXPECT_EQ(home->Data.Population, 5); // one newborn for the pair
    w.Collide(a, b);
    EXPECT_EQ(home->Data.Population, 5); // both parents cool down
    // The two runs bracket the cooldown: after 1.9 s a meeting still breeds nothing, after 2.1 s
    // in total it does.
    w.Run(1.9f, false);
    // Makes the pair head-on whatever happened meanwhile, so only the cooldown can prevent a
    // birth.
    a->Data.Clockwise = !b->Data.Clockwise;
    w.Collide(a, b);
    EXPECT_EQ(home->Data.Population, 5);
    w.Run(0.2f, false);
    w.Collide(a, b);
    EXPECT_EQ(home->Data.Population, 6);
}

TEST(Breeding, NoBirthsOnAContestedPlanet) {
    World w;
    Planet* home = w.PlanetAt(0);
    auto mine = w.BeingsOf(w.RaceById(1), home);
    Being* intruder = w.RaceById(2)->BeingList.front();
    // The intruder leaves its own planet before landing, so that it is not listed on two planets
    // at once.
    w.PlanetAt(1)->RemoveBeing(intruder);
    home->AddLandBeing(intruder);
    ASSERT_TRUE(home->IsUnderAttack());
    // The pair is head-on and has not bred yet, so the attack is the only thing left to stop a
    // birth.
    mine[0]->Data.Clockwise = !mine[1]->Data.Clockwise;
    w.Collide(mine[0], mine[1]);
    // Still 4 although a fifth being has landed: the intruder is not counted in the population.
    EXPECT_EQ(home->Data.Population, 4);
}

TEST(Breeding, EnemyContactHurtsBothAndRaisesOneFight) {
    World w;
    EventLog log;
    log.Hook(IActorLogic_Event::BeingIsFight, "Fight");
    Being* mine = w.RaceById(1)->BeingList.front();
    Being* theirs = w.RaceById(2)->BeingList.front();
    w.Collide(mine, theirs); // reported from both sides, handled once
    EXPECT_EQ(log.Count("Fight"), 1);
    EXPECT_EQ(w.level->FindBeing(mine->Data.UID), nullptr);
    EXPECT_EQ(w.level->FindBeing(theirs->Data.UID), nullptr);
    // A stale contact for beings that are gone is ignored.
    w.Collide(mine, theirs);
    EXPECT_EQ(log.Count("Fight"), 1);
}

TEST(Division, EachBeingSplitsEveryCooldownUntilThePlanetIsFull) {
    World w(WithEnemy(6));
    EXPECT_EQ(CountOn(w, 6, 1), 4);
    w.Run(2.05f);
    // One cooldown has passed, so 4 beings became 8. Four more rounds of doubling would give 128,
    // but the planet's capacity cuts growth off at 20.
    EXPECT_EQ(CountOn(w, 6, 1), 8);
    w.Run(8.f);
    EXPECT_EQ(CountOn(w, 6, 1), 20); // capacity 20
}

TEST(Dash, BeingsJumpAlongTheOrbitEveryThreeSeconds) {
    World w(WithEnemy(7));
    Being* b = w.RaceById(7)->BeingList.front();
    const float angle = b->Data.Angle;
    const bool dir = b->Data.Clockwise;
    w.Run(2.9f);
    // Data.Angle stays put during ordinary running, so a change between 2.9 s and 3.1 s can only
    // come from the dash.
    EXPECT_FLOAT_EQ(b->Data.Angle, angle);
    w.Run(0.2f);
    EXPECT_NE(b->Data.Angle, angle);
    EXPECT_EQ(b->Data.Clockwise, dir);
}

TEST(Factories, InsectNestStartsAfterBuildAndMakesOneHeroAtMost) {
    World w(WithEnemy(3));
    Race* insect = w.RaceById(3);
    auto* script = dynamic_cast<FactoryRaceScript*>(insect->RaceAbility());
    ASSERT_NE(script, nullptr);
    ASSERT_EQ(script->Factories().size(), 1u);
    const int nest = script->Factories().begin()->first;
    // Six seconds is about twice the production interval used below, so the lack of births comes
    // from the unfinished build and not from too short a wait.
    w.Run(6.f);
    EXPECT_EQ(CountOn(w, 3, 1), 4); // still building: nothing
    // The event carries the nest's id, and production time counts from here: one tick within 3.05
    // s takes the count from 4 to 5.
    Framework::EventBus::Instance().Send(IActorLogic_Event::FactoryBuildComplete, nest);
    w.Run(3.05f);
    EXPECT_EQ(CountOn(w, 3, 1), 5);
    // At 10 beings or fewer no hero; past that one hero at most, ever.
    w.PlanetAt(1)->Data.MaxCapacity = 100;
    // Sixty seconds give about twenty ticks. The first few carry the count past 10, and the rest
    // leave so many draws that missing a hero is very unlikely.
    w.Run(60.f);
    int heroes = 0;
    for (Being* b : insect->BeingList) heroes += dynamic_cast<HeroBeing*>(b) != nullptr;
    EXPECT_EQ(heroes, 1);
    EXPECT_TRUE(script->Factories().begin()->second->HasHero());
}

TEST(Factories, HeroChanceIsOneHalfPerTick) {
    World w(WithEnemy(3));
    Race* insect = w.RaceById(3);
    Planet* p = w.PlanetAt(1);
    // Leaves room for whatever 400 factories produce, so a full planet cannot distort the result.
    p->Data.MaxCapacity = 100000;
    for (int i = 0; i < 8; ++i) p->AddBreedBeing(insect->CreateBeing()); // 12 beings
    std::vector<std::unique_ptr<Factory>> factories;
    for (int i = 0; i < 400; ++i) {
        factories.push_back(std::make_unique<Factory>(p, insect, 0.f));
        factories.back()->LaunchHeroFactory();
    }
    // Just over one interval, so each factory draws once. At one half, 200 heroes are expected
    // with a standard deviation of 10, so the limits 160 and 240 lie four deviations away and
    // chance failures are rare.
    w.Run(3.01f, false);
    int heroes = 0;
    for (auto& f : factories) heroes += f->HasHero();
    EXPECT_GT(heroes, 160);
    EXPECT_LT(heroes, 240);
}

TEST(Factories, StoneFactoryIgnoresModifiersAndStopsWhenPlanetIsLost) {
    Tables t = WithEnemy(5);
    t.planets[0].move = 50.f; // planet type 1 speeds beings up, except stone ones
    World w(t);
    Race* stone = w.RaceById(5);
    EXPECT_TRUE(stone->IsNoDebuff);
    // The speed remains at 30 even though the planet type's move value was set to 50.
    EXPECT_FLOAT_EQ(stone->BeingList.front()->Data.Speed, 30.f);
    w.Run(3.05f);
    EXPECT_EQ(CountOn(w, 5, 1), 5);
    auto* script = dynamic_cast<StoneRace*>(stone->RaceAbility());
    ASSERT_NE(script, nullptr);
    // No time runs after this call: the factory has to go together with the planet, not at its
    // next tick.
    stone->RemovePlanet(w.PlanetAt(1));
    EXPECT_EQ(script->FactoryCount(), 0u);
}

TEST(Pause, APausedBattleDividesDashesAndBuildsNothing) {
    World w(WithEnemy(6));
    w.level->PauseLevel();
    EXPECT_EQ(w.entities.pauses, 1);
    // Ten seconds would be enough for several divisions if the pause did not hold them back.
    w.Run(10.f, false);
    EXPECT_EQ(CountOn(w, 6, 1), 4);
    w.level->ResumeLevel();
    // The paused seconds are not made up for afterwards: one cooldown after resuming gives one
    // division, 4 to 8, and no burst.
    w.Run(2.05f);
    EXPECT_EQ(CountOn(w, 6, 1), 8);
}

TEST(Reborn, ADeathOnAnOwnedPlanetComesBackThirtySecondsLater) {
    World w(WithEnemy(8));
    Race* tri = w.RaceById(8);
    Planet* home = w.PlanetAt(1);
    tri->BeingList.front()->Death();
    EXPECT_EQ(home->Data.Population, 3);
    EXPECT_EQ(tri->PendingRebornCount(), 1u);
    w.level->PauseLevel();
    // Longer than the 30 s delay, so a timer that ignored the pause would already have fired.
    w.Run(40.f, false); // paused: no rebirth
    EXPECT_EQ(home->Data.Population, 3);
    w.level->ResumeLevel();
    // Only unpaused time counts: 29.9 s is just short of the delay, and the next 0.2 s carries it
    // past 30.
    w.Run(29.9f, false);
    EXPECT_EQ(home->Data.Population, 3);
    w.Run(0.2f, false);
    EXPECT_EQ(home->Data.Population, 4);
    EXPECT_EQ(tri->PendingRebornCount(), 0u);
}

TEST(Reborn, NoRebirthWhereTheRaceLostThePlanetOrForAnInvader) {
    World w(WithEnemy(8));
    Race* tri = w.RaceById(8);
    // An invader dying on someone else's planet schedules nothing.
    Being* invader = tri->BeingList.front();
    w.PlanetAt(1)->RemoveBeing(invader);
    w.PlanetAt(0)->AddLandBeing(invader);
    invader->Death();
    EXPECT_EQ(tri->PendingRebornCount(), 0u);
    // A pending rebirth on a planet that changed hands makes nothing.
    Being* b = tri->BeingList.front();
    b->Death();
    ASSERT_EQ(tri->PendingRebornCount(), 1u);
    // With its last being dead the race no longer holds the planet, so a rebirth falling due at 30
    // s finds it without an owner and the population stays at 0.
    for (Being* rest : w.BeingsOf(tri, w.PlanetAt(1))) rest->Death();
    w.Run(31.f, false);
    EXPECT_EQ(w.PlanetAt(1)->Owner(), nullptr);
    EXPECT_EQ(w.PlanetAt(1)->Data.Population, 0);
}
