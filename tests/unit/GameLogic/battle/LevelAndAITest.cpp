// Races dying, the player's loss, the level's walks and queries, ships and the computer opponent.
#include "BattleFixture.h"

#include "GameLogic/battle/ai/SimpleAI.h"
#include "GameLogic/battle/ShipFlight.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <deque>

using namespace BattleTest;

TEST(RaceDeath, PlayerLosesAtOneBeingAndAWipedRaceLeavesAtOnce) {
    World w;
    EventLog log;
    log.Hook(ICommonLogic_Event::LevelLose, "Lose");
    Race* player = w.RaceById(1);
    while (player->BeingList.size() > 2) player->BeingList.front()->Death();
    EXPECT_EQ(log.Count("Lose"), 0);
    player->BeingList.front()->Death();
    EXPECT_EQ(log.Count("Lose"), 1); // one being left, still alive

    Race* enemy = w.RaceById(2);
    Planet* enemyHome = w.PlanetAt(1);
    while (!enemy->BeingList.empty()) enemy->BeingList.front()->Death();
    EXPECT_EQ(w.level->FindRace(2), nullptr);
    EXPECT_EQ(enemyHome->Owner(), nullptr);
    EXPECT_TRUE(enemy->IsRemoved()); // the object stays valid for late callers
    EXPECT_TRUE(enemy->PlanetList.empty());
}

TEST(RaceDeath, UnknownRaceScriptLeavesBeingsWithoutAbilities) {
    Tables t = StandardTables();
    t.levels = {{100, 1, {{9, 0}}}};
    World w(t);
    Race* plain = w.RaceById(9);
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->RaceAbility(), nullptr);
    Being* b = plain->BeingList.front();
    EXPECT_TRUE(b->AbilityList().empty());
    Being* mine = w.RaceById(1)->BeingList.front();
    w.Collide(mine, b);
    EXPECT_EQ(b->Data.CurHP, 1);                            // takes no damage
    EXPECT_EQ(w.level->FindBeing(mine->Data.UID), nullptr); // its enemy still does
}

// Race 2 sits between two others and empties itself from inside its own update callback, which
// changes the race collection while the level walks it. A skipped neighbour would show as 0 ticks
// for race 5, a repeated one as 2.
TEST(LevelWalk, ARaceRemovedDuringTheUpdateMakesNoOtherSkipOrRepeat) {
    Tables t = StandardTables();
    t.levels = {{100, 1, {{2, 0}, {5, 0}}}};
    World w(t);
    int ticks[3] = {0, 0, 0};
    Race* races[3] = {w.RaceById(1), w.RaceById(2), w.RaceById(5)};
    // The index is captured by value because the loop variable is gone by the time the callbacks
    // fire; the counters are captured by reference and outlive the update.
    for (int i = 0; i < 3; ++i) races[i]->OnRaceUpdate.AddCallback([&ticks, i]() { ++ticks[i]; });
    Race* doomed = races[1];
    doomed->OnRaceUpdate.AddCallback([doomed]() {
        while (!doomed->BeingList.empty()) doomed->BeingList.front()->Death();
    });
    w.level->UpdateLevel(1.f / 60.f);
    EXPECT_EQ(ticks[0], 1);
    EXPECT_EQ(ticks[1], 1);
    EXPECT_EQ(ticks[2], 1);
    EXPECT_EQ(w.level->FindRace(2), nullptr);
}

TEST(LevelQueries, OrderNeighboursAndIds) {
    World w;
    const int firstUID = w.PlanetAt(0)->Data.UID;
    EXPECT_FALSE(w.level->IsLastLevel());
    EXPECT_EQ(w.level->GetNextLevelID(), 101);
    EXPECT_FALSE(w.level->IsGuideLevel());
    EXPECT_EQ(w.level->GetNearestPlanet({19.f, 1.f, 0.f}), w.PlanetAt(1));
    EXPECT_EQ(w.level->GetNearestEmptyPlanet({0.f, 0.f, 0.f}), w.PlanetAt(2));
    EXPECT_EQ(w.level->GetNearestEnemyPlanetPos(w.RaceById(2), {20.f, 0.f, 0.f}), w.PlanetAt(0));
    EXPECT_EQ(w.level->GetFarthestPlanetPos({20.f, 0.f, 0.f}), (Vec3{-20.f, 0.f, 0.f}));
    EXPECT_FALSE(w.level->CheckIskWin());

    World last(StandardTables(), 102);
    EXPECT_TRUE(last.level->IsLastLevel());
    EXPECT_EQ(last.level->GetNextLevelID(), 102);
    EXPECT_GT(last.PlanetAt(0)->Data.UID, firstUID); // UIDs keep growing across levels
}

TEST(LevelQueries, RandomPlanetsOnlyMapPutsThePlayerOnTheFirstOne) {
    Tables t = StandardTables();
    // The map lists no fixed planets and asks for 3 random ones, so the player's start cannot come
    // from a placed planet and falls to the first in the set.
    t.maps = {{1, {}, 3}};
    World w(t);
    ASSERT_EQ(w.level->PlanetSet().Size(), 3u);
    EXPECT_EQ(w.PlanetAt(0)->Owner(), w.RaceById(1));
    EXPECT_EQ(w.level->GetPlayerInitPlanet(), w.PlanetAt(0));
    for (auto& [uid, p] : w.level->PlanetSet().Entries()) {
        const float r = p->Data.Position.Magnitude();
        // The distance from the origin must lie in 10 to 50; the small slack absorbs float
        // rounding in the magnitude.
        EXPECT_GE(r, 10.f - 1e-3f);
        EXPECT_LE(r, 50.f + 1e-3f);
    }
}

TEST(LevelBuild, APlanetViewFinishingAfterTheLevelIsGoneDoesNothing) {
    struct SlowEntities : FakeEntities {
        std::vector<std::function<void(bool)>> pending;
        void ShowPlanet(PlanetData&, const std::string&, std::function<void(bool)> done) override {
            pending.push_back(std::move(done));
        }
    } slow;
    EnsureTypes();
    StandardTables().Install();
    BattleServices::SetEntities(&slow);
    auto level = std::make_unique<Level>(100);
    Level::SetCurrent(level.get());
    level->OnLevelBuild();
    ASSERT_EQ(slow.pending.size(), 1u);
    level->OnLevelDestroy();
    level.reset();
    Level::SetCurrent(nullptr);
    slow.pending.front()(true); // must neither crash nor build
    BattleServices::SetEntities(nullptr);
}

TEST(Ships, AimingGeometryAndSkin) {
    World w;
    Planet* home = w.PlanetAt(0); // radius 1, size 1 at the origin
    w.input.pointer = {5.f, 0.f, 0.f};
    home->SpawnShip();
    Ship* ship = home->CurrentShip();
    const float radius = ship->Data().RotateRadius;
    EXPECT_FLOAT_EQ(radius, 1.f + 0.5f);
    EXPECT_NEAR(ship->Data().Position.x, radius, 1e-5f);
    EXPECT_NEAR(ship->Data().Position.y, 0.f, 1e-5f);
    EXPECT_NEAR(std::fmod(ship->Data().Rotation.ZDegrees() + 360.f, 360.f), 270.f, 1e-3f);
    EXPECT_EQ(ship->Data().SpriteName, "ship"); // no profile loaded: the race's own sprite
    EXPECT_FLOAT_EQ(ship->Data().Speed, 5.f);
    w.input.pointer = {0.f, 0.f, 0.f};
    home->AimLaunchDir();
    EXPECT_EQ(ship->Data().Position, (Vec3{0.f, 0.f, 0.f}));
}

// Created without any aiming, the ship takes the planet's position (20, 0, 0) plus 1.5 upwards,
// and a quaternion w of 1 means no rotation.
TEST(Ships, ANewShipWaitsOnTopOfItsPlanet) {
    World w;
    Ship* ship = w.level->CreateShip(w.RaceById(2), w.PlanetAt(1));
    EXPECT_EQ(ship->Data().Position, (Vec3{20.f, 1.5f, 0.f}));
    EXPECT_FLOAT_EQ(ship->Data().Rotation.w, 1.f);
    EXPECT_EQ(ship->Data().State, ShipState::Aim);
}

TEST(PlayerInput, SelectLoadAndLaunchThroughTheLevel) {
    World w;
    EventLog log;
    log.Hook(IBattleUI_Event::LoadCrewAmountChange, "Crew");
    Planet* home = w.PlanetAt(0);
    w.input.down = true;
    w.input.planet = w.PlanetAt(1)->Data.UID; // not the player's
    w.level->SelectPlanet({});
    EXPECT_FALSE(w.level->HasSelectedPlanet());
    w.input.planet = home->Data.UID;
    bool selected = false;
    w.level->SelectPlanet([&] { selected = true; });
    EXPECT_TRUE(selected);
    EXPECT_EQ(home->Data.State, PlanetState::SelectCrew);
    // Released with no crew dragged: unselected, -1 sent.
    w.input.down = false;
    w.input.up = true;
    w.level->LoadCrew({});
    EXPECT_FALSE(w.level->HasSelectedPlanet());
    EXPECT_EQ(home->Data.State, PlanetState::Normal);
    ASSERT_EQ(log.Count("Crew"), 1);
    EXPECT_EQ(log.values.back(), -1);
    // Select again, drag 2, release: a ship with 2 crew waits; press and release launches.
    w.input.up = false;
    w.input.down = true;
    w.level->SelectPlanet({});
    w.level->CacheLoadCrewNum = 2;
    w.input.down = false;
    w.input.up = true;
    w.input.pointer = {0.f, -5.f, 0.f}; // released off the planet
    bool loaded = false;
    w.level->LoadCrew([&] { loaded = true; });
    ASSERT_TRUE(loaded);
    Ship* ship = home->CurrentShip();
    ASSERT_NE(ship, nullptr);
    EXPECT_EQ(ship->Data().RegisterCrewCount, 2);
    w.input.up = false;
    w.input.down = true;
    w.input.pointer = {0.f, 10.f, 0.f};
    w.level->LaunchShip({}, {});
    EXPECT_TRUE(w.level->IsAim);
    w.input.down = false;
    w.input.up = true;
    w.level->LaunchShip({}, {});
    EXPECT_EQ(ship->CrewList.size(), 2u);
    EXPECT_EQ(ship->Data().State, ShipState::Fly);
    EXPECT_EQ(home->Data.Population, 2);
}

namespace {
// The player's home (planet 0, radius 1 at the origin) selected with `crew` dragged
// out and released at `at`; true when a ship now waits to be aimed.
bool DragCrew(World& w, int crew, Vec3 at) {
    Planet* home = w.PlanetAt(0);
    // Clearing the whole input drops any back, overUI or button flag left by an earlier scenario,
    // which could otherwise cancel or block this drag.
    w.input = {};
    w.input.down = true;
    w.input.planet = home->Data.UID;
    w.input.pointer = {0.f, 0.f, 0.f};
    w.level->SelectPlanet({});
    w.level->CacheLoadCrewNum = crew;
    w.input.down = false;
    w.input.up = true;
    w.input.pointer = at;
    bool loaded = false;
    w.level->LoadCrew([&] { loaded = true; });
    // The release that loaded the crew is cleared so that the next LaunchShip call does not see it
    // as its own.
    w.input.up = false;
    return loaded;
}
} // namespace

// A release on another planet aims at that planet, not along the finger: behind a
// planet in the way the ship takes a path that lands on the tapped one, shown for a
// moment before it goes; a planet no flight reaches gets a note and nothing flies.
TEST(PlayerInput, ATapOnAPlanetAimsAtItOrSaysItCannotBeReached) {
    Tables t = StandardTables();
    t.maps = {{1, {{0, 0, 1}, {12, 0, 1}, {24, 2, 1}, {400, 0, 1}}, 0}};
    World w(t);
    for (const auto& [uid, planet] : w.level->PlanetSet().Entries()) planet->Data.GravityRange = 64.f;
    Planet* home = w.PlanetAt(0);
    Planet* blocker = w.PlanetAt(1);
    Planet* behind = w.PlanetAt(2);
    Planet* far = w.PlanetAt(3);
    std::vector<std::pair<int, std::string>> notes;
    BattleServices::ShowPlanetNote = [&notes](int32_t uid, const char* text) { notes.emplace_back(uid, text); };
    struct Unhook {
        ~Unhook() { BattleServices::ShowPlanetNote = nullptr; }
    } unhook;
    auto tap = [&](Planet* target) {
        w.input.down = true;
        w.input.under = target->Data.UID;
        w.input.pointer = target->Data.Position;
        w.level->LaunchShip({}, {});
        w.input.down = false;
        w.input.up = true;
    };

    ASSERT_TRUE(DragCrew(w, 2, {0.f, -5.f, 0.f}));
    Ship* ship = home->CurrentShip();
    ASSERT_NE(ship, nullptr);
    const float norm = std::sqrt(24.f * 24.f + 2.f * 2.f);
    ASSERT_EQ(ShipFlight::Predict(*w.level, ship->Data(), Vec2{24.f / norm, 2.f / norm}).LandPlanetUID, blocker->Data.UID)
        << "the straight line ends on the planet in between";
    bool launched = false;
    tap(behind);
    const FlightPrediction aimed = ShipFlight::Predict(*w.level, ship->Data());
    EXPECT_TRUE(aimed.Lands());
    EXPECT_EQ(aimed.LandPlanetUID, behind->Data.UID) << "held on the planet, the aim already lands there";
    w.level->LaunchShip([&] { launched = true; }, {});
    EXPECT_FALSE(launched) << "the path shows first";
    EXPECT_TRUE(w.level->IsTapLaunchPending());
    w.input = {};
    int frames = 0;
    while (!launched && frames < 600) {
        w.level->LaunchShip([&] { launched = true; }, {});
        ++frames;
    }
    EXPECT_TRUE(launched);
    EXPECT_NEAR(frames / 60.f, Level::kTapShowSeconds, 2.f / 60.f);
    EXPECT_EQ(ship->Data().State, ShipState::Fly);
    EXPECT_EQ(ShipFlight::Predict(*w.level, ship->Data()).LandPlanetUID, behind->Data.UID);
    EXPECT_TRUE(notes.empty());

    // Out past the level's range: no flight gets there.
    ASSERT_TRUE(DragCrew(w, 2, {0.f, -5.f, 0.f}));
    Ship* second = home->CurrentShip();
    ASSERT_NE(second, nullptr);
    launched = false;
    tap(far);
    w.level->LaunchShip([&] { launched = true; }, {});
    w.input = {};
    for (int i = 0; i < 60; ++i) w.level->LaunchShip([&] { launched = true; }, {});
    EXPECT_FALSE(launched);
    EXPECT_EQ(second->Data().State, ShipState::Aim) << "the ship waits for another aim";
    EXPECT_TRUE(w.level->HasSelectedPlanet());
    ASSERT_EQ(notes.size(), 1u);
    EXPECT_EQ(notes[0].first, far->Data.UID);
    EXPECT_EQ(w.level->LastNote().PlanetUID, far->Data.UID);
    w.level->CancelSelection();
}

// A refused move says why at the planet: a drag let go inside its first step, and a
// press on a planet of the player's that is under attack.
TEST(PlayerInput, ARefusedMoveSaysWhyAtThePlanet) {
    World w;
    Planet* home = w.PlanetAt(0);
    std::vector<std::pair<int, std::string>> notes;
    BattleServices::ShowPlanetNote = [&notes](int32_t uid, const char* text) { notes.emplace_back(uid, text); };
    struct Unhook {
        ~Unhook() { BattleServices::ShowPlanetNote = nullptr; }
    } unhook;
    EXPECT_FALSE(DragCrew(w, -1, {0.5f, 0.f, 0.f}));
    ASSERT_EQ(notes.size(), 1u);
    EXPECT_EQ(notes[0].first, home->Data.UID);
    EXPECT_EQ(notes[0].second, "向外拖远一些来装载船员");

    home->AddLandBeing(w.level->CreateBeing(w.level->FindRace(2)));
    ASSERT_TRUE(home->IsUnderAttack());
    ASSERT_TRUE(home->IsPlayerPlanet());
    w.input = {};
    w.input.down = true;
    w.input.planet = home->Data.UID;
    w.level->SelectPlanet({});
    EXPECT_FALSE(w.level->HasSelectedPlanet());
    ASSERT_EQ(notes.size(), 2u);
    EXPECT_EQ(notes[1].first, home->Data.UID);
    EXPECT_EQ(notes[1].second, "正在交战，不能出兵");
    // A neutral or enemy planet pressed in passing says nothing.
    w.input.planet = w.PlanetAt(1)->Data.UID;
    w.level->SelectPlanet({});
    EXPECT_EQ(notes.size(), 2u);
}

TEST(PlayerInput, CancelPutsTheCrewBackAndReturnsToSelection) {
    World w;
    Planet* home = w.PlanetAt(0);
    Race* player = home->Owner();
    const int population = home->Data.Population;
    // Released back over the middle of the source planet (the view counts no crew there).
    EXPECT_FALSE(DragCrew(w, -1, {0.5f, 0.f, 0.f}));
    EXPECT_FALSE(w.level->HasSelectedPlanet());
    EXPECT_EQ(home->CurrentShip(), nullptr);
    // The back action in the middle of a drag.
    w.input = {};
    w.input.down = true;
    w.input.planet = home->Data.UID;
    w.level->SelectPlanet({});
    w.input.down = false;
    // Neither button flag is set here, so the back action alone has to end the drag.
    w.input.back = true;
    w.level->LoadCrew([] { ADD_FAILURE() << "cancelled drags load nothing"; });
    EXPECT_FALSE(w.level->HasSelectedPlanet());
    EXPECT_EQ(home->Data.State, PlanetState::Normal);

    // Once a ship waits: back, a press on the source planet, and a press outside
    // released over it all call the launch off; the crew stays, the ship goes.
    enum class How { Back, PressSource, ReleaseOverSource };
    for (How how : {How::Back, How::PressSource, How::ReleaseOverSource}) {
        ASSERT_TRUE(DragCrew(w, 3, {0.f, -5.f, 0.f}));
        Ship* ship = home->CurrentShip();
        ASSERT_NE(ship, nullptr);
        // The uid is copied now because the cancel removes the ship, and the lookup afterwards
        // must not go through its pointer.
        const int32_t uid = ship->Data().UID;
        bool cancelled = false, launched = false;
        auto step = [&] { w.level->LaunchShip([&] { launched = true; }, [&] { cancelled = true; }); };
        if (how == How::Back) {
            w.input.back = true;
            step();
        } else if (how == How::PressSource) {
            w.input.down = true;
            // This point is about 0.28 from the centre, inside the planet's radius of 1, so the
            // press itself cancels.
            w.input.pointer = {0.2f, 0.2f, 0.f};
            step();
        } else {
            w.input.down = true;
            w.input.pointer = {0.f, 8.f, 0.f};
            step();
            w.input.down = false;
            w.input.up = true;
            // The press at distance 8 began a normal aim; only the release at 0.5, inside the
            // radius, turns it into a cancel.
            w.input.pointer = {0.f, 0.5f, 0.f};
            step();
        }
        EXPECT_TRUE(cancelled);
        EXPECT_FALSE(launched);
        EXPECT_EQ(w.level->ShipSet().Find(uid), nullptr) << "the aimed ship is gone";
        EXPECT_TRUE(player->ShipList().empty());
        EXPECT_EQ(home->Data.Population, population) << "the crew never left";
        // A press on the source planet starts the next move at once.
        EXPECT_EQ(w.level->HasSelectedPlanet(), how == How::PressSource);
        // The press left the planet selected for a new move, and this selection must not carry
        // over into the next scenario.
        if (how == How::PressSource) w.level->CancelSelection();
    }
    // A press over the HUD does not aim: the ship waits on.
    ASSERT_TRUE(DragCrew(w, 3, {0.f, -5.f, 0.f}));
    w.input.down = true;
    w.input.overUI = true;
    w.input.pointer = {0.f, 8.f, 0.f};
    w.level->LaunchShip({}, {});
    EXPECT_FALSE(w.level->IsAim);
    EXPECT_NE(home->CurrentShip(), nullptr);
    w.level->CancelSelection();
}

TEST(PlayerInput, APlanetChangingHandsEndsTheDragAndTakesItsAimedShipAlong) {
    World w;
    Planet* home = w.PlanetAt(0);
    Race* player = home->Owner();
    Race* enemy = w.RaceById(2);
    ASSERT_NE(enemy, nullptr);
    // During the drag the planet falls: the release spawns nobody's ship.
    w.input = {};
    w.input.down = true;
    w.input.planet = home->Data.UID;
    w.level->SelectPlanet({});
    w.level->CacheLoadCrewNum = 3;
    home->SetOwner(enemy);
    w.input.down = false;
    // One call runs after the planet has fallen with neither button flag set, so the change of
    // owner is met in the middle of the drag before the release arrives.
    w.level->LoadCrew({});
    w.input.up = true;
    w.input.pointer = {0.f, -5.f, 0.f};
    w.level->LoadCrew([] { ADD_FAILURE() << "the enemy's crew is not the player's to send"; });
    EXPECT_FALSE(w.level->HasSelectedPlanet());
    EXPECT_EQ(home->CurrentShip(), nullptr);
    EXPECT_TRUE(enemy->ShipList().empty());

    // Aimed, then lost: the ship leaves the screen and the count, the aim ends.
    home->SetOwner(player);
    ASSERT_TRUE(DragCrew(w, 3, {0.f, -5.f, 0.f}));
    const int32_t uid = home->CurrentShip()->Data().UID;
    // The checks that follow run without any level update in between, so SetOwner itself must
    // remove the aimed ship from the level, the race's list and the planet.
    home->SetOwner(enemy);
    EXPECT_EQ(w.level->ShipSet().Find(uid), nullptr);
    EXPECT_TRUE(player->ShipList().empty());
    EXPECT_EQ(home->CurrentShip(), nullptr);
    bool cancelled = false;
    // The input side learns of the loss at its next call, which must report a cancel and drop the
    // selection even though no button changed.
    w.level->LaunchShip([] { ADD_FAILURE(); }, [&] { cancelled = true; });
    EXPECT_TRUE(cancelled);
    EXPECT_FALSE(w.level->HasSelectedPlanet());
    EXPECT_NE(std::find(w.entities.hidden.begin(), w.entities.hidden.end(), uid), w.entities.hidden.end())
        << "its view is taken down";

    // A second ship made on a planet takes the place of the first, which goes.
    home->SetOwner(player);
    home->SpawnShipAndRotation({1.f, 0.f});
    const int32_t first = home->CurrentShip()->Data().UID;
    home->SpawnShipAndRotation({0.f, 1.f});
    EXPECT_EQ(w.level->ShipSet().Find(first), nullptr);
    // The replaced ship must leave the race's list as well as the level; otherwise this count
    // would be 2.
    EXPECT_EQ(player->ShipList().size(), 1u);
    home->CancelCurrentShip();
}

// ---- computer opponent --------------------------------------------------------------

namespace {
struct AIWorld : World {
    AIWorld() : World() {
        level->SetAI();
        ai = dynamic_cast<SimpleAI*>(level->AIList().at(0).get());
    }
    SimpleAI* ai;
};
// The race must own the planet: the loop counts the owner's beings, so adding another race's would
// never end it. A planet already at or above the total is left unchanged.
void Populate(World& /*w*/, Planet* p, Race* r, int total) {
    while (p->GetOwnerBeingNum() < total) p->AddBreedBeing(r->CreateBeing());
}
} // namespace

TEST(Opponent, CrewCountsPerStrategy) {
    struct Case {
        AIStrategyType type;
        int population, capacity;
        int expected;
    };
    const Case cases[] = {
        {AIStrategyType::Random, 9, 10, 4},
        {AIStrategyType::Aggressive, 3, 3, 2}, // min(1.5, 2) raised to 2
        {AIStrategyType::Aggressive, 30, 30, 15},
    };
    for (const Case& c : cases) {
        AIWorld w;
        Race* enemy = w.RaceById(2);
        Planet* p = w.PlanetAt(1);
        p->Data.MaxCapacity = c.capacity;
        Populate(w, p, enemy, c.population);
        w.ai->SetStrategyType(c.type);
        for (int tries = 0; tries < 200 && !w.ai->CurSelectPlanet(); ++tries) w.level->UpdateLevel(10.f);
        ASSERT_EQ(w.ai->CurSelectPlanet(), p);
        EXPECT_EQ(w.ai->LoadCrewAmount(), c.expected);
    }
}

// With 3 beings no planet qualifies, and each failed cycle multiplies the cooldown by 0.6: 10
// becomes 6, then 3.6.
TEST(Opponent, SmallPlanetsNeverLaunchAndFailedCyclesShorten) {
    AIWorld w;
    Race* enemy = w.RaceById(2);
    while (enemy->BeingList.size() > 3) enemy->BeingList.front()->Death();
    w.level->UpdateLevel(10.f);
    EXPECT_EQ(w.ai->CurSelectPlanet(), nullptr);
    EXPECT_FLOAT_EQ(w.ai->BehaviourCycleCooldown(), 6.f);
    w.level->UpdateLevel(6.f);
    EXPECT_NEAR(w.ai->BehaviourCycleCooldown(), 3.6f, 1e-5f);
}

TEST(Opponent, ThresholdIsStrict) {
    AIWorld w;
    Planet* p = w.PlanetAt(1);
    p->Data.MaxCapacity = 4; // ratio 1 with 4 beings
    w.ai->SetStrategyType(AIStrategyType::Random);
    EXPECT_EQ(w.ai->SelectActivePlanet(), p);         // a full planet qualifies unless the draw is 1
    p->Data.MaxCapacity = 8;                          // ratio 0.5
    w.ai->SetStrategyType(AIStrategyType::Defensive); // threshold 0.5 .. 1
    EXPECT_EQ(w.ai->SelectActivePlanet(), nullptr);
}

TEST(Opponent, PlaysTheSequenceHalfASecondApartAndAbandonsALostPlanet) {
    AIWorld w;
    Race* enemy = w.RaceById(2);
    Planet* p = w.PlanetAt(1);
    p->Data.MaxCapacity = 8;
    Populate(w, p, enemy, 8);
    w.ai->SetStrategyType(AIStrategyType::Aggressive);
    w.level->UpdateLevel(10.f); // decides and makes the ship in the same frame
    ASSERT_EQ(w.ai->CurSelectPlanet(), p);
    ASSERT_NE(p->CurrentShip(), nullptr);
    EXPECT_EQ(w.ai->OperationsQueue().size(), 3u);
    Ship* ship = p->CurrentShip();
    EXPECT_EQ(ship->Data().RegisterCrewCount, 0);
    w.level->UpdateLevel(0.25f); // the decision frame was long: the crew count follows at once
    EXPECT_EQ(ship->Data().RegisterCrewCount, 4);
    w.level->UpdateLevel(0.2f); // 0.45 s into its interval: the launch waits
    EXPECT_EQ(ship->Data().State, ShipState::Aim);
    // The planet falls under attack before the launch: the sequence is dropped.
    Being* intruder = w.RaceById(1)->BeingList.front();
    w.PlanetAt(0)->RemoveBeing(intruder);
    p->AddLandBeing(intruder);
    const int shipUID = ship->Data().UID;
    for (int i = 0; i < 60; ++i) w.level->UpdateLevel(1.f / 60.f);
    EXPECT_EQ(w.ai->CurSelectPlanet(), nullptr);
    EXPECT_EQ(w.ai->LaunchCount(), 0);
    EXPECT_EQ(w.level->ShipSet().Find(shipUID), nullptr); // its unlaunched ship is taken down
    EXPECT_EQ(p->GetOwnerBeingNum(), 8);
}

// The opponent outlives its race and keeps failing cycles. After 20 of them the cooldown is 10 x
// 0.6^20, about 0.0004 s; 14 would already bring it below 0.01.
TEST(Opponent, WipedOutRaceKeepsCyclingHarmlessly) {
    AIWorld w;
    Race* enemy = w.RaceById(2);
    while (!enemy->BeingList.empty()) enemy->BeingList.front()->Death();
    for (int i = 0; i < 20; ++i) w.level->UpdateLevel(10.f);
    EXPECT_EQ(w.ai->LaunchCount(), 0);
    EXPECT_LT(w.ai->BehaviourCycleCooldown(), 0.01f);
}

namespace {
// Failed cycles (too few beings) shrink the cooldown to 10 x 0.6^5 = 0.78 s, below the
// length of one sequence; then the planet is filled so the next cycle decides.
void ShrinkCooldownBelowASequence(AIWorld& w, Planet* p) {
    Race* enemy = w.RaceById(2);
    while (enemy->BeingList.size() > 3) enemy->BeingList.front()->Death();
    while (w.ai->BehaviourCycleCooldown() > 1.f) w.level->UpdateLevel(w.ai->BehaviourCycleCooldown());
    // A failed ASSERT leaves only this helper, which therefore has to return void; the calling
    // test would carry on.
    ASSERT_LT(w.ai->BehaviourCycleCooldown(), 1.f);
    // Eight beings of eight give a ratio of 1, so the planet is a candidate as soon as the next
    // cycle comes due.
    p->Data.MaxCapacity = 8;
    Populate(w, p, enemy, 8);
    w.ai->SetStrategyType(AIStrategyType::Aggressive);
}
int Count(const std::deque<SimpleAI::Operation>& q, SimpleAI::Operation op) {
    return static_cast<int>(std::count(q.begin(), q.end(), op));
}
} // namespace

TEST(Opponent, AShortCooldownNeverStartsADecisionInsideARunningSequence) {
    AIWorld w;
    Planet* p = w.PlanetAt(1);
    ShrinkCooldownBelowASequence(w, p);
    int decisions = 0;
    Planet* previous = nullptr;
    for (int frame = 0; frame < 60 * 4; ++frame) {
        w.level->UpdateLevel(1.f / 60.f);
        const auto& q = w.ai->OperationsQueue();
        ASSERT_LE(Count(q, SimpleAI::Operation::SpawnShip) + Count(q, SimpleAI::Operation::LoadCrew) +
                      Count(q, SimpleAI::Operation::LaunchShip),
                  3)
            << "frame " << frame << ": two sequences queued";
        if (w.ai->CurSelectPlanet() && !previous) ++decisions;
        previous = w.ai->CurSelectPlanet();
    }
    EXPECT_GE(w.ai->LaunchCount(), 1);
    EXPECT_LE(w.ai->LaunchCount(), decisions);
    EXPECT_FLOAT_EQ(w.ai->BehaviourCycleCooldown(), 10.f) << "a finished sequence restores the cooldown";
}

TEST(Opponent, ADroppedSequenceRestoresTheCooldown) {
    AIWorld w;
    Planet* p = w.PlanetAt(1);
    ShrinkCooldownBelowASequence(w, p);
    // The cooldown is below 1 s, so 60 frames suffice. Stopping at the first selected frame lets
    // the intruder land before the launch.
    for (int i = 0; i < 60 && !w.ai->CurSelectPlanet(); ++i) w.level->UpdateLevel(1.f / 60.f);
    ASSERT_EQ(w.ai->CurSelectPlanet(), p);
    Being* intruder = w.RaceById(1)->BeingList.front();
    w.PlanetAt(0)->RemoveBeing(intruder);
    p->AddLandBeing(intruder);
    for (int i = 0; i < 60 && w.ai->CurSelectPlanet(); ++i) w.level->UpdateLevel(1.f / 60.f);
    ASSERT_EQ(w.ai->CurSelectPlanet(), nullptr);
    EXPECT_EQ(w.ai->LaunchCount(), 0);
    // Giving up has to reset the cooldown just as finishing does; otherwise it would stay at the
    // shortened 0.78 s.
    EXPECT_FLOAT_EQ(w.ai->BehaviourCycleCooldown(), 10.f);
}
