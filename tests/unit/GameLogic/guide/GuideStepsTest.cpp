// The tutorial steps on a real level machine: what each shows and when, when the
// player's touches act, when the camera is unlocked, and how each level ends.
#include "tests/unit/GameLogic/guide/GuideFixture.h"

using namespace GuideTest;
using T = GameLogic::GuideTarget;

namespace {

// Walks real tutorial levels through their steps and checks what each step shows, allows and leads
// to. A test starts a level, feeds it pointer gestures, bus events and frames, then reads the
// recorded popups, hints and camera switches along with the state of the level machine. No window
// is present, so a test must send the close of each popup itself before the step can go on. Press
// and Release each run one frame, so they count towards the delays being measured.
class GuideStepsTest : public GuideTestBase {
protected:
    static void Send(int id) { Framework::EventBus::Instance().Send(id); }
    static void Collide() { Framework::EventBus::Instance().Send(IActorLogic_Event::BeingIsCollide, 1, 2); }
    // Press and release on the home planet with a crew: what a drag-out would do.
    void TryDragOut(Level& l) {
        Press(l.GetPlayerInitPlanet());
        Release();
    }
};

TEST_F(GuideStepsTest, FirstLessonIgnoresTouchesAndMovesOnOnlyByClosingItsPopups) {
    Level& l = StartGuideLevel("Guide_Introduce1", 1);
    ASSERT_EQ(StateOf(l), "GameLogic.Guide_Introduce1");
    TryDragOut(l);
    // With the two frames of TryDragOut this makes 59, and the next wait makes 61, so the two
    // checks bracket a delay of 60 frames.
    Frames(57);
    EXPECT_TRUE(popups.empty()) << "the welcome waits a second";
    Frames(2);
    ASSERT_EQ(Targets(), std::vector<T>{T::Introduce1});
    EXPECT_TRUE(l.IsPaused());

    Collide(); // beings met before the welcome was read: not yet the breeding lesson
    EXPECT_EQ(popups.size(), 1u);
    Close(T::Introduce1);
    EXPECT_FALSE(l.IsPaused());

    Collide();
    Collide(); // once only
    ASSERT_EQ(Targets(), (std::vector<T>{T::Introduce1, T::Breed}));
    EXPECT_TRUE(l.IsPaused());
    Close(T::LoadCrew); // not this step's: ignored
    EXPECT_TRUE(l.IsPaused());
    Close(T::Breed);
    EXPECT_FALSE(l.IsPaused());
    TryDragOut(l); // two frames
    // 2 + 115 = 117 frames since the close, then 121 after the next wait: either side of 120.
    Frames(115);
    EXPECT_EQ(popups.size(), 2u) << "the marks come 2 s after the breeding lesson";
    Frames(4);
    ASSERT_EQ(popups.back().target, T::IntroduceMark);
    EXPECT_FALSE(l.IsPaused()) << "the marks are shown over a running battle";

    // Checked at the end so that it covers both drag-outs: neither left a planet selected or
    // produced a ship.
    EXPECT_EQ(l.CurSelectedPlanet, nullptr);
    EXPECT_EQ(l.ShipSet().Size(), 0u);
    Close(T::IntroduceMark);
    EXPECT_EQ(StateOf(l), "GameLogic.Guide_LoadCrew");
    // One entry means that the camera was locked once and that moving on to the next step did not
    // switch it again.
    EXPECT_EQ(cameraEnabled, std::vector<bool>{false});
}

TEST_F(GuideStepsTest, FirstLevelLetsTheCrewOutAndTheShipGoOnlyAfterEachLessonAndUnlocksTheCameraLast) {
    // The level still starts in Guide_Introduce1 and is then switched by name, so what the first
    // step does on entry, or the step entered, is already in the records.
    Level& l = StartAtStep("Guide_LoadCrew", 1);
    Planet* home = l.GetPlayerInitPlanet();
    TryDragOut(l);
    EXPECT_EQ(l.CurSelectedPlanet, nullptr) << "no input before the lesson";
    Frames(178);
    ASSERT_EQ(Targets(), std::vector<T>{T::LoadCrew});
    EXPECT_EQ(launchHints, std::vector<bool>{true});
    TryDragOut(l);
    EXPECT_EQ(l.CurSelectedPlanet, nullptr) << "no input while the popup is up";

    Close(T::LoadCrew);
    Press(home);
    EXPECT_EQ(l.CurSelectedPlanet, home);
    // Pressing the home planet is what the hint asks for, so the press itself turns it off, before
    // any crew is let out.
    EXPECT_EQ(launchHints, (std::vector<bool>{true, false}));
    // Letting go away from the planet with a crew of 2 creates the ship, and that moves the level
    // to the launch step.
    Release();
    ASSERT_EQ(StateOf(l), "GameLogic.Guide_LaunchShip");
    EXPECT_EQ(l.ShipSet().Size(), 1u);

    Press(nullptr); // aiming before the launch lesson does nothing
    EXPECT_FALSE(l.IsAim);
    Frames(12);
    ASSERT_EQ(popups.back().target, T::LuanchShip);
    Close(T::LuanchShip);
    // A press far from every planet reports no planet (UID -1). With the home planet still
    // selected it starts aiming, and the release launches and clears the selection.
    Press(nullptr);
    EXPECT_TRUE(l.IsAim);
    Release();
    EXPECT_FALSE(l.IsAim);
    EXPECT_EQ(l.CurSelectedPlanet, nullptr);

    // The step moves on from the landing event alone; the ids sent are -1, so no particular ship
    // has to arrive.
    Land();
    ASSERT_EQ(StateOf(l), "GameLogic.Guide_OccupyPlanet");
    Frames(31);
    ASSERT_EQ(popups.back().target, T::OccupyPlanet);
    EXPECT_TRUE(popups.back().param.IsForces);
    Close(T::OccupyPlanet);
    Frames(31);
    ASSERT_EQ(popups.back().target, T::CameraControll);
    EXPECT_EQ(cameraEnabled, std::vector<bool>{false}) << "camera locked until its lesson is closed";
    // Closing this lesson does three things at once: it unlocks the camera, turns on the camera
    // hint and enters the last step.
    Close(T::CameraControll);
    EXPECT_EQ(cameraEnabled, (std::vector<bool>{false, true}));
    EXPECT_EQ(cameraHints, std::vector<bool>{true});
    EXPECT_EQ(StateOf(l), "GameLogic.Guide_WinCondition");
}

TEST_F(GuideStepsTest, WinConditionShowsOnceAndAllowsOneLaunchPerLanding) {
    Level& l = StartAtStep("Guide_WinCondition", 1);
    Planet* home = l.GetPlayerInitPlanet();
    TryDragOut(l);
    // The drag-out has created the ship and this second gesture sends it off. From then on input
    // stays shut until a landing.
    Press(nullptr);
    Release();
    ASSERT_EQ(l.ShipSet().Size(), 1u);
    TryDragOut(l);
    EXPECT_EQ(l.CurSelectedPlanet, nullptr) << "no second launch before a landing";
    EXPECT_EQ(l.ShipSet().Size(), 1u);

    Land();
    // The popup is missing at 58 frames after the landing and present at 61.
    Frames(58);
    EXPECT_TRUE(popups.empty());
    Frames(3);
    ASSERT_EQ(Targets(), std::vector<T>{T::WinCondition});
    Close(T::WinCondition);
    Land(); // the lesson is not read twice in one level
    Frames(61);
    EXPECT_EQ(Targets(), std::vector<T>{T::WinCondition});
    Press(home);
    EXPECT_EQ(l.CurSelectedPlanet, home) << "input reopens with the landing";

    // Entering this step directly skips the camera lesson that turns the hint on, so nothing has
    // been recorded yet.
    EXPECT_TRUE(cameraHints.empty());
    // The fixture's zoom hook returns this flag, and the step notices it within one frame.
    zoomed = true;
    Frames(1);
    EXPECT_EQ(cameraHints.back(), false) << "a zoom hides the camera hint";
}

TEST_F(GuideStepsTest, WinConditionCongratulatesLocksTheCameraAndFinishesAsWon) {
    Level& l = StartAtStep("Guide_WinCondition", 2); // one planet, ours
    // Every planet is already ours on this map, so the landing brings the congratulation in place
    // of the win condition lesson.
    Land();
    Frames(61);
    ASSERT_EQ(Targets(), std::vector<T>{T::LevelComplete});
    EXPECT_EQ(cameraEnabled.back(), false);
    Close(T::LevelComplete);
    // The level does not end with the close: it is still in its step after 28 frames and finished
    // after 31.
    Frames(28);
    EXPECT_EQ(StateOf(l), "GameLogic.Guide_WinCondition");
    Frames(3);
    EXPECT_EQ(StateOf(l), "GameLogic.LevelFinish");
    // The fallback is the opposite of the expected value, so a result that was never stored fails
    // the check. The losing cases pass true for the same reason.
    EXPECT_TRUE(l.Fsm()->GetData<bool>("isWin", false));
    EXPECT_EQ(cameraHints.back(), false) << "leaving hides the camera hint";
}

TEST_F(GuideStepsTest, SecondLevelExplainsFightSiegeAndTheWinConditionOnce) {
    Level& l = StartGuideLevel("Guide_Introduce2", 1);
    TryDragOut(l);
    Frames(61);
    ASSERT_EQ(Targets(), std::vector<T>{T::Introduce2});
    EXPECT_TRUE(l.IsPaused());
    Close(T::Introduce2);
    Frames(13);
    ASSERT_EQ(popups.back().target, T::IntroduceOther);
    EXPECT_FALSE(popups.back().param.IsLockObject);
    EXPECT_EQ(l.CurSelectedPlanet, nullptr);
    Close(T::IntroduceOther);
    EXPECT_EQ(cameraEnabled, (std::vector<bool>{false, true}));
    EXPECT_FALSE(l.IsPaused());

    Planet* target = l.PlanetSet().Entries()[1].second.get();
    auto& bus = Framework::EventBus::Instance();
    bus.Send(IActorLogic_Event::BeingIsFight, target->Data.UID);
    // The repeat arrives while the fight lesson is still up; the count further down shows that it
    // added nothing.
    bus.Send(IActorLogic_Event::BeingIsFight, target->Data.UID);
    ASSERT_EQ(popups.back().target, T::IntroduceFight);
    // This refers to an element of popups, so it must be read before the next popup is appended,
    // which may move the vector's storage.
    const GuidePopupParam& fight = popups.back().param;
    EXPECT_FLOAT_EQ(fight.MaskPos.x, target->Data.Position.x);
    EXPECT_FLOAT_EQ(fight.MaskPos.y, target->Data.Position.y);
    EXPECT_FLOAT_EQ(fight.MaskScale, 4.f);
    EXPECT_TRUE(fight.IsForces);
    EXPECT_TRUE(l.IsPaused());
    EXPECT_EQ(cameraEnabled.back(), false);
    TryDragOut(l);
    EXPECT_EQ(l.CurSelectedPlanet, nullptr) << "no input during the fight lesson";
    Close(T::IntroduceFight);
    EXPECT_FALSE(l.IsPaused());

    bus.Send(IActorLogic_Event::PlanetBattleStateChanged, target->Data.UID);
    Frames(61);
    ASSERT_EQ(popups.back().target, T::UnderAttack);
    EXPECT_FLOAT_EQ(popups.back().param.MaskPos.y, target->Data.Position.y);
    Close(T::UnderAttack);
    bus.Send(IActorLogic_Event::PlanetBattleStateChanged, target->Data.UID);
    Frames(61);
    // Baseline for the landings below. The list records what leaves the manager, so a repeat
    // counts as dropped whether the step or the manager refused it.
    const size_t shown = popups.size();
    const std::vector<T> all = Targets();
    EXPECT_EQ(std::count(all.begin(), all.end(), T::IntroduceFight), 1);
    EXPECT_EQ(std::count(all.begin(), all.end(), T::UnderAttack), 1);

    ASSERT_FALSE(l.IsOnlyPlayer());
    Land();
    Frames(20);
    EXPECT_EQ(popups.size(), shown) << "another race is still here: nothing to say";
    for (const auto& [id, race] : l.RaceSet())
        if (!Player::IsPlayerRace(id)) {
            // Stop right after the removal, because the set being walked has just changed. The
            // assertion below confirms that this was the only other race.
            l.RetireRace(l.RemoveRace(id));
            break;
        }
    ASSERT_TRUE(l.IsOnlyPlayer());
    // The first landing adds the win condition lesson and the second adds nothing, so the total is
    // shown + 1 both times.
    for (int i = 1; i <= 2; ++i) {
        Land();
        Frames(20);
        ASSERT_EQ(popups.size(), shown + 1);
        EXPECT_EQ(popups.back().target, T::WinCondition);
    }
    Send(ICommonLogic_Event::LevelLose);
    EXPECT_EQ(StateOf(l), "GameLogic.LevelFinish");
    EXPECT_FALSE(l.Fsm()->GetData<bool>("isWin", true));
}

TEST_F(GuideStepsTest, SecondLevelIsWonByTheLastCapture) {
    Level& l = StartGuideLevel("Guide_Introduce2", 2);
    // No frame runs between this event and the checks, so the step ends the level while handling
    // the event, without a popup or delay.
    Send(IActorLogic_Event::PlanetOwnerChanged);
    EXPECT_EQ(StateOf(l), "GameLogic.LevelFinish");
    EXPECT_TRUE(l.Fsm()->GetData<bool>("isWin", false));
}

TEST_F(GuideStepsTest, ThirdLevelStartsTheOpponentsAfterItsPopupAndTicksTheLevel) {
    Level& l = StartGuideLevel("Guide_Introduce3", 1);
    // A negative time step serves as a marker. If it were still there after a frame, nothing would
    // have ticked the level.
    l.SetFrameDeltaTime(-5.f);
    Frames(1);
    EXPECT_NE(l.FrameDeltaTime(), -5.f) << "this step ticks the level";
    Frames(60);
    ASSERT_EQ(Targets(), std::vector<T>{T::Introduce3});
    // The opponents get their AI only when the popup is closed, so they cannot act while the
    // player is reading.
    EXPECT_TRUE(l.AIList().empty());
    Close(T::Introduce3);
    EXPECT_FALSE(l.AIList().empty());
    EXPECT_EQ(cameraEnabled.back(), true);
    Press(l.GetPlayerInitPlanet());
    EXPECT_EQ(l.CurSelectedPlanet, l.GetPlayerInitPlanet());
    Send(ICommonLogic_Event::LevelLose);
    EXPECT_EQ(StateOf(l), "GameLogic.LevelFinish") << "a lost third level ends as lost";
    EXPECT_FALSE(l.Fsm()->GetData<bool>("isWin", true));
}

TEST_F(GuideStepsTest, ThirdLevelSaysFarewellThenFinishesAsWon) {
    Level& l = StartGuideLevel("Guide_Introduce3", 2);
    Frames(61);
    Close(T::Introduce3);
    // The events are 5 frames apart, which puts the later ones inside the farewell's delay, where
    // each could have started a farewell of its own.
    for (int i = 0; i < 3; ++i) { // owner changes repeat while the last planet settles
        Send(IActorLogic_Event::PlanetOwnerChanged);
        Frames(5);
    }
    Frames(31);
    ASSERT_EQ(Targets(), (std::vector<T>{T::Introduce3, T::GuideEnding})) << "one farewell";
    // Unlike the second level, this one stays in its step until the farewell has been closed.
    EXPECT_EQ(StateOf(l), "GameLogic.Guide_Introduce3");
    Close(T::GuideEnding);
    EXPECT_EQ(StateOf(l), "GameLogic.LevelFinish");
    EXPECT_TRUE(l.Fsm()->GetData<bool>("isWin", false));
}

TEST_F(GuideStepsTest, TimersOfALeftStepOrAnEndedLevelDoNothing) {
    // A landing's delayed popup, then the level is lost before it fires.
    {
        Level& l = StartGuideLevel("Guide_Introduce2", 1);
        Frames(61);
        // The welcome has been recorded by now; clearing it leaves the final check to the
        // landing's popup alone.
        popups.clear();
        for (const auto& [id, race] : l.RaceSet())
            if (!Player::IsPlayerRace(id)) {
                l.RetireRace(l.RemoveRace(id));
                break;
            }
        Land();
        Send(ICommonLogic_Event::LevelLose);
        // Longer than the 20 frames in which the second level's test sees this popup appear.
        Frames(30);
        EXPECT_TRUE(popups.empty());
    }
    // The welcome's timer, then the level is destroyed (quit, restart).
    level->OnLevelDestroy();
    level.reset();
    StartGuideLevel("Guide_Introduce1", 1);
    Frames(30);
    level->OnLevelDestroy();
    level.reset();
    // 30 + 60 = 90 frames since the start, well past the 60 at which the welcome would have come.
    Frames(60);
    EXPECT_TRUE(popups.empty());
    // An empty popup list could also come from a timer that fired and did nothing; this shows that
    // none is left in the service.
    EXPECT_EQ(Framework::TimerService::Instance().Count(), 0u);
}

TEST_F(GuideStepsTest, LoadCrewHidesItsHintWhenTheLevelEnds) {
    StartAtStep("Guide_LoadCrew", 1);
    Frames(181);
    ASSERT_EQ(launchHints, std::vector<bool>{true});
    // The level is destroyed without the step being completed, so this is the clean-up path. The
    // guide window outlives the level, and a hint left on would stay on the screen.
    level->OnLevelDestroy();
    EXPECT_EQ(launchHints, (std::vector<bool>{true, false}));
}

} // namespace
