#pragma once
// Fixture for the UI toolkit tests: a headless 1080 x 1920 application (canvas
// scale 1: canvas units are screen pixels, y flipped about the centre), the task
// scheduler on the frame, the UI module installed, and a temporary asset folder
// for layouts.
#include "Engine/app/Application.h"
#include "Engine/input/Input.h"
#include "Engine/scene/GameObject.h"
#include "Framework/async/TaskScheduler.h"
#include "Framework/event/EventBus.h"
#include "Framework/ui/RectTransform.h"
#include "Framework/ui/UIModule.h"
#include "unit/Engine/EngineTestSupport.h"

#include <gtest/gtest.h>

#include <string>

namespace UITest {

class Fixture : public ::testing::Test {
public:
    EngineTest::TempAssets assets;
    EngineTest::HeadlessApp app{1080, 1920};
    int m_taskHook = 0;

    void SetUp() override {
        ASSERT_TRUE(app.ok);
        m_taskHook = Engine::Application::Instance().AddCallback(Engine::Phase::Tasks, [] {
            const auto& t = Engine::Application::Instance().Time();
            Framework::TaskScheduler::Instance().Update(t.deltaTime, t.unscaledDeltaTime);
        });
        Framework::UIModule::Instance().Initialize();
    }
    void TearDown() override {
        Framework::UIModule::Instance().Shutdown();
        Framework::TaskScheduler::Instance().CancelAll();
        Engine::Application::Instance().RemoveCallback(m_taskHook);
    }

    static void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) Engine::Application::Instance().Step();
    }
    // Canvas point (origin at the centre, y up) to screen pixels.
    static Engine::Vector2 Screen(float cx, float cy) { return {540.f + cx, 960.f - cy}; }
    static void Press(Engine::Vector2 p) {
        Engine::Input::InjectPointerDown(p);
        Step();
    }
    static void MoveTo(Engine::Vector2 p) {
        Engine::Input::InjectPointerMove(p);
        Step();
    }
    static void Release(Engine::Vector2 p) {
        Engine::Input::InjectPointerUp(p);
        Step();
    }
    static void Click(Engine::Vector2 p) {
        Press(p);
        Release(p);
    }
    // Press at a, move to b in steps, release at b.
    static void Drag(Engine::Vector2 a, Engine::Vector2 b, int steps = 6) {
        Press(a);
        for (int i = 1; i <= steps; ++i) MoveTo(Engine::Vector2::Lerp(a, b, float(i) / float(steps)));
        Release(b);
    }

    // A UI object under parent (the UI layer by default) with a rect and optional image.
    static Engine::GameObject* Box(const std::string& name, Engine::Transform* parent, Engine::Vector2 pos,
                                   Engine::Vector2 size);
    static Engine::Transform* Layer(Framework::UILayer l = Framework::UILayer::UI) {
        return Framework::UIModule::Instance().LayerRoot(l);
    }
};

} // namespace UITest
