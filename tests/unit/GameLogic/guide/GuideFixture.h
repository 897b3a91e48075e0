#pragma once
// A tutorial level on the level flow's headless fixture, with a recorder of what the
// steps ask of the guide window (popups, hints) and a way to close popups as the
// window would.
#include "GameBase/CodeModule.h"
#include "GameBase/CodeTypes.h"
#include "GameLogic/GameLogicWiring.h"
#include "GameLogic/app/events/IActorLogic_Event.h"
#include "GameLogic/app/events/ICommonLogic_Event.h"
#include "GameLogic/app/events/ICommonUI_Event.h"
#include "GameLogic/battle/Planet.h"
#include "GameLogic/progression/guide/GuideManager.h"
#include "GameLogic/progression/guide/GuideTypes.h"
#include "tests/unit/GameLogic/flow/FlowFixture.h"

namespace GuideTest {

using namespace GameLogic;

struct Popup {
    GuideTarget target;
    GuidePopupParam param;
};

class GuideTestBase : public FlowTest::FlowTestBase {
protected:
    void SetUp() override {
        FlowTestBase::SetUp();
        static bool once = false;
        if (!once) {
            once = true;
            static GameBase::CodeModule module("GameLogic.Guide");
            RegisterGuideTypes(module);
            WireGuide();
            GameBase::CodeTypes::Instance().Init({&module});
        }
        GuideManager::Instance().ResetLessons();
        open.push_back("GuideWindow"); // opened at start-up and kept
        auto& bus = Framework::EventBus::Instance();
        m_Handles.push_back(bus.AddEventListener<GuideTarget, GuidePopupParam>(
            ICommonUI_Event::ShowGuideTips, [this](GuideTarget t, GuidePopupParam p) {
                popups.push_back({t, p});
            }));
        m_Handles.push_back(bus.AddEventListener<bool>(ICommonUI_Event::GuideLaunchEffect,
                                                       [this](bool on) { launchHints.push_back(on); }));
        m_Handles.push_back(bus.AddEventListener<bool>(ICommonUI_Event::GuideCameraEffect,
                                                       [this](bool on) { cameraHints.push_back(on); }));
        GuideManager::IsCameraZoomHook = [this] { return zoomed; };
    }
    void TearDown() override {
        for (int h : m_Handles) Framework::EventBus::Instance().RemoveEventListener(h);
        GuideManager::IsCameraZoomHook = nullptr;
        FlowTestBase::TearDown();
    }

    Level& StartGuideLevel(const std::string& firstStep, int map) {
        FlowTest::InstallLevels({{100, 10, 1, firstStep}, {101, 0, 0, ""}}, map);
        return StartLevel(100);
    }
    // Enters a later step of the first tutorial level directly.
    Level& StartAtStep(const std::string& step, int map) {
        Level& l = StartGuideLevel("Guide_Introduce1", map);
        EXPECT_TRUE(l.Fsm()->ChangeState("GameLogic." + step));
        return l;
    }

    void Close(GuideTarget target) { Framework::EventBus::Instance().Send(ICommonUI_Event::CloseGuideTips, target); }
    std::vector<GuideTarget> Targets() const {
        std::vector<GuideTarget> out;
        for (const auto& p : popups) out.push_back(p.target);
        return out;
    }
    static void Land() { Framework::EventBus::Instance().Send(IActorLogic_Event::ShipIsLand, -1, -1); }

    // Pointer gestures as the battle input reports them, one frame each.
    void Press(const Planet* planet) {
        input.planet = planet ? planet->Data.UID : -1;
        // On the planet pressed, or far from every planet.
        input.pointer = planet ? planet->Data.Position : GameLogic::Vec3{500.f, 500.f, 0.f};
        input.down = true;
        input.up = false;
        Frames(1);
        input.down = false;
    }
    void Release(int crew = 2) {
        if (level) level->CacheLoadCrewNum = crew; // what the view reports from the drag
        input.pointer = {500.f, 500.f, 0.f};       // let go away from the planet
        input.up = true;
        Frames(1);
        input.up = false;
    }

    std::vector<Popup> popups;
    std::vector<bool> launchHints, cameraHints;
    bool zoomed = false;

private:
    std::vector<int> m_Handles;
};

} // namespace GuideTest
