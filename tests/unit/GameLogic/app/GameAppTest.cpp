/*
 * Tests GameApp as the hub that keeps a list of logic systems, passes update and lifecycle calls
 * on to them, and is started through Entrance. Entrance receives the module list inside a
 * std::any; afterwards the type registry, the event senders, the first procedure and the single
 * system must be in place. Much of this state is process-wide, so the tests release the singletons
 * at their end, and the entrance test also resets everything it checks beforehand. Failures are
 * reported through the log, which is why lines are captured.
 */
#include "Framework/event/EventBus.h"
#include "Framework/fsm/ProcedureManager.h"
#include "GameBase/BaseLogicSys.h"
#include "GameBase/BehaviourSingleSystem.h"
#include "GameBase/CodeTypes.h"
#include "GameBase/ModuleRegistry.h"
#include "GameBase/SingletonSystem.h"
#include "GameLogic/GameLogicModule.h"
#include "GameLogic/app/GameApp.h"
#include "GameLogic/app/OnEnterGameAppProcedure.h"
#include "GameLogic/app/events/GameEvent.h"
#include "GameLogic/app/events/IBattleUI.h"

#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

using namespace GameLogic;
using Engine::LogLevel;

namespace {

struct FailingSys : GameBase::BaseLogicSys<FailingSys> {
    bool OnInit() override { return false; }
};

// Appends one letter per hook, so a single string shows which hooks ran, how often and in what
// order. P stands for pause on, R for pause off.
struct CountingSys : GameBase::BaseLogicSys<CountingSys> {
    std::string calls;
    void OnUpdate() override { calls += "u"; }
    void OnLateUpdate() override { calls += "l"; }
    void OnFixedUpdate() override { calls += "f"; }
    void OnApplicationPause(bool p) override { calls += p ? "P" : "R"; }
    void OnDestroy() override { calls += "d"; }
};

} // namespace

TEST(GameApp, AddLogicSysRefusesRepeatsAndFailedInits) {
    GameApp& app = GameApp::Instance();
    LogCapture log;
    auto& sys = GameBase::BehaviourSingleSystem::Instance();
    // The single system may already be in the list, in which case the first add fails as well. The
    // size is therefore compared with the earlier one, plus one only if that add succeeded.
    const size_t before = app.LogicSystems().size();
    bool first = app.AddLogicSys(&sys);
    EXPECT_FALSE(app.AddLogicSys(&sys));
    EXPECT_EQ(log.Count(LogLevel::Fatal, "Repeat add logic system: BehaviourSingleSystem"), 1);
    EXPECT_EQ(std::count(app.LogicSystems().begin(), app.LogicSystems().end(), &sys), 1);
    EXPECT_EQ(app.LogicSystems().size(), before + (first ? 1 : 0));

    FailingSys failing;
    EXPECT_FALSE(app.AddLogicSys(&failing));
    EXPECT_EQ(log.Count(LogLevel::Fatal, "FailingSys Init failed"), 1);
    // The failing system lives on the stack, so a pointer left in the list would dangle after the
    // test.
    EXPECT_EQ(std::count(app.LogicSystems().begin(), app.LogicSystems().end(), &failing), 0);
    GameBase::SingletonSystem::Release();
}

TEST(GameApp, FanOutCallsEverySystemInOrder) {
    GameApp& app = GameApp::Instance();
    CountingSys a;
    ASSERT_TRUE(app.AddLogicSys(&a));
    app.Update();
    app.FixedUpdate();
    app.LateUpdate();
    app.OnApplicationPause(true);
    app.OnApplicationPause(false);
    // CountingSys does not override the gizmo hook, so this call leaves no letter between R and d.
    app.OnDrawGizmos();
    app.OnDestroy();
    EXPECT_EQ(a.calls, "uflPRd");
    // The app was given the address of a, so it is released while a is still alive.
    GameBase::SingletonSystem::Release();
}

TEST(GameApp, EntranceFillsTypesRegistersSendersAndTheSingleSystem) {
    // Start-up is checked from nothing: whatever is found later must come from Entrance. The
    // module is registered again because Clear has emptied the module list.
    GameBase::SingletonSystem::Release();
    GameBase::CodeTypes::DestroyInstance();
    Framework::EventBus::Instance().Clear();
    GameBase::ModuleRegistry::Instance().Clear();
    RegisterGameLogicModule();

    LogCapture log;
    const GameBase::ModuleList modules = GameBase::ModuleRegistry::Instance().Modules();
    // std::any drops the const, so what travels is a copy held as a plain ModuleList.
    GameApp::Entrance({std::any(modules)});

    ASSERT_GE(log.lines.size(), 2u);
    EXPECT_EQ(log.lines[0].level, LogLevel::Warning);
    EXPECT_EQ(log.lines[0].text, "======= 看到此条日志代表你成功运行了热更新代码 =======");
    EXPECT_EQ(log.lines[1].text, "======= Entrance GameApp =======");
    // One entry shows that the first procedure was already entered during Entrance.
    EXPECT_EQ(log.Count(LogLevel::Debug, "OnEnter GameApp Procedure"), 1);

    GameApp& app = GameApp::Instance();
    ASSERT_EQ(app.LogicSystems().size(), 1u);
    EXPECT_EQ(app.LogicSystems()[0], &GameBase::BehaviourSingleSystem::Instance());
    EXPECT_TRUE(app.HooksRegistered());
    EXPECT_NE(GameBase::CodeTypes::Instance().FindType("GameLogic.GameApp"), nullptr);
    EXPECT_NE(GameEvent::Get<IBattleUI>(), nullptr);
    EXPECT_NE(Framework::ProcedureManager::Instance().GetProcedure<OnEnterGameAppProcedure>(), nullptr);

    // A wrong hand-over is reported, not thrown.
    GameApp::Entrance({});
    EXPECT_EQ(log.Count(LogLevel::Fatal, "GameApp.Entrance: the first argument is not the list of game-logic modules"),
              1);
    GameApp::Shutdown();
    // The app reference is still read after Shutdown, so the singletons may be released only after
    // this check.
    EXPECT_FALSE(app.HooksRegistered());
    GameBase::SingletonSystem::Release();
    Framework::EventBus::Instance().Clear();
}
