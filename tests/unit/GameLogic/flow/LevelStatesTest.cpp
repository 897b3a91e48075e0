// The level's state machine: opening, gameplay, pause and resume, win and loss.
#include "tests/unit/GameLogic/flow/FlowFixture.h"

#include "GameLogic/app/events/ICommonLogic_Event.h"
#include "GameLogic/app/events/IActorLogic_Event.h"
#include "Engine/app/Application.h"
#include "Engine/audio/Audio.h"
#include "GameLogic/battle/BattlePause.h"
#include "GameLogic/battle/flow/GamePlay_Pause.h"
#include "GameLogic/battle/flow/HiddenAppPause.h"
#include "GameLogic/battle/quick/QuickBattle.h"

using namespace FlowTest;

namespace {

class LevelStatesTest : public FlowTestBase {
protected:
    // For events without arguments. Listeners run inside the call, so tests look at the state
    // right after it.
    void Send(int id) { Framework::EventBus::Instance().Send(id); }
};

TEST_F(LevelStatesTest, OpeningSweepsTheCameraHomeThenStartsOpponentsAndSelection) {
    // Map 1 brings an opponent, so the AI list can show when opponents start.
    InstallLevels({{100, 10, 1, ""}, {101, 0, 0, ""}}, 1); // one enemy race
    Level& l = StartLevel(100);
    EXPECT_EQ(StateOf(l), "GameLogic.LevelStart");
    ASSERT_EQ(cameraEnabled, std::vector<bool>{false});

    // 59 frames are about 0.98 s and must not trigger the sweep; the two after them pass the full
    // second.
    Frames(59); // the camera waits a full second
    EXPECT_TRUE(cameraTargets.empty());
    Frames(2);
    ASSERT_EQ(cameraTargets.size(), 1u);
    const Vec3 home = l.GetPlayerInitPlanet()->Data.Position;
    EXPECT_FLOAT_EQ(cameraTargets[0].x, home.x);
    EXPECT_FLOAT_EQ(cameraTargets[0].y, home.y);
    EXPECT_EQ(StateOf(l), "GameLogic.LevelStart"); // still sweeping
    // Opponents are created on the camera's arrival, not when the level is built.
    EXPECT_TRUE(l.AIList().empty());

    auto arrived = std::move(pendingArrival);
    arrived();
    EXPECT_EQ(StateOf(l), "GameLogic.SelectPlanetState");
    EXPECT_EQ(l.AIList().size(), 1u);
    EXPECT_EQ(cameraEnabled, (std::vector<bool>{false, true}));
}

// The callback outlives its level because the fixture holds it, just as a real camera could finish
// a sweep late. The camera must not be enabled again, so the record keeps its single false.
TEST_F(LevelStatesTest, CameraArrivingAfterTheLevelIsGoneDoesNothing) {
    StartLevel(100);
    Frames(61);
    ASSERT_TRUE(pendingArrival);
    level->OnLevelDestroy();
    level.reset();
    pendingArrival(); // must not touch the freed state or level
    EXPECT_EQ(cameraEnabled, std::vector<bool>{false});
}

TEST_F(LevelStatesTest, TutorialLevelWithAnUnknownFirstStepWarnsAndStays) {
    InstallLevels({{100, 10, 1, "Guide_NoSuchStep"}}, 2);
    Level& l = StartLevel(100);
    EXPECT_TRUE(Logged("切换状态出错，状态名='Guide_NoSuchStep'"));
    EXPECT_EQ(StateOf(l), "GameLogic.LevelStart");
    // Twice the usual delay, so an opening timer started by mistake would have fired.
    Frames(120);
    EXPECT_TRUE(cameraTargets.empty()) << "a tutorial level has no opening sweep";
}

TEST_F(LevelStatesTest, OrdinaryLevelClosesAnOpenGuideWindow) {
    // Pushed straight into the list of open windows, so the level finds it open while no show is
    // recorded.
    open.push_back("GuideWindow");
    StartLevel(100);
    EXPECT_EQ(Count("close", "GuideWindow"), 1);
}

TEST_F(LevelStatesTest, PauseReturnsToTheGameplayStateItLeft) {
    for (const char* from : {"GameLogic.SelectPlanetState", "GameLogic.LaunchShipState"}) {
        SCOPED_TRACE(from);
        Level& l = StartLevel(100);
        RunOpening();
        // The opening ends in SelectPlanetState, so the launch state has to be entered by hand.
        // For the first case this changes to the state already active, which must succeed too.
        ASSERT_TRUE(l.Fsm()->ChangeState(from));

        l.AddPauseReason(PauseReason::TopBarButton);
        EXPECT_EQ(StateOf(l), "GameLogic.GamePlay_Pause");
        EXPECT_TRUE(l.IsPaused());
        // The views are paused by the first reason only; the same reason added again must not
        // reach them.
        EXPECT_EQ(entities.pauses, 1);
        l.AddPauseReason(PauseReason::TopBarButton); // held already: nothing more
        EXPECT_EQ(entities.pauses, 1);

        l.RemovePauseReason(PauseReason::TopBarButton);
        EXPECT_EQ(StateOf(l), from);
        EXPECT_FALSE(l.IsPaused());
        EXPECT_EQ(entities.resumes, 1);
        l.RemovePauseReason(PauseReason::TopBarButton); // not held: nothing
        EXPECT_EQ(entities.resumes, 1);
        EXPECT_EQ(StateOf(l), from);

        // Each round ends its level completely and runs a frame to free the machine. Assigning a
        // new value to entities zeroes its counters in place, so the service's pointer stays good.
        level->OnLevelDestroy();
        level.reset();
        Frames(1);
        entities = {};
    }
}

// Every pair of reasons, the second closed first or last: the battle stays held
// (views paused once, no tick, the gameplay state waiting) until the last one goes.
TEST_F(LevelStatesTest, EachPairOfPauseReasonsHoldsUntilTheLastIsRemoved) {
    // Walks ordered pairs, so (a, b) and (b, a) both run and either reason gets to be the one left
    // holding.
    for (int a = 0; a < PauseReasonCount; ++a)
        for (int b = 0; b < PauseReasonCount; ++b) {
            if (a == b) continue;
            const auto first = static_cast<PauseReason>(a), second = static_cast<PauseReason>(b);
            SCOPED_TRACE(testing::Message() << PauseReasonName(first) << " then " << PauseReasonName(second)
                                            << ", the first removed first");
            Level& l = StartLevel(100);
            RunOpening();
            ASSERT_EQ(StateOf(l), "GameLogic.SelectPlanetState");
            l.AddPauseReason(first);
            l.AddPauseReason(second);
            l.RemovePauseReason(first); // the other order is the pair (b, a)
            EXPECT_TRUE(l.IsPaused());
            // Half a second with one reason left: an update that resumed the battle too early
            // would show here.
            Frames(30);
            EXPECT_EQ(StateOf(l), "GameLogic.GamePlay_Pause");
            EXPECT_EQ(entities.pauses, 1);
            EXPECT_EQ(entities.resumes, 0);
            l.RemovePauseReason(second);
            EXPECT_FALSE(l.IsPaused());
            EXPECT_EQ(entities.resumes, 1);
            // The state is read a frame later, so a machine that fell back into the pause would be
            // caught.
            Frames(1);
            EXPECT_EQ(StateOf(l), "GameLogic.SelectPlanetState");
            level->OnLevelDestroy();
            level.reset();
            Frames(1);
            entities = {};
        }
}

TEST_F(LevelStatesTest, AReasonAddedDuringTheOpeningHoldsTheFirstGameplayFrame) {
    Level& l = StartLevel(100);
    // Added while still in LevelStart, which does not pause. The reason is only remembered until
    // gameplay begins.
    l.AddPauseReason(PauseReason::HiddenTab);
    RunOpening();
    Frames(1);
    EXPECT_EQ(StateOf(l), "GameLogic.GamePlay_Pause");
    l.RemovePauseReason(PauseReason::HiddenTab);
    EXPECT_EQ(StateOf(l), "GameLogic.SelectPlanetState");
}

TEST_F(LevelStatesTest, AReasonHeldFromOutsideCarriesIntoTheNextLevel) {
    // No level exists yet. The hold is kept outside any level, and a new level takes it over when
    // it is built.
    BattlePause::Hold(PauseReason::HiddenTab);
    Level& l = StartLevel(100);
    EXPECT_TRUE(l.HasPauseReason(PauseReason::HiddenTab));
    // Releasing clears both the outside hold and the reason inside the running level, as the two
    // checks below show.
    BattlePause::Release(PauseReason::HiddenTab);
    EXPECT_FALSE(l.IsPaused());
    EXPECT_FALSE(BattlePause::IsHeld(PauseReason::HiddenTab));
}

TEST_F(LevelStatesTest, ResumeToAnUnknownCachedStateWarnsAndStaysPaused) {
    Level& l = StartLevel(100);
    RunOpening();
    l.AddPauseReason(PauseReason::OptionsPopup);
    // The pause keeps the state to return to under this key. An unknown name is planted there and
    // the pause entered again, so the resume has to use it.
    l.Fsm()->SetData("CacheStateName", std::string("NoSuchState"));
    ASSERT_TRUE(l.Fsm()->ChangeState("GameLogic.GamePlay_Pause"));
    l.RemovePauseReason(PauseReason::OptionsPopup);
    EXPECT_TRUE(Logged("切换缓存状态出错，缓存的状态名='NoSuchState'"));
    // The reason is gone but the machine has no state to go to, so it stays where it is instead of
    // being left without one.
    EXPECT_EQ(StateOf(l), "GameLogic.GamePlay_Pause");
}

TEST_F(LevelStatesTest, EventsOutsideGameplayAreIgnored) {
    Level& l = StartLevel(100); // still in LevelStart: the one planet is the player's
    // With the only planet owned by the player, this event would win the level at once during
    // gameplay.
    Send(IActorLogic_Event::PlanetOwnerChanged);
    Send(ICommonLogic_Event::LevelLose);
    Send(ICommonLogic_Event::LevelPause);
    EXPECT_EQ(StateOf(l), "GameLogic.LevelStart");
}

// Level 100 → next 101; 102 is the last. Rewards: 100 wins 10 / loses 1, 101 gives 0
// either way, 102 wins 7.
struct FinishCase {
    int level;
    bool win;
    bool isLast;
    int reward;
    int profileLevelAfter;
};

TEST_F(LevelStatesTest, FinishAdvancesTheProfileGrantsTheRewardAndOpensTheResult) {
    // The profile moves to the level after the one won, not one step on: starting at 100, winning
    // 101 gives 102.
    const FinishCase cases[] = {
        {100, true, false, 10, 101},
        {100, false, false, 1, 100},
        {102, true, true, 7, 100},  // the last level leaves the profile where it was
        {101, true, false, 0, 102}, // a zero reward grants nothing
    };
    for (const FinishCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "level " << c.level << (c.win ? " won" : " lost"));
        Player& player = *GamePlayManager::Instance().GetPlayer();
        // Every case starts from the same profile level, while money carries over, so only its
        // change is compared.
        player.SetPlayerCurLevel(100);
        const int moneyBefore = player.GetMoney();
        int moneyEvents = 0;
        // The listener counts into a local of this round and must be removed before the round
        // ends.
        const int h = Framework::EventBus::Instance().AddEventListener<int, int>(ICommonLogic_Event::MoneyChanged,
                                                                                 [&](int, int) { ++moneyEvents; });
        windows.clear();

        Level& l = StartLevel(c.level);
        RunOpening();
        // The player owns the map's only planet, so the owner event alone makes the level find
        // itself won.
        Send(c.win ? IActorLogic_Event::PlanetOwnerChanged : ICommonLogic_Event::LevelLose);

        EXPECT_EQ(StateOf(l), "GameLogic.LevelFinish");
        EXPECT_EQ(player.GetCurLevelID(), c.profileLevelAfter);
        EXPECT_EQ(player.GetMoney(), moneyBefore + c.reward);
        EXPECT_EQ(moneyEvents, c.reward != 0 ? 1 : 0);
        const WindowCall* popup = LastShow("BattleOverPopup");
        ASSERT_NE(popup, nullptr);
        // The popup takes three values by position: won, last level, reward. any_cast needs the
        // exact type, so a changed argument type fails here too.
        ASSERT_EQ(popup->args.size(), 3u);
        EXPECT_EQ(std::any_cast<bool>(popup->args[0]), c.win);
        EXPECT_EQ(std::any_cast<bool>(popup->args[1]), c.isLast);
        EXPECT_EQ(std::any_cast<int>(popup->args[2]), c.reward);
        EXPECT_TRUE(Logged("游戏结束，是否胜利："));

        Framework::EventBus::Instance().RemoveEventListener(h);
        // The finished level goes before the next case starts its own, and the frame lets its
        // machine be freed.
        level->OnLevelDestroy();
        level.reset();
        Frames(1);
    }
}

// Hard turns the win of 10 into 10 * 1.5 = 15. The loss reward of 1 is left alone at Hard, and
// Easy pays the plain 10.
TEST_F(LevelStatesTest, AWinAtHardPaysHalfAgainAndALossTheSame) {
    struct Case {
        OpponentDifficulty d;
        bool win;
        int reward;
    };
    const Case cases[] = {
        {OpponentDifficulty::Hard, true, 15}, // level 100 wins 10
        {OpponentDifficulty::Hard, false, 1},
        {OpponentDifficulty::Easy, true, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << Difficulty::Name(c.d) << (c.win ? " won" : " lost"));
        Player& player = *GamePlayManager::Instance().GetPlayer();
        player.SetPlayerCurLevel(100);
        const int moneyBefore = player.GetMoney();
        windows.clear();
        Level& l = StartLevel(100);
        // Set after the level is built and before play starts; the reward at the finish still
        // follows it.
        l.SetDifficulty(c.d);
        RunOpening();
        Send(c.win ? IActorLogic_Event::PlanetOwnerChanged : ICommonLogic_Event::LevelLose);
        EXPECT_EQ(player.GetMoney(), moneyBefore + c.reward);
        EXPECT_EQ(player.GetCurLevelID(), c.win ? 101 : 100); // counted once, as at Normal
        const WindowCall* popup = LastShow("BattleOverPopup");
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(std::any_cast<int>(popup->args[2]), c.reward);
        level->OnLevelDestroy();
        level.reset();
        Frames(1);
    }
}

TEST_F(LevelStatesTest, AQuickBattleBuildsItsMapPaysOnceADayAndLeavesTheProfile) {
    QuickMap map;
    map.Seed = 77;
    map.Enemies = 1;
    map.LevelRange = 40.f;
    map.CameraRange = 30.f;
    // Two homes 20 apart. The first entry becomes the player's planet and the second the enemy's,
    // which the position check and the index below rely on.
    map.Planets = {{1, {-10.f, 0.f}, 1.f, 2.f, 0}, {1, {10.f, 0.f}, 1.f, 2.f, 1}};
    // Install returns the level ID to start, so the quick battle then runs through the same path
    // as a table level.
    ASSERT_EQ(QuickBattle::Install(map), QuickBattle::kLevelID);
    const std::vector<int32_t> enemies = QuickBattle::EnemyRaces(77, 1);
    ASSERT_EQ(enemies.size(), 1u);
    EXPECT_EQ(QuickBattle::EnemyRaces(77, 1), enemies); // the seed's races, every time
    EXPECT_NE(enemies[0], 1);                           // never the player's

    Player& player = *GamePlayManager::Instance().GetPlayer();
    player.SetPlayerCurLevel(100);
    // Both rounds are won in the same way. Only the reward day stored by the first makes the
    // second pay nothing.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        const int moneyBefore = player.GetMoney();
        windows.clear();
        Level& l = StartLevel(QuickBattle::kLevelID);
        ASSERT_EQ(l.PlanetSet().Size(), 2u);
        EXPECT_EQ(l.GetPlayerInitPlanet()->Data.Position.x, -10.f); // the player's home comes first
        EXPECT_TRUE(l.IsLastLevel());                               // it leads to no next level
        RunOpening();
        // The enemy's home emptied and one of the player's beings landed there: won.
        Race* enemy = l.FindRace(enemies[0]);
        // Stops here if the race is missing, as the next lines go through the pointer.
        ASSERT_NE(enemy, nullptr);
        while (!enemy->BeingList.empty()) enemy->BeingList.front()->Death();
        // Index 1 is the enemy's home, because the level keeps the map's planet order.
        Planet* enemyHome = l.PlanetSet().Entries()[1].second.get();
        // No event is sent by hand here: the landing itself changes the owner, and the level finds
        // its win from that.
        enemyHome->AddLandBeing(l.CreateBeing(l.FindRace(1)));
        EXPECT_EQ(StateOf(l), "GameLogic.LevelFinish");
        // The first win of the day pays the fixed reward, the second nothing.
        EXPECT_EQ(player.GetMoney(), moneyBefore + (round == 0 ? QuickBattle::kWinReward : 0));
        EXPECT_EQ(player.GetCurLevelID(), 100);
        level->OnLevelDestroy();
        level.reset();
        Frames(1);
    }
    // The day is stored as an int under RewardDayKey, in the same form TodaySeed gives, which is
    // what the next win is compared with.
    EXPECT_EQ(Framework::SettingsStore::Instance().GetInt(QuickBattle::RewardDayKey, 0),
              static_cast<int>(QuickBattle::TodaySeed()));
    // The installed map is shared by the process, so it is removed before other tests run.
    QuickBattle::Clear();
}

// The same event that wins on the one-planet map must do nothing while an opponent still holds a
// planet.
TEST_F(LevelStatesTest, OwnerChangeWithEnemyPlanetsLeftKeepsPlaying) {
    InstallLevels({{100, 10, 1, ""}, {101, 0, 0, ""}}, 1);
    Level& l = StartLevel(100);
    RunOpening();
    Send(IActorLogic_Event::PlanetOwnerChanged);
    EXPECT_EQ(StateOf(l), "GameLogic.SelectPlanetState");
}

TEST_F(LevelStatesTest, FinishedLevelIsNoLongerTickedOrFedInput) {
    InstallLevels({{100, 10, 1, ""}, {101, 0, 0, ""}}, 1);
    Level& l = StartLevel(100);
    RunOpening();
    // Sent without arranging any defeat on the map: during gameplay the event alone ends the
    // level.
    Send(ICommonLogic_Event::LevelLose);
    ASSERT_EQ(StateOf(l), "GameLogic.LevelFinish");
    // A press on the home planet would select it in a gameplay state.
    input.down = true;
    input.planet = l.GetPlayerInitPlanet()->Data.UID;
    // A marker no frame could produce: an update would overwrite it with the frame's own time of
    // about 0.017.
    l.SetFrameDeltaTime(-5.f);
    Frames(3);
    EXPECT_FLOAT_EQ(l.FrameDeltaTime(), -5.f) << "UpdateLevel ran after the finish";
    EXPECT_EQ(l.CurSelectedPlanet, nullptr);
}

TEST_F(LevelStatesTest, PressReleaseSelectsLoadsAndLaunches) {
    Level& l = StartLevel(100);
    RunOpening();
    Planet* home = l.GetPlayerInitPlanet();
    // The fake input names the planet under the pointer by UID, so a press in the next frame lands
    // on the home planet.
    input.planet = home->Data.UID;
    input.down = true;
    Frames(1);
    EXPECT_EQ(l.CurSelectedPlanet, home);
    // Flags stay as set until the test changes them, so each press and release has to be switched
    // off by hand. One left on would count again in the next frame.
    input.down = false;
    l.CacheLoadCrewNum = 2;           // what the view reports from the drag
    input.pointer = {0.f, -8.f, 0.f}; // released off the planet
    input.up = true;
    // Released away from the planet with a crew of 2 chosen, the drag loads a ship and moves on to
    // aiming instead of just selecting.
    Frames(1);
    EXPECT_EQ(StateOf(l), "GameLogic.LaunchShipState");
    input.up = false;
    input.down = true;
    // The second press starts the aim, and the release after it launches the ship and returns to
    // selection.
    Frames(1);
    EXPECT_TRUE(l.IsAim);
    input.down = false;
    input.up = true;
    Frames(1);
    EXPECT_EQ(StateOf(l), "GameLogic.SelectPlanetState");
    EXPECT_FALSE(l.IsAim);
    // Exactly one ship: the release that ended the loading drag must not have launched one as
    // well.
    EXPECT_EQ(l.ShipSet().Size(), 1u);
}

} // namespace

// The game hidden (tab in the background, phone locked): the running level pauses and
// the sound with it; shown again, both go on. A pause the player chose stays.
TEST_F(LevelStatesTest, HiddenGamePausesTheRunningLevelAndResumesItWhenShown) {
    // Connects the application's hidden state to the pause reasons and the sound. The application
    // is process-wide, so the test disconnects it again at the end.
    HiddenAppPause::Install();
    Engine::Application& app = Engine::Application::Instance();
    Level& l = StartLevel(100);
    RunOpening();
    ASSERT_EQ(StateOf(l), "GameLogic.SelectPlanetState");

    app.SetHidden(true);
    EXPECT_TRUE(l.IsPaused());
    EXPECT_EQ(StateOf(l), "GameLogic.GamePlay_Pause");
    EXPECT_TRUE(Engine::Audio::Instance().IsSuspended());
    // The reason is already held, so the views are not paused a second time.
    app.SetHidden(true); // told twice: one pause
    EXPECT_EQ(entities.pauses, 1);
    app.SetHidden(false);
    EXPECT_FALSE(l.IsPaused());
    EXPECT_EQ(StateOf(l), "GameLogic.SelectPlanetState");
    EXPECT_FALSE(Engine::Audio::Instance().IsSuspended());

    // The player's own pause: hiding and showing leave it paused.
    l.AddPauseReason(PauseReason::TopBarButton);
    // Hiding adds a second reason and showing removes only that one, so the player's own reason
    // still holds the battle.
    app.SetHidden(true);
    app.SetHidden(false);
    EXPECT_TRUE(l.IsPaused());
    // Still the single resume from the first round; showing the game again must not resume the
    // views under the player's pause.
    EXPECT_EQ(entities.resumes, 1);
    HiddenAppPause::Uninstall();
    // With the last reason gone the level leaves the pause before TearDown destroys it.
    l.RemovePauseReason(PauseReason::TopBarButton);
}
