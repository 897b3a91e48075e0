// The battle camera: the map sticks to the finger, pinch zooms about the fingers'
// midpoint and the wheel about the pointer, both stopping at 20 and 70; a mouse drag
// pans like one finger within the camera range, and no pan starts while a planet is
// selected.
#include "Engine/audio/Audio.h"
#include "Engine/input/Input.h"
#include "Engine/render/Camera.h"
#include "Engine/render/Screen.h"
#include "Engine/scene/GameObject.h"
#include "GameLogic/battle/CrewDrag.h"
#include "GameLogic/battle/Level.h"
#include "GameLogic/battle/Planet.h"
#include "GameLogic/view/EntityPlanet.h"
#include "GameLogic/view/LevelCameraManager.h"
#include "ViewTestSupport.h"
#include "support/TestWav.h"

#include <cmath>
#include <map>
#include <vector>

using namespace GameLogic;

namespace {

// The tests inject pointer, touch or wheel input, advance frames and read the outcome from the
// camera manager, the level or the audio. To check that the map holds still, a test notes the
// world point under a pixel with UnderScreen, moves something, then asks OnScreen where that same
// point shows; 2 pixels of error are allowed. Pan and zoom tests advance with Frame, while the
// crew tests call Step alone, which leaves the manager's hooks out. Camera manager, input and
// audio outlive a single test, so fingers are lifted and borrowed pointers taken back before a
// test ends.
class CameraTest : public ViewTest::ViewSuite {
protected:
    void SetUp() override {
        // The tables go in first because the level built below is looked up in them by its ID.
        BattleTest::StandardTables().Install(); // level 100: camera range 30
        ASSERT_TRUE(Engine::SceneManager::Instance().LoadScene("GamePlay"));
        level = std::make_unique<Level>(100);
        Level::SetCurrent(level.get());
        cam().Launch();
        cam().IsEnable = true;
        ASSERT_NE(cam().GetEntityCamera(), nullptr);
    }
    void TearDown() override {
        // Cleared before the level is freed, so the static pointer never refers to a dead level.
        Level::SetCurrent(nullptr);
        level.reset();
        ViewSuite::TearDown();
    }
    static LevelCameraManager& cam() { return LevelCameraManager::Instance(); }
    // One frame with the camera manager's hooks, as the logic system runs them.
    void Frame(int n = 1) {
        // Step comes first, so the injected input and the scene are up to date when the manager's
        // two hooks read them.
        for (int i = 0; i < n; ++i) {
            Step();
            cam().OnUpdate();
            cam().OnLateUpdate();
        }
    }
    static Engine::Vector2 Centre() { return {Engine::Screen::Width() * 0.5f, Engine::Screen::Height() * 0.5f}; }
    std::unique_ptr<Level> level;
};

// Where a world point shows on screen, in pixels.
Engine::Vector2 OnScreen(Engine::Vector2 world) {
    // The map lies in the plane z = 0, so a 2D point is enough and the depth of the result is
    // dropped.
    const Engine::Vector3 s = Engine::Camera::Main()->WorldToScreenPoint({world.x, world.y, 0.f});
    return {s.x, s.y};
}
Engine::Vector2 UnderScreen(Engine::Vector2 screen) {
    const Engine::Vector3 w = Engine::Camera::Main()->ScreenToWorldPoint({screen.x, screen.y, 0.f});
    return {w.x, w.y};
}
float PixelsApart(Engine::Vector2 a, Engine::Vector2 b) { return std::hypot(a.x - b.x, a.y - b.y); }

TEST_F(CameraTest, TheMapSticksToTheFingerForSlowAndFastDrags) {
    struct Case {
        float dx, dy;
        int frames;
    };
    // Pixels per frame run from under 2 on an axis (150 in 90 frames) through 10 (400 in 40) to
    // 300 in a single frame, so both smoothing lag and large jumps would show. The camera is not
    // reset between cases; the drags add up to only (150, 100).
    const Case cases[] = {{400.f, 0.f, 40}, {-400.f, 250.f, 4}, {0.f, -300.f, 1}, {150.f, 150.f, 90}};
    for (const Case& c : cases) {
        // Starting half the drag before the centre makes it end half the drag after it: for dx =
        // 400 the finger goes from centre - 200 to centre + 200.
        const Engine::Vector2 from{Centre().x - c.dx * 0.5f, Centre().y - c.dy * 0.5f};
        Engine::Input::InjectPointerDown(from);
        Frame();
        // Read after the press frame and anew for each case, since the earlier drags have already
        // moved the camera.
        const Engine::Vector2 grabbed = UnderScreen(from);
        Engine::Vector2 at = from;
        for (int i = 1; i <= c.frames; ++i) {
            // Computed from the start rather than summed step by step, so no rounding builds up
            // and the last step lands on the full distance.
            at = {from.x + c.dx * i / c.frames, from.y + c.dy * i / c.frames};
            Engine::Input::InjectPointerMove(at);
            Frame();
        }
        Frame(3); // settled, finger still down
        EXPECT_LT(PixelsApart(OnScreen(grabbed), at), 2.f) << "drag " << c.dx << "," << c.dy << " in " << c.frames;
        Engine::Input::InjectPointerUp(at);
        Frame();
        // Taken one frame after the release. The exact comparison below then catches even a slight
        // glide in x over the next 30 frames.
        const Engine::Vector3 released = cam().MoveTargetPos();
        Frame(30);
        EXPECT_EQ(cam().MoveTargetPos().x, released.x) << "nothing drifts after the finger lifts";
        EXPECT_LT(PixelsApart(OnScreen(grabbed), at), 2.f);
    }
}

TEST_F(CameraTest, PinchZoomsByTheFingerRatioAboutTheMidpointWithinTheBounds) {
    const Engine::Vector2 c = Centre();
    // Well away from the centre, because a zoom that wrongly used the screen centre would pass if
    // the midpoint were there.
    const Engine::Vector2 mid{c.x + 200.f, c.y - 300.f};
    Engine::Input::InjectTouch(1, Engine::TouchPhase::Began, {mid.x - 100.f, mid.y});
    Engine::Input::InjectTouch(2, Engine::TouchPhase::Began, {mid.x + 100.f, mid.y});
    Frame();
    Frame(5); // stationary fingers change nothing
    EXPECT_FLOAT_EQ(cam().CurrentZoom(), 30.f);
    const Engine::Vector2 held = UnderScreen(mid);
    // Spread to twice the distance: half the size, the midpoint's world point stays put.
    Engine::Input::InjectTouch(1, Engine::TouchPhase::Moved, {mid.x - 200.f, mid.y});
    // Both fingers move before the one frame runs. The distance goes from 200 to 400 pixels, so
    // the size asked for is 30 x 200 / 400 = 15, which is held at 20.
    Engine::Input::InjectTouch(2, Engine::TouchPhase::Moved, {mid.x + 200.f, mid.y});
    Frame();
    EXPECT_NEAR(cam().CurrentZoom(), LevelCameraManager::MinZoom, 1e-3f) << "15 would pass the bound of 20";
    EXPECT_LT(PixelsApart(OnScreen(held), mid), 2.f);
    // Pinch to a third: 20 x 3 = 60, then further stops at 70.
    Engine::Input::InjectTouch(1, Engine::TouchPhase::Moved, {mid.x - 200.f / 3.f, mid.y});
    // The distance falls from 400 to 133.3 pixels, a factor of 3 applied to the held size of 20.
    // Had the unclamped 15 been kept, the result would be 45 instead of 60.
    Engine::Input::InjectTouch(2, Engine::TouchPhase::Moved, {mid.x + 200.f / 3.f, mid.y});
    Frame();
    EXPECT_NEAR(cam().CurrentZoom(), 60.f, 1e-2f);
    EXPECT_LT(PixelsApart(OnScreen(held), mid), 2.f);
    Engine::Input::InjectTouch(1, Engine::TouchPhase::Moved, {mid.x - 20.f, mid.y});
    // From 133.3 to 40 pixels is a factor of 3.33, which asks for 200 and is cut to 70.
    Engine::Input::InjectTouch(2, Engine::TouchPhase::Moved, {mid.x + 20.f, mid.y});
    Frame();
    EXPECT_FLOAT_EQ(cam().CurrentZoom(), LevelCameraManager::MaxZoom);
    EXPECT_FLOAT_EQ(cam().GetEntityCamera()->OrthographicSize(), 70.f) << "both cameras share one size";
    EXPECT_TRUE(cam().IsZoom());
    Engine::Input::InjectTouch(1, Engine::TouchPhase::Ended, c);
    // Both touches end and two frames pass, so no finger is left down for the next test.
    Engine::Input::InjectTouch(2, Engine::TouchPhase::Ended, c);
    Frame(2);
}

TEST_F(CameraTest, WheelZoomsAboutThePointerWithinTheBounds) {
    const Engine::Vector2 pointer{Centre().x - 300.f, Centre().y + 200.f};
    Engine::Input::InjectPointerMove(pointer);
    Frame();
    // The pointer only hovers here; a pan would shift the held point and spoil the measurement.
    ASSERT_FALSE(cam().IsDragging());
    const Engine::Vector2 held = UnderScreen(pointer);
    for (int i = 0; i < 12; ++i) {
        Engine::Input::InjectWheel({0.f, 1.f});
        Frame();
        // Checked at each notch because the zoom may still be easing towards its target; the point
        // must stay put during the change, not just at its end.
        EXPECT_LT(PixelsApart(OnScreen(held), pointer), 2.f) << "on the way, notch " << i;
    }
    // Two seconds without input at 60 frames a second let the zoom settle before the exact
    // comparison.
    Frame(120);
    EXPECT_FLOAT_EQ(cam().CurrentZoom(), LevelCameraManager::MinZoom);
    EXPECT_LT(PixelsApart(OnScreen(held), pointer), 2.f);
    // Thirty events of -2 are far more than the way from 20 to 70 needs, so the bound is what
    // stops the zoom.
    for (int i = 0; i < 30; ++i) {
        Engine::Input::InjectWheel({0.f, -2.f});
        Frame();
    }
    Frame(120);
    EXPECT_FLOAT_EQ(cam().CurrentZoom(), LevelCameraManager::MaxZoom);
}

TEST_F(CameraTest, TheSameScreenDragPicksTheSameCrewAtEveryZoom) {
    PlanetData data(BattleServices::GenerateUID(), 1, {0.f, 0.f, 0.f}); // size 1, radius 1
    data.Population = 20;
    data.State = PlanetState::SelectCrew;
    bool shown = false;
    Entities().ShowPlanet(data, "PlanetEntity", [&shown](bool ok) { shown = ok; });
    Step(2);
    ASSERT_TRUE(shown);
    // Sets a zoom, puts the pointer the given pixels right of the planet and returns the count
    // picked one frame later. The planet's screen position is worked out after the size is set,
    // since the projection depends on it. Step is used so the camera manager's hooks do not run on
    // the size set here.
    auto countAt = [&](float zoom, float pixels) {
        Engine::Camera::Main()->SetOrthographicSize(zoom);
        const Engine::Vector2 at = OnScreen({0.f, 0.f});
        Engine::Input::InjectPointerMove({at.x + pixels, at.y});
        Step();
        return level->CacheLoadCrewNum;
    };
    const float density = CrewDrag::Density(float(Engine::Screen::Width()), float(Engine::Screen::Height()));
    for (float reference : {50.f, 90.f, 140.f, 200.f, 230.f}) {
        // The distances are in density-independent units; scaling by the density gives real pixels
        // for this screen.
        const float pixels = reference * density;
        const int at30 = countAt(30.f, pixels);
        EXPECT_EQ(at30, CrewDrag::CountFromScreen(pixels, density, 20)) << reference;
        // Without this the comparison across zooms could pass with nothing picked at any of them.
        EXPECT_GT(at30, 0) << reference;
        for (float zoom : {20.f, 45.f, 70.f})
            EXPECT_EQ(countAt(zoom, pixels), at30) << reference << " px at zoom " << zoom;
    }
    // Back over the planet itself: nothing is picked.
    EXPECT_EQ(countAt(70.f, 10.f), -1);
    Engine::Camera::Main()->SetOrthographicSize(30.f);
}

namespace {
std::vector<uint8_t> Wav(float seconds) { return TestSupport::SquareWav(seconds, 4000); }
// Sounds by name over the view assets.
struct SoundAssets : Engine::IAssetSource {
    Engine::IAssetSource* rest = nullptr;
    std::map<std::string, std::vector<uint8_t>> files;
    // A name in the map wins over the source behind it. When neither has it the result is false,
    // and the error text is left to that source, if there is one. The source is borrowed, not
    // owned.
    bool ReadBytes(const std::string& name, std::vector<uint8_t>& out, std::string* error) override {
        auto it = files.find(name);
        if (it != files.end()) {
            out = it->second;
            return true;
        }
        return rest && rest->ReadBytes(name, out, error);
    }
    bool Exists(const std::string& name) const override { return files.count(name) || (rest && rest->Exists(name)); }
};
} // namespace

// The tick of a changing crew count: a fast drag starts one per rate-limit gap, not
// one per frame, and once ticks fill every channel a launch still gets one.
TEST_F(CameraTest, CrewTicksAreRateLimitedAndGiveWayToOtherSounds) {
    PlanetData data(BattleServices::GenerateUID(), 1, {0.f, 0.f, 0.f});
    data.Population = 20;
    data.State = PlanetState::SelectCrew;
    bool shown = false;
    Entities().ShowPlanet(data, "PlanetEntity", [&shown](bool ok) { shown = ok; });
    Step(2);
    ASSERT_TRUE(shown);
    SoundAssets sounds;
    // Fetched before the swap below; afterwards it would return this object, and a missing name
    // would recurse without end.
    sounds.rest = Engine::GetAssetSource();
    // Ten seconds outlast the at most 430 dragged frames, about 7.2 s, so ticks pile up on the
    // channels instead of ending.
    sounds.files["ui_addpeople"] = Wav(10.f);
    sounds.files["sfx_launch"] = Wav(1.f);
    Engine::SetAssetSource(&sounds);
    Engine::Audio& audio = Engine::Audio::Instance();
    ASSERT_TRUE(audio.Init(true));
    audio.SetVolume(Engine::AudioType::Sound, 1.f);
    audio.SetEnable(Engine::AudioType::Sound, true);
    audio.StopAll();
    double now = 50.0;
    // A hand-driven clock makes the rate limit depend on the counted frames and not on how fast
    // the test runs.
    audio.SetClock([&now] { return now; });
    const Engine::Vector2 at = OnScreen({0.f, 0.f});
    const float density = CrewDrag::Density(float(Engine::Screen::Width()), float(Engine::Screen::Height()));
    int frame = 0;
    auto dragFrame = [&] {
        // The count changes every frame: 5, 10, 5, 10, ...
        const float px = CrewDrag::DragForCount(frame++ % 2 ? 5 : 10, density, 20) + 1.f;
        Engine::Input::InjectPointerMove({at.x + px, at.y});
        Step();
        now += 1.0 / 60.0;
    };
    for (int i = 0; i < 30; ++i) dragFrame();
    // The ticks are still sounding, so the number playing equals the number started. A gap of 0.06
    // s is 3.6 frames, so one gets through every fourth frame: about 8 in 30, where one per frame
    // would give 30.
    const int ticks = audio.PlayingSoundCount();
    EXPECT_GE(ticks, 4);
    EXPECT_LE(ticks, 10) << "half a second of changes, one tick per 0.06 s";
    // The limit of 400 frames keeps the loop from hanging if the channels never fill; the
    // assertion after it tells the two outcomes apart.
    for (int i = 0; i < 400 && audio.PlayingSoundCount() < audio.ChannelCount(); ++i) dragFrame();
    ASSERT_EQ(audio.PlayingSoundCount(), audio.ChannelCount());
    EXPECT_GE(audio.Play(Engine::AudioType::Sound, "sfx_launch"), 0) << "a launch takes a crew tick's channel";
    audio.StopAll();
    // The clock refers to a local variable and the asset source is a local object, so both are
    // taken back before they go out of scope.
    audio.SetClock(nullptr);
    Engine::SetAssetSource(sounds.rest);
}

TEST_F(CameraTest, MouseDragPansWithinTheRangeButNotWhileAPlanetIsSelected) {
    const Engine::Vector2 c = Centre();
    Engine::Input::InjectPointerDown(c);
    Frame();
    EXPECT_TRUE(cam().IsDragging());
    for (int i = 1; i <= 60; ++i) { // drag far to the left: the camera goes right, to the range circle
        Engine::Input::InjectPointerMove({c.x - i * 60.f, c.y});
        Frame();
    }
    const Engine::Vector3 far = cam().MoveTargetPos();
    EXPECT_GT(far.x, 5.f);
    EXPECT_NEAR(std::sqrt(far.x * far.x + far.y * far.y), 30.f, 1e-3f) << "stops on the range circle";
    // This is 100 pixels back from the farthest point at 3600. If the travel beyond the circle had
    // been stored up, the camera would stay at the edge until the finger had undone it all.
    Engine::Input::InjectPointerMove({c.x - 3500.f, c.y});
    Frame();
    EXPECT_LT(cam().MoveTargetPos().x, far.x - 1.f) << "dragging back moves the camera back at once";
    Engine::Input::InjectPointerUp({c.x - 3500.f, c.y});
    Frame();
    EXPECT_FALSE(cam().IsDragging());

    PlanetData data(BattleServices::GenerateUID(), 1, {0.f, 0.f, 0.f});
    Planet selected;
    selected.Init(data, level->Context());
    // The level holds a bare pointer to a local planet, so it is set back to null before the test
    // returns.
    level->CurSelectedPlanet = &selected;
    Engine::Input::InjectPointerDown(c);
    Frame();
    EXPECT_FALSE(cam().IsDragging()) << "crew is being dragged: no pan";
    Engine::Input::InjectPointerUp(c);
    Frame();
    level->CurSelectedPlanet = nullptr;
}

} // namespace
