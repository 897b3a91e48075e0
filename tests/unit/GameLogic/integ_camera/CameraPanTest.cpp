// The battle camera against the real frame order: its hook sees a press before the
// level's selection state does, so the press that selects a planet must not turn
// into a pan while crew is dragged out of that planet.
#include "Engine/input/Input.h"
#include "Engine/render/Screen.h"
#include "GameLogic/battle/Level.h"
#include "GameLogic/battle/Planet.h"
#include "GameLogic/view/LevelCameraManager.h"
#include "unit/GameLogic/view/ViewTestSupport.h"

using namespace GameLogic;

namespace {

class CameraPanTest : public ViewTest::ViewSuite {
protected:
    void SetUp() override {
        BattleTest::StandardTables().Install();
        ASSERT_TRUE(Engine::SceneManager::Instance().LoadScene("GamePlay"));
        level = std::make_unique<Level>(100);
        Level::SetCurrent(level.get());
        cam().Launch();
        cam().IsEnable = true;
        ASSERT_NE(cam().GetEntityCamera(), nullptr);
    }
    void TearDown() override {
        level->CurSelectedPlanet = nullptr;
        Level::SetCurrent(nullptr);
        level.reset();
        ViewSuite::TearDown();
    }
    static LevelCameraManager& cam() { return LevelCameraManager::Instance(); }
    void Frame() {
        Step();
        cam().OnUpdate();
        cam().OnLateUpdate();
    }
    std::unique_ptr<Level> level;
};

TEST_F(CameraPanTest, PressThatSelectsAPlanetInTheSameFrameDoesNotPan) {
    const Engine::Vector2 c{Engine::Screen::Width() * 0.5f, Engine::Screen::Height() * 0.5f};
    Engine::Input::InjectPointerDown(c);
    Frame(); // the camera saw the press with nothing selected yet
    PlanetData data(BattleServices::GenerateUID(), 1, {0.f, 0.f, 0.f});
    Planet selected;
    selected.Init(data, level->Context());
    level->CurSelectedPlanet = &selected; // then the selection state took the planet
    for (int i = 1; i <= 30; ++i) {
        Engine::Input::InjectPointerMove({c.x + i * 20.f, c.y});
        Frame();
    }
    EXPECT_FALSE(cam().IsDragging());
    EXPECT_FLOAT_EQ(cam().MoveTargetPos().x, 0.f);
    EXPECT_FLOAT_EQ(cam().MoveTargetPos().y, 0.f);
    Engine::Input::InjectPointerUp({c.x + 600.f, c.y});
    Frame();

    // With the selection gone a drag pans again.
    level->CurSelectedPlanet = nullptr;
    Engine::Input::InjectPointerDown(c);
    Frame();
    for (int i = 1; i <= 30; ++i) {
        Engine::Input::InjectPointerMove({c.x + i * 20.f, c.y});
        Frame();
    }
    EXPECT_LT(cam().MoveTargetPos().x, -1.f);
    Engine::Input::InjectPointerUp({c.x + 600.f, c.y});
    Frame();
}

} // namespace
