// LevelManager: loading from the menu, restarting, next level, quitting, destroying.
#include "tests/unit/GameLogic/flow/FlowFixture.h"

#include "GameLogic/GameLogicWiring.h"
#include "GameLogic/app/events/ILoadingLogic_Event.h"

using namespace FlowTest;

namespace {

// Adds a count of LoadingComplete events and a helper that plays the opening whenever the manager
// gets to it.
class LevelManagerTest : public FlowTestBase {
protected:
    void SetUp() override {
        FlowTestBase::SetUp();
        m_Handle = Framework::EventBus::Instance().AddEventListener<>(ILoadingLogic_Event::LoadingComplete,
                                                                      [this]() { ++loadingComplete; });
    }
    void TearDown() override {
        // The listener captures this, so it leaves the process-wide bus before the fixture is torn
        // down.
        Framework::EventBus::Instance().RemoveEventListener(m_Handle);
        FlowTestBase::TearDown();
    }
    LevelManager& Manager() { return LevelManager::Instance(); }
    // Runs frames until the level manager has a level other than the one with
    // serial `oldSerial` in
    // SelectPlanetState (bounded).
    void RunUntilPlaying(uint64_t oldSerial = 0) {
        // 300 frames are five seconds of game time, so a load that hangs fails the test instead of
        // blocking it.
        for (int i = 0; i < 300; ++i) {
            Frames(1);
            // The manager starts the sweep at a frame the test does not know, so the arrival is
            // delivered as soon as one is pending.
            if (pendingArrival) {
                auto arrived = std::move(pendingArrival);
                pendingArrival = nullptr;
                arrived();
            }
            const Level* cur = Manager().CurLevel();
            // After a restart the old level may still be current and playing for some frames. The
            // serial keeps it from being taken for the new one.
            if (cur && cur->Serial() != oldSerial && StateOf(*cur) == "GameLogic.SelectPlanetState") return;
        }
        FAIL() << "the level never started";
    }

    int loadingComplete = 0;
    int m_Handle = 0;
};

TEST_F(LevelManagerTest, LoadFromTheMenuSwapsSceneBuildsAndOpensTheHud) {
    Manager().Init();
    // The task is let go and moves on only through Frames. What is checked before the first frame
    // was done inside the call itself.
    Manager().LoadLevel(100).Forget();
    ASSERT_NE(LastShow("LoadingWindow"), nullptr);
    EXPECT_TRUE(scenesLoaded.empty()) << "the scene waits behind the loading window";
    // Half a second in, the load is still waiting and no level exists.
    Frames(30);
    EXPECT_EQ(Manager().CurLevel(), nullptr);
    RunUntilPlaying();
    EXPECT_EQ(scenesLoaded, std::vector<std::string>{"GamePlay"});
    EXPECT_EQ(Count("close", "StartMenuWindow"), 1);
    EXPECT_NE(LastShow("BattleWindow"), nullptr);
    EXPECT_EQ(loadingComplete, 1);
    EXPECT_EQ(Level::Current(), Manager().CurLevel());
    EXPECT_NE(Manager().GameEntityRoot.Get(), nullptr);
}

TEST_F(LevelManagerTest, RestartDestroysTheOldLevelAndKeepsTheScene) {
    Manager().LoadLevel(100).Forget();
    RunUntilPlaying();
    // The serial is kept instead of a pointer, since the old level will be freed and IsLive can
    // still be asked about its number.
    const uint64_t firstSerial = Manager().CurLevel()->Serial();
    windows.clear();

    Manager().ResetLevel();
    Frames(61);
    EXPECT_FALSE(Level::IsLive(firstSerial)) << "the old level goes before the new one is built";
    EXPECT_EQ(Count("close", "BattleWindow"), 1);
    RunUntilPlaying(firstSerial);
    // The list still holds only the entry from the first load; a reload would add a second one.
    EXPECT_EQ(scenesLoaded, std::vector<std::string>{"GamePlay"}) << "GamePlay must not be reloaded";
    EXPECT_EQ(Manager().CurLevel()->ConfigID, 100);
    EXPECT_NE(Manager().CurLevel()->Serial(), firstSerial);
}

TEST_F(LevelManagerTest, NextLevelOnlyWhenTheProfileHasAdvancedToIt) {
    Player& player = *GamePlayManager::Instance().GetPlayer();
    player.SetPlayerCurLevel(100);
    Manager().LoadLevel(100).Forget();
    RunUntilPlaying();

    Manager().LoadNextLevel(); // profile still on 100: nothing happens
    // Two seconds are long enough for a wrongly started load to show itself.
    Frames(120);
    EXPECT_EQ(Manager().CurLevel()->ConfigID, 100);

    player.SetPlayerCurLevel(101);
    int unlockChecks = 0;
    LevelFlowServices::CheckLevelUnlock = [&](int kind) {
        // The kinds must come in this order: 4 on the first call, 3 on the second.
        EXPECT_EQ(kind, unlockChecks == 0 ? 4 : 3); // planets, then races
        ++unlockChecks;
    };
    const uint64_t before = Manager().CurLevel()->Serial();
    Manager().LoadNextLevel();
    RunUntilPlaying(before);
    // Gives the loading task two more frames to finish what it does around the start of play
    // before the checks are counted.
    Frames(2);
    EXPECT_EQ(Manager().CurLevel()->ConfigID, 101);
    EXPECT_EQ(unlockChecks, 2);
    EXPECT_EQ(player.GetCurLevelID(), 101);
}

TEST_F(LevelManagerTest, QuitReturnsToTheMenu) {
    Manager().LoadLevel(100).Forget();
    RunUntilPlaying();
    const uint64_t serial = Manager().CurLevel()->Serial();
    // The load above already raised the event, so the count restarts to see only the one from
    // quitting.
    loadingComplete = 0;
    windows.clear();

    Manager().QuitLevel();
    Frames(61);
    EXPECT_EQ(Manager().CurLevel(), nullptr);
    EXPECT_FALSE(Level::IsLive(serial));
    EXPECT_EQ(scenesLoaded.back(), "StartMenu");
    EXPECT_NE(LastShow("StartMenuWindow"), nullptr);
    EXPECT_EQ(loadingComplete, 1);
    EXPECT_EQ(Level::Current(), nullptr);
}

TEST_F(LevelManagerTest, DestroyWithoutALevelOnlyClosesAndClears) {
    Manager().Init();
    Manager().DestroyLevel();
    // The close is requested even though no level was ever loaded.
    EXPECT_EQ(Count("close", "BattleWindow"), 1);
    EXPECT_EQ(Manager().CurLevel(), nullptr);
}

TEST_F(LevelManagerTest, FailedSceneLoadEndsTheLoadWithAnError) {
    // Replaces the recorder from SetUp, so the scene name stays "StartMenu" and the manager is
    // told of the failure at once.
    LevelFlowServices::LoadSceneHook = [](const std::string&, std::function<void(bool)> done) { done(false); };
    Manager().LoadLevel(100).Forget();
    Frames(90);
    EXPECT_EQ(Manager().CurLevel(), nullptr);
    EXPECT_EQ(LastShow("BattleWindow"), nullptr);
    EXPECT_TRUE(Logged("scene 'GamePlay' could not be loaded"));
}

TEST_F(LevelManagerTest, SessionHooksReachTheManager) {
    // The fixture wires the hooks only once per process. Clearing and wiring them here shows that
    // WireLevelFlow itself connects them.
    GamePlayManager::Hooks() = {};
    WireLevelFlow();
    GamePlayManager::Hooks().StartLevel(102);
    RunUntilPlaying();
    EXPECT_EQ(Manager().CurLevel()->ConfigID, 102);
    GamePlayManager::Hooks().DestroyLevel();
    // No frame runs in between: the hook destroys the level before it returns.
    EXPECT_EQ(Manager().CurLevel(), nullptr);
}

} // namespace
