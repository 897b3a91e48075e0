// The planning opponent: its planet forecast (births, landings, fights, limits), the
// moves it picks from it, how it plays them, and the level's choice of opponent by
// difficulty.
#include "BattleFixture.h"

#include "GameLogic/battle/ai/OpponentDifficulty.h"
#include "GameLogic/battle/ai/PlanetForecast.h"
#include "GameLogic/battle/ai/PlanningAI.h"
#include "GameLogic/battle/ai/SimpleAI.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace BattleTest;

namespace {

void Populate(Planet* p, Race* r, int total) {
    while (p->GetOwnerBeingNum() < total) p->AddBreedBeing(r->CreateBeing());
}

// A foreign race's beings landed on `p` (the planet becomes contested).
void Invade(World& w, Planet* p, Race* r, int count) {
    for (int i = 0; i < count; ++i) {
        Being* b = w.level->CreateBeing(r);
        p->AddLandBeing(b);
    }
}

} // namespace

TEST(PlanetForecast, LandingsFightsAndLimits) {
    World w;
    Race* player = w.RaceById(1); // HumanRace: pairs breed, BreedCD 2
    Race* enemy = w.RaceById(2);
    Planet* empty = w.PlanetAt(2); // capacity 20
    Planet* small = w.PlanetAt(3); // capacity 3
    Planet* home = w.PlanetAt(0);  // the player's, 4 beings

    // An empty planet belongs to the crew that lands on it; births stop with the resource.
    empty->Data.Resource = 5;
    ForecastOutcome f = PlanetForecast::Run(*empty, {{enemy, 1.f, 4, 4}}, 30.f, enemy);
    EXPECT_EQ(f.Owner, enemy);
    EXPECT_EQ(f.OwnerCount, 4 + 5); // resource 5 at a cost of 1: five births, no more
    empty->Data.Resource = -1;
    f = PlanetForecast::Run(*empty, {{enemy, 1.f, 4, 4}}, 60.f, enemy);
    EXPECT_EQ(f.OwnerCount, 20); // and none beyond the capacity

    // The owner's beings beyond the capacity are lost on landing.
    f = PlanetForecast::Run(*small, {{player, 0.5f, 6, 6}}, 1.f, player);
    EXPECT_EQ(f.OwnerCount, 3);

    // A crew larger than the defenders takes the planet, with what is left of it.
    home->Data.Resource = 0; // no births to blur the count
    f = PlanetForecast::Run(*home, {{enemy, 2.f, 9, 9}}, 20.f, player);
    EXPECT_EQ(f.Owner, enemy);
    EXPECT_GT(f.LostAt, 2.f);
    EXPECT_LE(f.LostAt, 10.f);
    EXPECT_EQ(f.SelfCount, 0);
    EXPECT_EQ(f.OwnerCount, 9 - 4);
    // A smaller one is beaten and the planet stays, one being for one.
    f = PlanetForecast::Run(*home, {{enemy, 2.f, 2, 2}}, 20.f, player);
    EXPECT_EQ(f.Owner, player);
    EXPECT_LT(f.LostAt, 0.f);
    EXPECT_EQ(f.SelfMin, 2);
    EXPECT_EQ(f.SelfCount, 2);
}

TEST(PlanetForecast, NoBirthsWhileContestedAndTheSurvivorOfOthersFightIsWeak) {
    World w;
    Race* player = w.RaceById(1);
    Race* enemy = w.RaceById(2);
    Planet* home = w.PlanetAt(0);
    Invade(w, home, enemy, 3); // 4 against 3 on the player's home
    ASSERT_TRUE(home->IsUnderAttack());
    // As seen by a third side: the two fight it out, one being of the player is left.
    const ForecastOutcome f = PlanetForecast::Run(*home, {}, 10.f, nullptr);
    EXPECT_EQ(f.Owner, player);
    EXPECT_FALSE(f.Contested);
    EXPECT_LE(f.EnemyHP, 4); // births only after the fight: one being left breeds alone to nothing
}

TEST(PlanningAI, TakesAPlanetWithWhatItNeedsPlusAMargin) {
    World w;
    Race* enemy = w.RaceById(2);
    Planet* enemyHome = w.PlanetAt(1);
    Populate(enemyHome, enemy, 20);
    PlanningAI ai(enemy);
    const std::vector<PlanningAI::Move> moves = ai.Decide(*w.level);
    ASSERT_FALSE(moves.empty());
    const PlanningAI::Move& m = moves.front();
    EXPECT_EQ(m.Source, enemyHome);
    ASSERT_NE(m.Target, nullptr);
    EXPECT_NE(m.Target->Owner(), enemy);
    // Spare is 20 less the breeding base kept at home; the move sends far less.
    const int keep = static_cast<int>(20 * PlanningAI::kBreedKeep);
    EXPECT_LT(m.Crew, 20 - keep);
    // The crew takes its target by the forecast, and one margin less would not be safe.
    EXPECT_GE(m.Crew, PlanningAI::kMargin + 1);
    // The aim lands where it is meant to, by the flight function the ships fly with.
    const FlightWorld world = FlightWorld::FromLevel(*w.level);
    const Vec2 at{enemyHome->Data.Position.x + m.Direction.x * 1.5f, enemyHome->Data.Position.y + m.Direction.y * 1.5f};
    const FlightPrediction p = ShipFlight::Predict(
        world, ShipFlight::LaunchState(at, Quat::FromZDegrees(ShipFlight::HeadingOf(m.Direction)).ZDegrees(), 5.f), 5.f,
        1.f);
    EXPECT_EQ(p.LandPlanetUID, m.Target->Data.UID);
}

// Fast ships, so that help can land before a fight is over.
Tables FastShips(std::vector<MapPlanet> map) {
    Tables t = StandardTables();
    t.ships = {{1, "ship", 40.f}, {1000, "skinShip", 99.f, 9.f}};
    t.maps = {{1, std::move(map), 0}};
    return t;
}

TEST(PlanningAI, DefendsAPlanetThatFallsUnlessHelped) {
    // The player's home far left; the enemy's home with an outpost beside it.
    World w(FastShips({{-30, 0, 1}, {0, 0, 1}, {7, 0, 1}, {30, 30, 2}}));
    Race* player = w.RaceById(1);
    Race* enemy = w.RaceById(2);
    Planet* enemyHome = w.PlanetAt(1);
    Populate(enemyHome, enemy, 20);
    Planet* outpost = w.PlanetAt(2);
    Invade(w, outpost, enemy, 6);
    Invade(w, outpost, player, 8); // 6 of ours against 8: it falls within seconds
    ASSERT_EQ(outpost->Owner(), enemy);
    PlanningAI ai(enemy);
    const std::vector<PlanningAI::Move> moves = ai.Decide(*w.level);
    ASSERT_EQ(moves.size(), 1u);
    EXPECT_EQ(moves[0].What, PlanningAI::Kind::Defend);
    EXPECT_EQ(moves[0].Target, outpost);
    EXPECT_GE(moves[0].Crew, 2 + PlanningAI::kMargin);         // enough to hold by the forecast
    EXPECT_LE(moves[0].Crew, 8 - 6 + 4 + PlanningAI::kMargin); // and not the whole spare
}

TEST(PlanningAI, PlanetsTooWeakAloneAttackTogetherAndLandTogether) {
    // The player's home above; two enemy planets at different distances below it.
    World w(FastShips({{0, 20, 1}, {-8, 0, 1}, {22, -6, 1}, {40, 40, 2}}));
    Race* player = w.RaceById(1);
    Race* enemy = w.RaceById(2);
    Planet* home = w.PlanetAt(0);
    Populate(home, player, 16);
    home->Data.Resource = 0;      // it breeds no more
    Planet* near = w.PlanetAt(1); // the enemy's home
    Planet* far = w.PlanetAt(2);
    Populate(near, enemy, 20); // 12 to spare each: neither takes 16 alone
    Invade(w, far, enemy, 20);
    w.PlanetAt(3)->Data.MaxCapacity = 0; // nothing else to take
    PlanningAI ai(enemy);
    std::vector<PlanningAI::Move> moves;
    for (const PlanningAI::Move& m : ai.Decide(*w.level))
        if (m.Target == home) moves.push_back(m);
    ASSERT_EQ(moves.size(), 2u);
    EXPECT_EQ(moves[0].What, PlanningAI::Kind::Joint);
    EXPECT_GE(moves[0].Flight, moves[1].Flight); // the longer flight leaves first
    EXPECT_GE(moves[1].LaunchAt - moves[0].LaunchAt, PlanningAI::kSequence - 1e-4f);
    const float landA = moves[0].LaunchAt + moves[0].Flight, landB = moves[1].LaunchAt + moves[1].Flight;
    EXPECT_LT(std::fabs(landA - landB), PlanningAI::kSequence + 0.05f);
}

TEST(PlanningAI, BehindItsShareADecisionTakesSeveralPlanetsAtOnce) {
    // The enemy's home between two empty planets; the player's two planets far off.
    struct Case {
        int playerBeings; // on the player's second planet, beside 20 at home
        size_t moves;
    };
    for (const Case c : {Case{0, 1u}, Case{20, 2u}}) {
        SCOPED_TRACE(c.playerBeings);
        World w(FastShips({{-70, 0, 1}, {0, 0, 1}, {12, 0, 1}, {0, 12, 1}, {-70, 25, 1}}));
        Race* player = w.RaceById(1);
        Race* enemy = w.RaceById(2);
        Populate(w.PlanetAt(0), player, 20);
        if (c.playerBeings) Invade(w, w.PlanetAt(4), player, c.playerBeings);
        Planet* home = w.PlanetAt(1);
        Populate(home, enemy, 16); // an even share against 20, a third of the beings against 40
        PlanningAI ai(enemy);
        const std::vector<PlanningAI::Move> moves = ai.Decide(*w.level);
        ASSERT_EQ(moves.size(), c.moves);
        int crew = 0;
        for (const PlanningAI::Move& m : moves) {
            EXPECT_EQ(m.Source, home);
            EXPECT_TRUE(m.Target == w.PlanetAt(2) || m.Target == w.PlanetAt(3));
            crew += m.Crew;
        }
        if (moves.size() == 2) { EXPECT_NE(moves[0].Target, moves[1].Target); }
        // Together they spend no more than the home can spare.
        EXPECT_LE(crew, 16 - static_cast<int>(20 * PlanningAI::kBreedKeep));
    }
}

TEST(PlanningAI, KeepsAGuardAgainstARivalPlanetInReach) {
    // Nothing to take: the machine's spare beings wear the player's planet down, less
    // the half of the player's beings it keeps against their counter-attack.
    Tables t = FastShips({{-20, 0, 1}, {0, 0, 1}});
    t.levels = {{100, 1, {{4, 0}}}};
    World w(t);
    Race* player = w.RaceById(1);
    Race* machine = w.RaceById(4);
    ASSERT_NE(machine, nullptr);
    Populate(w.PlanetAt(0), player, 20);
    Planet* home = w.PlanetAt(1);
    Populate(home, machine, 20);
    ASSERT_EQ(home->Owner(), machine);
    PlanningAI ai(machine);
    const std::vector<PlanningAI::Move> moves = ai.Decide(*w.level);
    ASSERT_EQ(moves.size(), 1u);
    EXPECT_EQ(moves[0].What, PlanningAI::Kind::Wear);
    EXPECT_GT(moves[0].Crew, 0);
    EXPECT_LE(moves[0].Crew, 20 - (20 / 2 + 1));
}

TEST(PlanningAI, PlaysThroughThePlanetOperationsHalfASecondApart) {
    World w;
    Race* enemy = w.RaceById(2);
    Planet* enemyHome = w.PlanetAt(1);
    Populate(enemyHome, enemy, 20);
    w.level->SetDifficulty(OpponentDifficulty::Hard);
    w.level->SetAI();
    ASSERT_EQ(w.level->AIList().size(), 1u);
    IOpponent* ai = w.level->AIList()[0].get();
    ASSERT_NE(dynamic_cast<PlanningAI*>(ai), nullptr);
    // Its first decision, its aim searches spread over frames, comes within a few
    // seconds and makes the aimed ship.
    for (int i = 0; i < 240 && !enemyHome->CurrentShip(); ++i) w.Run(1.f / 60.f);
    Ship* ship = enemyHome->CurrentShip();
    ASSERT_NE(ship, nullptr);
    EXPECT_EQ(ship->Data().RegisterCrewCount, 0);
    w.Run(0.5f);
    EXPECT_GT(ship->Data().RegisterCrewCount, 0);
    EXPECT_EQ(ship->Data().State, ShipState::Aim);
    const int crew = ship->Data().RegisterCrewCount;
    w.Run(0.5f);
    EXPECT_EQ(ai->LaunchCount(), 1);
    EXPECT_EQ(enemyHome->CurrentShip(), nullptr);
    EXPECT_LE(enemyHome->GetOwnerBeingNum(), 20 - crew + 1); // a birth may have come meanwhile
}

TEST(PlanningAI, ADecisionSpreadOverFramesPlaysWhatTheWholeDecisionPicks) {
    World w;
    Race* enemy = w.RaceById(2);
    Planet* enemyHome = w.PlanetAt(1);
    Populate(enemyHome, enemy, 20);
    enemyHome->Data.Resource = 0; // no births: the map stands still while it decides
    PlanningAI whole(enemy);
    const std::vector<PlanningAI::Move> moves = whole.Decide(*w.level);
    ASSERT_FALSE(moves.empty());
    w.level->SetDifficulty(OpponentDifficulty::Hard);
    w.level->SetAI();
    auto* ai = dynamic_cast<PlanningAI*>(w.level->AIList()[0].get());
    ASSERT_NE(ai, nullptr);
    int deciding = 0;
    for (int i = 0; i < 240 && !enemyHome->CurrentShip(); ++i) {
        w.Run(1.f / 60.f);
        deciding += ai->Deciding() ? 1 : 0;
    }
    // Its aim searches took many frames, a few flight steps each.
    EXPECT_GT(deciding, 10);
    Ship* ship = enemyHome->CurrentShip();
    ASSERT_NE(ship, nullptr);
    const FlightPrediction p = ShipFlight::Predict(*w.level, ship->Data());
    EXPECT_EQ(p.LandPlanet, moves.front().Target);
}

TEST(PlanningAI, SendsNothingMoreToAPlanetItsCrewInFlightTakes) {
    World w;
    Race* enemy = w.RaceById(2);
    Planet* enemyHome = w.PlanetAt(1);
    Populate(enemyHome, enemy, 20);
    w.level->SetDifficulty(OpponentDifficulty::Hard);
    w.level->SetAI();
    auto* ai = dynamic_cast<PlanningAI*>(w.level->AIList()[0].get());
    ASSERT_NE(ai, nullptr);
    for (int i = 0; i < 400 && ai->LaunchCount() == 0; ++i) w.Run(1.f / 60.f);
    ASSERT_EQ(ai->LaunchCount(), 1);
    // The crew is on its way to an empty planet; the next decision looks elsewhere.
    Planet* target = nullptr;
    for (const auto& [uid, ship] : w.level->ShipSet().Entries())
        if (ship->GetRace() == enemy) target = ShipFlight::Predict(*w.level, ship->Data()).LandPlanet;
    ASSERT_NE(target, nullptr);
    ASSERT_EQ(target->Owner(), nullptr);
    for (const PlanningAI::Move& m : ai->Decide(*w.level)) EXPECT_NE(m.Target, target);
}

TEST(PlanningAI, DropsALaunchWhoseSourceComesUnderAttack) {
    World w;
    Race* player = w.RaceById(1);
    Race* enemy = w.RaceById(2);
    Planet* enemyHome = w.PlanetAt(1);
    Populate(enemyHome, enemy, 20);
    w.level->SetDifficulty(OpponentDifficulty::Hard);
    w.level->SetAI();
    for (int i = 0; i < 240 && !enemyHome->CurrentShip(); ++i) w.Run(1.f / 60.f);
    Ship* ship = enemyHome->CurrentShip();
    ASSERT_NE(ship, nullptr);
    const int shipUID = ship->Data().UID;
    Invade(w, enemyHome, player, 1);
    w.Run(1.5f);
    EXPECT_EQ(w.level->AIList()[0]->LaunchCount(), 0);
    EXPECT_EQ(w.level->ShipSet().Find(shipUID), nullptr);
}

TEST(OpponentDifficulty, TheLevelPicksTheOpponentByDifficulty) {
    struct Case {
        OpponentDifficulty d;
        bool planner;
        float cooldown;
    };
    const Case cases[] = {
        {OpponentDifficulty::Normal, false, 10.f},
        {OpponentDifficulty::Easy, false, 10.f * Difficulty::kEasyPace},
        {OpponentDifficulty::Hard, true, 0.f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Difficulty::Name(c.d));
        World w;
        w.level->SetDifficulty(c.d);
        w.level->SetAI();
        ASSERT_EQ(w.level->AIList().size(), 1u);
        auto* simple = dynamic_cast<SimpleAI*>(w.level->AIList()[0].get());
        EXPECT_EQ(simple == nullptr, c.planner);
        if (simple) { EXPECT_FLOAT_EQ(simple->BehaviourCycleCooldown(), c.cooldown); }
    }
    World plain; // nobody set it: Normal, the plain opponent
    EXPECT_EQ(plain.level->Difficulty(), OpponentDifficulty::Normal);
}

TEST(OpponentDifficulty, EasyWaitsLongerForEveryStep) {
    World w;
    Race* enemy = w.RaceById(2);
    Populate(w.PlanetAt(1), enemy, 8);
    w.level->SetDifficulty(OpponentDifficulty::Easy);
    w.level->SetAI();
    auto* ai = dynamic_cast<SimpleAI*>(w.level->AIList()[0].get());
    ASSERT_NE(ai, nullptr);
    w.level->UpdateLevel(10.f); // a Normal opponent would decide here
    EXPECT_EQ(ai->CurSelectPlanet(), nullptr);
    for (int i = 0; i < 200 && !ai->CurSelectPlanet(); ++i) w.level->UpdateLevel(1.f);
    ASSERT_NE(ai->CurSelectPlanet(), nullptr);
    w.level->UpdateLevel(0.6f); // past Normal's half second, not past Easy's
    EXPECT_EQ(ai->OperationsQueue().size(), 2u);
}

TEST(OpponentDifficulty, NamesNumbersCycleAndRewards) {
    OpponentDifficulty d = OpponentDifficulty::Normal;
    for (const char* n : {"easy", "normal", "hard"}) {
        ASSERT_TRUE(Difficulty::Parse(n, d));
        EXPECT_STREQ(Difficulty::Name(d), n);
        EXPECT_EQ(Difficulty::FromInt(static_cast<int>(d)), d);
    }
    EXPECT_FALSE(Difficulty::Parse("Hard", d));
    EXPECT_EQ(d, OpponentDifficulty::Hard); // untouched by a bad name
    EXPECT_EQ(Difficulty::FromInt(7), OpponentDifficulty::Normal);
    EXPECT_EQ(Difficulty::FromInt(-1), OpponentDifficulty::Normal);
    EXPECT_EQ(Difficulty::Next(OpponentDifficulty::Hard), OpponentDifficulty::Easy);
    EXPECT_EQ(Difficulty::Next(OpponentDifficulty::Easy), OpponentDifficulty::Normal);
    EXPECT_EQ(Difficulty::WinReward(10, OpponentDifficulty::Hard), 15);
    EXPECT_EQ(Difficulty::WinReward(7, OpponentDifficulty::Hard), 10); // rounded down
    EXPECT_EQ(Difficulty::WinReward(10, OpponentDifficulty::Normal), 10);
    EXPECT_EQ(Difficulty::WinReward(10, OpponentDifficulty::Easy), 10);
    EXPECT_EQ(Difficulty::WinReward(0, OpponentDifficulty::Hard), 0);
}
