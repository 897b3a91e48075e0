// The aim preview's promise: a ship lands where the prediction says. Ships are shown
// and launched through their real views on the fixed planets of a shipped level
// (read from the content tables), from several planets at many angles, and the
// planet each one lands on is compared with the prediction made before the launch.
#include "GameLogic/battle/Level.h"
#include "GameLogic/battle/Planet.h"
#include "GameLogic/battle/Ship.h"
#include "GameLogic/battle/ShipData.h"
#include "GameLogic/battle/ShipFlight.h"
#include "GameLogic/battle/TapAim.h"
#include "GameLogic/view/AimPreview.h"
#include "GameLogic/view/EntityShip.h"
#include "ViewTestSupport.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <fstream>
#include <map>
#include <memory>

using namespace GameLogic;

namespace {

nlohmann::json ReadTable(const std::string& name) {
    std::ifstream in(ViewTest::SourceRoot() + "/content/tables/" + name);
    return nlohmann::json::parse(in, nullptr, false);
}

class FlightPredictionTest : public ViewTest::ViewSuite {
protected:
    // The fixed planets of a shipped level, with their sizes and gravity.
    void BuildShippedLevel(int levelID) {
        const nlohmann::json levels = ReadTable("common_tblevel.json"), maps = ReadTable("common_tbmap.json"),
                             planets = ReadTable("common_tbplanet.json");
        ASSERT_TRUE(levels.is_array() && maps.is_array() && planets.is_array());
        int mapID = 0;
        float levelRange = 0.f;
        for (const auto& l : levels)
            if (l["ID"] == levelID) mapID = l["MapID"], levelRange = l["LevelRange"];
        std::map<int, nlohmann::json> rows;
        for (const auto& p : planets) rows[p["ID"].get<int>()] = p;
        BattleTest::Tables t = BattleTest::StandardTables();
        t.levels[0].range = levelRange;
        t.Install();
        level = std::make_unique<Level>(100);
        Level::SetCurrent(level.get());
        for (const auto& m : maps) {
            if (m["ID"] != mapID) continue;
            for (const auto& info : m["PlanetInfoList"]) {
                const nlohmann::json& row = rows[info["PlanetID"].get<int>()];
                Planet* p = level->CreatePlanet(
                    1, {info["Position"]["x"].get<float>(), info["Position"]["y"].get<float>(), 0.f});
                p->Data.Radius = row["Radius"];
                p->Data.Size = row["Size"].get<float>() > 0.f ? row["Size"].get<float>() : 1.2f;
                p->Data.GravityRange = row["GravityRange"];
            }
        }
        ASSERT_GE(level->PlanetSet().Size(), 5u);
    }
    void TearDown() override {
        ViewSuite::TearDown();
        Level::SetCurrent(nullptr);
        level.reset();
    }
    std::unique_ptr<Level> level;
};

TEST_F(FlightPredictionTest, ShipsLandOnThePredictedPlanetFromEveryPlanetAndAngle) {
    BuildShippedLevel(1004);
    ViewTest::PairEvents landings(IActorLogic_Event::ShipIsLand);
    int uid = 900000, flights = 0, landed = 0;
    const auto& entries = level->PlanetSet().Entries();
    for (size_t from : {size_t(0), size_t(2), size_t(6)}) {
        const Planet& home = *entries[from].second;
        for (int k = 0; k < 12; ++k) {
            const float a = static_cast<float>(k) * 30.f * 3.14159265f / 180.f + 0.1f;
            const Vec2 dir{std::cos(a), std::sin(a)};
            ShipData ship;
            ship.UID = ++uid;
            ship.Speed = 12.f;
            ship.Size = 1.f;
            ship.SpriteName = "Ship_1000";
            ship.PlanetPosition = home.Data.Position;
            ship.RotateRadius = home.Data.Size * home.Data.Radius + ship.Size;
            const FlightPrediction aimedAlong = ShipFlight::Predict(*level, ship, dir);
            // Aimed as the logic aims it, then predicted from the ship as it stands.
            ship.Position = {ship.PlanetPosition.x + dir.x * ship.RotateRadius,
                             ship.PlanetPosition.y + dir.y * ship.RotateRadius, 0.f};
            ship.Rotation = Quat::FromZDegrees(ShipFlight::HeadingOf(dir));
            const FlightPrediction predicted = ShipFlight::Predict(*level, ship);
            EXPECT_EQ(aimedAlong.Lands(), predicted.Lands());
            EXPECT_EQ(aimedAlong.LandPlanetUID, predicted.LandPlanetUID);
            Entities().ShowShip(ship, "ShipEntity");
            Step(3); // aimed for a few frames, then launched
            landings.pairs.clear();
            ship.State = ShipState::Fly;
            Framework::EventBus::Instance().Send(IActorLogic_Event::ShipLaunch, ship.UID);
            // As long as the prediction looks ahead: a ship still flying then is predicted as no landing.
            for (int i = 0; i < 60 * ShipFlight::kMaxPredictSeconds + 2 && landings.pairs.empty(); ++i) Step();
            ++flights;
            const int actual = landings.pairs.empty() ? -1 : landings.pairs[0].second;
            EXPECT_EQ(actual, predicted.Lands() ? predicted.LandPlanetUID : -1)
                << "from planet " << from << " at " << k * 30 << " degrees";
            landed += actual != -1;
            Entities().HideEntity(ship.UID);
            Step();
        }
    }
    EXPECT_EQ(flights, 36);
    EXPECT_GT(landed, 24) << "most shots land somewhere";
}

// A tap on a planet aims at it: from every planet of a few shipped maps to every other,
// each tap reported reachable is flown by the real ship view and must land there.
TEST_F(FlightPredictionTest, EveryTapReportedReachableLandsOnTheTappedPlanet) {
    ViewTest::PairEvents landings(IActorLogic_Event::ShipIsLand);
    int uid = 950000;
    for (int levelID : {1001, 1004, 1018}) {
        BuildShippedLevel(levelID);
        const auto& entries = level->PlanetSet().Entries();
        int taps = 0, reachable = 0;
        for (const auto& [fromUID, from] : entries)
            for (const auto& [toUID, to] : entries) {
                if (fromUID == toUID) continue;
                ShipData ship;
                ship.UID = ++uid;
                ship.Speed = 12.f;
                ship.Size = 1.f;
                ship.SpriteName = "Ship_1000";
                ship.PlanetPosition = from->Data.Position;
                ship.RotateRadius = from->Data.Size * from->Data.Radius + ship.Size;
                const TapAimResult aim = TapAim::Find(*level, ship, *to);
                ++taps;
                if (!aim.Reachable) continue;
                ++reachable;
                ship.Position = {ship.PlanetPosition.x + aim.Direction.x * ship.RotateRadius,
                                 ship.PlanetPosition.y + aim.Direction.y * ship.RotateRadius, 0.f};
                ship.Rotation = Quat::FromZDegrees(ShipFlight::HeadingOf(aim.Direction));
                Entities().ShowShip(ship, "ShipEntity");
                Step();
                landings.pairs.clear();
                ship.State = ShipState::Fly;
                Framework::EventBus::Instance().Send(IActorLogic_Event::ShipLaunch, ship.UID);
                for (int i = 0; i < 60 * ShipFlight::kMaxPredictSeconds + 2 && landings.pairs.empty(); ++i) Step();
                const int actual = landings.pairs.empty() ? -1 : landings.pairs[0].second;
                EXPECT_EQ(actual, toUID) << "level " << levelID << ": tap from planet " << fromUID << " on " << toUID;
                Entities().HideEntity(ship.UID);
                Step();
            }
        // Most planets of a shipped map can be reached from most others.
        EXPECT_GT(reachable * 10, taps * 6) << "level " << levelID << ": " << reachable << " of " << taps;
        Level::SetCurrent(nullptr);
        level.reset();
    }
}

TEST_F(FlightPredictionTest, APlanetInTheWayCatchesTheShotAndThePathEndsOnIt) {
    BattleTest::Tables t = BattleTest::StandardTables();
    t.levels[0].range = 100.f;
    t.Install();
    level = std::make_unique<Level>(100);
    Planet* home = level->CreatePlanet(1, {0.f, 0.f, 0.f});
    Planet* between = level->CreatePlanet(1, {0.f, 20.f, 0.f});
    Planet* far = level->CreatePlanet(1, {0.f, 40.f, 0.f});
    for (Planet* p : {home, between, far}) p->Data.GravityRange = 1.f; // no steering: straight lines
    ShipData ship;
    ship.Speed = 12.f;
    ship.PlanetPosition = home->Data.Position;
    ship.RotateRadius = 2.f;
    const FlightPrediction up = ShipFlight::Predict(*level, ship, {0.f, 1.f});
    ASSERT_TRUE(up.Lands());
    EXPECT_EQ(up.LandPlanet, between);
    ASSERT_GE(up.Points.size(), 3u);
    EXPECT_NEAR(up.Points.front().y, 2.f, 1e-4f) << "starts at the launch point";
    EXPECT_NEAR(up.Points.back().y, 20.f - 1.f - ShipFlight::kShipContactRadius, 0.3f) << "ends on the touch";
    EXPECT_EQ(ship.State, ShipState::Aim) << "the ship is not touched";

    // UIDs start at 0: a landing on planet 0 is a landing.
    FlightWorld world = FlightWorld::FromLevel(*level);
    for (FlightPlanet& p : world.Planets) p.UID = p.UID == between->Data.UID ? 0 : p.UID + 1000;
    const FlightPrediction onZero = ShipFlight::Predict(world, ShipFlight::AimedLaunchState(ship, {0.f, 1.f}), 12.f, 1.f);
    EXPECT_TRUE(onZero.Lands());
    EXPECT_EQ(onZero.LandPlanetUID, 0);

    // Out to the side nothing is hit before the level's range turns the ship back toward the nearest planet.
    const FlightPrediction side = ShipFlight::Predict(*level, ship, {1.f, 0.f}, 3.f);
    EXPECT_FALSE(side.Lands());
    EXPECT_NEAR(side.Time, 3.f, 1e-3f);
    EXPECT_NEAR(side.Points.back().y, 0.f, 1e-3f);
    EXPECT_GT(side.Points.back().x, 10.f);
}

TEST_F(FlightPredictionTest, WhileAimedThePreviewDotsThePathFadingOutAndRingsTheTarget) {
    ASSERT_TRUE(Engine::SceneManager::Instance().LoadScene("GamePlay"));
    BattleTest::World w; // home (0, 0), planets at (20, 0), (0, 20), (-20, 0)
    Level::SetCurrent(w.level.get());
    Planet* home = w.PlanetAt(0);
    AimPreview& preview = AimPreview::Instance();
    preview.OnLateUpdate();
    EXPECT_FALSE(preview.IsShowing()) << "nothing is aimed";

    home->SpawnShipAndRotation({1.f, 0.f});
    w.level->CurSelectedPlanet = home;
    preview.OnLateUpdate();
    ASSERT_TRUE(preview.IsShowing());
    EXPECT_EQ(preview.ShownTargetUID(), w.PlanetAt(1)->Data.UID);
    ASSERT_GE(preview.ShownDots(), 5);
    for (int i = 1; i < preview.ShownDots(); ++i) EXPECT_LT(preview.DotAlpha(i), preview.DotAlpha(i - 1)) << i;

    // Re-aimed: the preview follows the aim.
    home->CurrentShip()->RotateShip({0.f, 1.f});
    preview.OnLateUpdate();
    EXPECT_EQ(preview.ShownTargetUID(), w.PlanetAt(2)->Data.UID);

    // Launched or called off: gone.
    w.level->CancelSelection();
    preview.OnLateUpdate();
    EXPECT_FALSE(preview.IsShowing());
    EXPECT_EQ(preview.ShownTargetUID(), -1);
    Level::SetCurrent(nullptr);
}

} // namespace

namespace {

// The preview follows a flight as far as it goes: a slow straight shot that lands
// after the prediction's usual 20 s is still ringed, its dots reach the end, and a
// shot out of the map gets the exit mark.
TEST_F(FlightPredictionTest, ThePreviewShowsTheWholePathAndMarksOneLeavingTheMap) {
    ASSERT_TRUE(Engine::SceneManager::Instance().LoadScene("GamePlay"));
    BattleTest::Tables t = BattleTest::StandardTables();
    t.levels[0].range = 400.f;
    t.maps = {{1, {{0, 0, 1}, {0, 300, 1}, {-40, -40, 1}}, 0}};
    t.ships = {{1, "ship", 12.f}, {1000, "skinShip", 99.f, 9.f}};
    BattleTest::World w(t);
    Level::SetCurrent(w.level.get());
    for (const auto& [uid, p] : w.level->PlanetSet().Entries()) p->Data.GravityRange = 1.f; // straight lines
    Planet* home = w.PlanetAt(0);
    Planet* far = w.PlanetAt(1);
    home->SpawnShipAndRotation({0.f, 1.f});
    w.level->CurSelectedPlanet = home;
    const ShipData& ship = home->CurrentShip()->Data();
    ASSERT_GT(ShipFlight::Predict(*w.level, ship).Lands() ? 0 : 1, 0) << "past the usual 20 s";
    AimPreview& preview = AimPreview::Instance();
    preview.OnLateUpdate();
    ASSERT_TRUE(preview.IsShowing());
    EXPECT_EQ(preview.ShownTargetUID(), far->Data.UID) << "the landing after 20 s is ringed";
    EXPECT_FALSE(preview.IsShowingExit());
    EXPECT_GT(preview.PathLength(), 250.f);
    EXPECT_GT(preview.ShownLength(), preview.PathLength() - 2.f * std::max(AimPreview::kDotSpacing,
                                                                           preview.PathLength() / AimPreview::kMaxDots))
        << "the dots reach the end of the path";

    // Straight out to the side, past the level's range: the exit is marked.
    home->CurrentShip()->RotateShip({1.f, 0.f});
    preview.OnLateUpdate();
    EXPECT_TRUE(preview.IsShowingExit());
    w.level->CancelSelection();
    preview.OnLateUpdate();
    EXPECT_FALSE(preview.IsShowing());
    EXPECT_FALSE(preview.IsShowingExit());
    Level::SetCurrent(nullptr);
}

} // namespace
