// The battle camera: wheel and pinch zoom stop at 20 and 70, a mouse drag pans like
// one finger within the camera range, and no pan starts while a planet is selected.
#include "Engine/input/Input.h"
#include "Engine/render/Camera.h"
#include "Engine/render/Screen.h"
#include "Engine/scene/GameObject.h"
#include "GameLogic/battle/Level.h"
#include "GameLogic/battle/Planet.h"
#include "GameLogic/view/LevelCameraManager.h"
#include "ViewTestSupport.h"

#include <cmath>

using namespace GameLogic;

namespace {

class CameraTest : public ViewTest::ViewSuite {
protected:
    void SetUp() override {
        BattleTest::StandardTables().Install();  // level 100: camera range 30
        ASSERT_TRUE(Engine::SceneManager::Instance().LoadScene("GamePlay"));
        level = std::make_unique<Level>(100);
        Level::SetCurrent(level.get());
        cam().Launch();
        cam().IsEnable = true;
        ASSERT_NE(cam().GetEntityCamera(), nullptr);
    }
    void TearDown() override {
        Level::SetCurrent(nullptr);
        level.reset();
        ViewSuite::TearDown();
    }
    static LevelCameraManager& cam() { return LevelCameraManager::Instance(); }
    // One frame with the camera manager's hooks, as the logic system runs them.
    void Frame(int n = 1) {
        for (int i = 0; i < n; ++i) {
            Step();
            cam().OnUpdate();
            cam().OnLateUpdate();
        }
    }
    static Engine::Vector2 Centre() { return {Engine::Screen::Width() * 0.5f, Engine::Screen::Height() * 0.5f}; }
    std::unique_ptr<Level> level;
};

TEST_F(CameraTest, WheelZoomsWithinThePinchBoundsGradually) {
    Engine::Input::InjectWheel({0.f, 1.f});
    Frame();
    EXPECT_FLOAT_EQ(cam().TargetZoom(), 30.f - LevelCameraManager::kWheelZoomStep);
    EXPECT_GT(cam().CurrentZoom(), cam().TargetZoom()) << "eases toward the target";
    for (int i = 0; i < 10; ++i) {
        Engine::Input::InjectWheel({0.f, 1.f});
        Frame();
    }
    EXPECT_FLOAT_EQ(cam().TargetZoom(), LevelCameraManager::MinZoom);
    Frame(120);
    EXPECT_FLOAT_EQ(cam().CurrentZoom(), LevelCameraManager::MinZoom);
    EXPECT_FLOAT_EQ(Engine::Camera::Main()->OrthographicSize(), 20.f);
    EXPECT_FLOAT_EQ(cam().GetEntityCamera()->OrthographicSize(), 20.f) << "both cameras share one size";
    for (int i = 0; i < 30; ++i) {
        Engine::Input::InjectWheel({0.f, -2.f});
        Frame();
    }
    Frame(120);
    EXPECT_FLOAT_EQ(cam().CurrentZoom(), LevelCameraManager::MaxZoom);
    EXPECT_TRUE(cam().IsZoom());
}

TEST_F(CameraTest, PinchStopsAtTheBoundAndStillFingersChangeNothing) {
    const Engine::Vector2 c = Centre();
    Engine::Input::InjectTouch(1, Engine::TouchPhase::Began, {c.x - 10.f, c.y});
    Engine::Input::InjectTouch(2, Engine::TouchPhase::Began, {c.x + 10.f, c.y});
    Frame();
    Frame(5);  // stationary fingers
    EXPECT_FLOAT_EQ(cam().CurrentZoom(), 30.f);
    for (int step = 1; step <= 10; ++step) {  // pinch in hard: the size would pass 70
        Engine::Input::InjectTouch(1, Engine::TouchPhase::Moved, {c.x - 300.f + step * 29.f, c.y});
        Engine::Input::InjectTouch(2, Engine::TouchPhase::Moved, {c.x + 300.f - step * 29.f, c.y});
        Frame();
    }
    EXPECT_LE(cam().TargetZoom(), 70.f);
    EXPECT_LT(cam().CurrentZoom(), 70.f) << "the applied size approaches the bound gradually";
    EXPECT_GT(cam().CurrentZoom(), 30.f);
    Engine::Input::InjectTouch(1, Engine::TouchPhase::Ended, c);
    Engine::Input::InjectTouch(2, Engine::TouchPhase::Ended, c);
    Frame(2);
}

TEST_F(CameraTest, MouseDragPansWithinTheRangeButNotWhileAPlanetIsSelected) {
    const Engine::Vector2 c = Centre();
    Engine::Input::InjectPointerDown(c);
    Frame();
    EXPECT_TRUE(cam().IsDragging());
    for (int i = 1; i <= 60; ++i) {  // drag far to the left: the camera goes right, to the range circle
        Engine::Input::InjectPointerMove({c.x - i * 60.f, c.y});
        Frame();
    }
    const Engine::Vector3 far = cam().MoveTargetPos();
    EXPECT_GT(far.x, 5.f);
    EXPECT_LE(std::sqrt(far.x * far.x + far.y * far.y), 30.f + 1e-3f);
    Engine::Input::InjectPointerUp({c.x - 3600.f, c.y});
    Frame();
    EXPECT_FALSE(cam().IsDragging());

    PlanetData data(BattleServices::GenerateUID(), 1, {0.f, 0.f, 0.f});
    Planet selected;
    selected.Init(data);
    level->CurSelectedPlanet = &selected;
    Engine::Input::InjectPointerDown(c);
    Frame();
    EXPECT_FALSE(cam().IsDragging()) << "crew is being dragged: no pan";
    Engine::Input::InjectPointerUp(c);
    Frame();
    level->CurSelectedPlanet = nullptr;
}

} // namespace
