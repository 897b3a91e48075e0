// Owner and battle-state transitions, resource and capacity, landings and launches.
#include "BattleFixture.h"

#include "GameLogic/battle/HeroBeing.h"

#include <gtest/gtest.h>

using namespace BattleTest;

namespace {

// Launches n crew of the owner of `from` and lands the ship on `to`.
Ship* Launch(World& /*w*/, Planet* from, int n) {
    from->SpawnShipAndRotation({1.f, 0.f});
    Ship* ship = from->CurrentShip();
    from->SetCrewNumForCurShip(n);
    from->LaunchShip();
    return ship;
}
void Land(Ship* ship, Planet* to) {
    Framework::EventBus::Instance().Send(IActorLogic_Event::ShipIsLand, ship->Data().UID, to->Data.UID);
}
void HookPlanetEvents(EventLog& log) {
    log.Hook(IActorLogic_Event::PlanetOwnerChanged, "Owner");
    log.Hook(IActorLogic_Event::PlanetBattleStateChanged, "Battle");
}

} // namespace

TEST(PlanetRules, OwnerAndBattleStateFollowLandingsAndDeaths) {
    World w;
    Race* player = w.RaceById(1);
    Race* enemy = w.RaceById(2);
    Planet* home = w.PlanetAt(0);
    Planet* enemyHome = w.PlanetAt(1);
    Planet* target = w.PlanetAt(2);
    ASSERT_EQ(home->Owner(), player);
    ASSERT_EQ(enemyHome->Owner(), enemy);
    ASSERT_EQ(home->Data.Population, 4);

    EventLog log;
    HookPlanetEvents(log);
    // First landing on an empty planet: the lander's race owns it, announced twice (bare, then uid).
    Ship* ship = Launch(w, enemyHome, 1);
    log.Clear(); // the launch re-announces the home planet's owner
    Land(ship, target);
    EXPECT_EQ(target->Owner(), enemy);
    ASSERT_GE(log.names.size(), 2u);
    std::vector<std::string> expectedHead = {"Owner", "Owner"};
    EXPECT_EQ(std::vector<std::string>(log.names.begin(), log.names.begin() + 2), expectedHead);
    EXPECT_EQ(log.values[0], 0);
    EXPECT_EQ(log.values[1], target->Data.UID);
    EXPECT_NE(std::find(enemy->PlanetList.begin(), enemy->PlanetList.end(), target), enemy->PlanetList.end());

    // An invader makes it contested: one battle-state event, no change of owner, no selection.
    ship = Launch(w, home, 1);
    log.Clear();
    Land(ship, target);
    EXPECT_EQ(target->Owner(), enemy);
    EXPECT_TRUE(target->Data.IsUnderAttack);
    EXPECT_EQ(log.Count("Battle"), 1);
    EXPECT_EQ(log.Count("Owner"), 0);
    EXPECT_FALSE(target->IsCanBreedBeing());

    // The last invader dies: the owner keeps it, announced again, battle over, fresh directions.
    log.Clear();
    Being* invader = w.BeingsOf(player, target).at(0);
    invader->Death();
    EXPECT_EQ(target->Owner(), enemy);
    EXPECT_FALSE(target->Data.IsUnderAttack);
    EXPECT_EQ(log.Count("Owner"), 2);
    EXPECT_EQ(log.Count("Battle"), 1);
}

TEST(PlanetRules, LastDefenderFallingHandsThePlanetToTheInvaderInOneCall) {
    World w;
    Race* player = w.RaceById(1);
    Race* enemy = w.RaceById(2);
    Planet* target = w.PlanetAt(2);
    Land(Launch(w, w.PlanetAt(1), 1), target);
    Land(Launch(w, w.PlanetAt(0), 2), target);
    ASSERT_EQ(target->Owner(), enemy);
    w.BeingsOf(enemy, target).at(0)->Death();
    EXPECT_EQ(target->Owner(), player);
    EXPECT_EQ(target->Data.Population, 2);
    EXPECT_EQ(std::count(enemy->PlanetList.begin(), enemy->PlanetList.end(), target), 0);
    EXPECT_EQ(std::count(player->PlanetList.begin(), player->PlanetList.end(), target), 1);
}

TEST(PlanetRules, ResourceIsPaidPerBreedAndNeverGoesNegative) {
    World w;
    Race* player = w.RaceById(1);
    player->BreedCost = 2;
    Planet* target = w.PlanetAt(2);
    target->Data.Resource = 5;
    Land(Launch(w, w.PlanetAt(0), 1), target);
    ASSERT_EQ(target->Owner(), player);
    int births = 0;
    while (target->IsCanBreedBeing() && births < 10) {
        target->AddBreedBeing(player->CreateBeing());
        ++births;
    }
    EXPECT_EQ(births, 2); // 5 -> 3 -> 1, and 1 < 2 refuses the third
    EXPECT_EQ(target->Data.Resource, 1);
    target->AddBreedBeing(player->CreateBeing()); // extra beings added without the check
    EXPECT_EQ(target->Data.Resource, 0);

    Planet* unlimited = w.PlanetAt(0);
    for (int i = 0; i < 3; ++i) unlimited->AddBreedBeing(player->CreateBeing());
    EXPECT_EQ(unlimited->Data.Resource, -1);
}

TEST(PlanetRules, CapacityDiscardsOwnLandersButNeverForeignOnes) {
    World w;
    Race* player = w.RaceById(1);
    Race* enemy = w.RaceById(2);
    Planet* small = w.PlanetAt(3); // capacity 3
    const size_t playerBefore = player->BeingList.size();
    Land(Launch(w, w.PlanetAt(0), 4), small);
    EXPECT_EQ(small->Data.Population, 3); // the first three settle, the fourth is discarded
    EXPECT_EQ(player->BeingList.size(), playerBefore - 1);
    Land(Launch(w, w.PlanetAt(1), 4), small);
    EXPECT_EQ(w.BeingsOf(enemy, small).size(), 4u); // foreign beings are always taken
    EXPECT_EQ(small->Owner(), player);
}

TEST(PlanetRules, PlanetEffectsRespectTheFloorAndTheImmuneRace) {
    World w;
    Planet* p = w.PlanetAt(2);
    p->Data.SpeedModify = -100.f;
    p->Data.BreedCDModify = 1.f;
    Race* player = w.RaceById(1);
    Being* b = player->CreateBeing();
    const float cd = b->Data.BreedCD;
    p->ApllyEffectOnBeing(b);
    EXPECT_FLOAT_EQ(b->Data.Speed, 0.1f);
    EXPECT_FLOAT_EQ(b->Data.BreedCD, cd + 1.f);
    player->IsNoDebuff = true;
    const float speed = b->Data.Speed;
    p->ApllyEffectOnBeing(b);
    EXPECT_FLOAT_EQ(b->Data.Speed, speed);
}

TEST(PlanetRules, LaunchRunsOutOfCrewAndNeverBoardsHeroes) {
    World w;
    Race* player = w.RaceById(1);
    Planet* home = w.PlanetAt(0);
    // Swap the home crew for one plain being and two heroes.
    player->HeroBeingID = 11;
    HeroBeing* h1 = w.level->CreateHeroBeing(player);
    HeroBeing* h2 = w.level->CreateHeroBeing(player);
    player->AddBeing(h1);
    player->AddBeing(h2);
    home->AddBreedBeing(h1);
    home->AddBreedBeing(h2);
    const int plain = 4;
    Ship* ship = Launch(w, home, 10);
    EXPECT_EQ(static_cast<int>(ship->CrewList.size()), plain); // leaves with what it could load
    for (Being* crew : ship->CrewList) EXPECT_EQ(dynamic_cast<HeroBeing*>(crew), nullptr);
    EXPECT_EQ(home->Data.Population, 2); // the heroes stay
    EXPECT_EQ(home->GetCrew(), nullptr); // only heroes left: logged, none
    for (Being* crew : ship->CrewList) {
        EXPECT_EQ(crew->LocationPlanet(), nullptr);
        EXPECT_EQ(crew->Data.MoveRadius, 0.f);
    }
}

TEST(PlanetRules, EmptyLaunchIsRemovedOnLanding) {
    World w;
    Planet* home = w.PlanetAt(0);
    home->SpawnShipAndRotation({0.f, 1.f});
    Ship* ship = home->CurrentShip();
    const int uid = ship->Data().UID;
    home->LaunchShip();
    Land(ship, w.PlanetAt(2));
    EXPECT_EQ(w.level->ShipSet().Find(uid), nullptr);
    EXPECT_EQ(w.PlanetAt(2)->Owner(), nullptr);
}
