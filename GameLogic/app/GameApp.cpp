/*
 * Turns the launcher's hand-over into a running game, then relays engine callbacks to the logic
 * systems. Entrance stores the module list, lets Active fill the system list, starts those
 * systems, hooks the engine, switches the procedure and last of all opens the login. The start
 * pass and the handlers walk the same list of raw pointers in registration order. The game ends
 * through the engine's destroy callback or through Shutdown, and both finish the running level
 * first.
 */
#include "GameLogic/app/GameApp.h"

#include "Engine/app/Application.h"
#include "Engine/app/Logger.h"
#include "Framework/Framework.h"
#include "Framework/app/EngineHookService.h"
#include "Framework/fsm/ProcedureManager.h"
#include "GameBase/BehaviourSingleSystem.h"
#include "GameBase/CodeTypes.h"
#include "GameLogic/app/GamePlayManager.h"
#include "GameLogic/app/OnEnterGameAppProcedure.h"
#include "GameLogic/app/events/EventInterfaceHelper.h"

#include <algorithm>
#include <fmt/format.h>

namespace GameLogic {
namespace {

void Write(Engine::LogLevel level, const std::string& text) { Engine::Logger::Write(level, text); }

} // namespace

void GameApp::Entrance(const std::vector<std::any>& objects) {
    // The launcher guarantees objects[0]; a wrong hand-over is reported instead of
    // throwing out of the launcher's frame.
    const auto* modules = objects.empty() ? nullptr : std::any_cast<GameBase::ModuleList>(&objects.front());
    // The pointer form of any_cast gives null on a wrong type instead of throwing, so an empty
    // list and a mismatch both stop here, before any state has changed.
    if (!modules) {
        Write(Engine::LogLevel::Fatal, "GameApp.Entrance: the first argument is not the list of game-logic modules");
        return;
    }
    _hotfixAssembly = *modules;

    Write(Engine::LogLevel::Warning, "======= 看到此条日志代表你成功运行了热更新代码 =======");
    Write(Engine::LogLevel::Warning, "======= Entrance GameApp =======");

    GameApp& app = Instance();
    app.Active();
    app.StartLogicSystems();
    // Hooked after OnStart, so no engine tick reaches these systems before they have been started.
    app.RegisterEngineHooks();
    Framework::ProcedureManager::Instance().RestartProcedure(std::make_unique<OnEnterGameAppProcedure>());
    app.StartGameLogic();
}

// RegisterPass looks the event senders up in CodeTypes, so the module list goes in first. Clearing
// the list lets a repeated call register the systems again without tripping the repeat check in
// AddLogicSys.
void GameApp::Active() {
    GameBase::CodeTypes::Instance().Init(_hotfixAssembly);
    EventInterfaceHelper::Init();
    _listLogicMgr.clear();
    RegisterAllSystem();
}

void GameApp::RegisterAllSystem() { AddLogicSys(&GameBase::BehaviourSingleSystem::Instance()); }

// A system joins the list only after OnInit succeeds, so one that failed gets no callbacks from
// here and may be added again.
bool GameApp::AddLogicSys(GameBase::ILogicSys* logicSys) {
    if (!logicSys) return false;
    if (std::find(_listLogicMgr.begin(), _listLogicMgr.end(), logicSys) != _listLogicMgr.end()) {
        Write(Engine::LogLevel::Fatal, fmt::format("Repeat add logic system: {0}", logicSys->TypeName()));
        return false;
    }
    if (!logicSys->OnInit()) {
        Write(Engine::LogLevel::Fatal, fmt::format("{0} Init failed", logicSys->TypeName()));
        return false;
    }
    _listLogicMgr.push_back(logicSys);
    return true;
}

void GameApp::StartLogicSystems() {
    for (size_t i = 0, n = _listLogicMgr.size(); i < n; ++i) _listLogicMgr[i]->OnStart();
}

// Each handler takes the number of systems once: a system added during a tick
// runs from the next one.
void GameApp::Update() {
    // The size is read again at each step in case a call shortens the list: with n = 3 and 1
    // system left after the first call, the loop ends at i = 1. Indexing also survives a push_back
    // that reallocates the vector.
    for (size_t i = 0, n = _listLogicMgr.size(); i < n && i < _listLogicMgr.size(); ++i) _listLogicMgr[i]->OnUpdate();
}

void GameApp::FixedUpdate() {
    for (size_t i = 0, n = _listLogicMgr.size(); i < n && i < _listLogicMgr.size(); ++i)
        _listLogicMgr[i]->OnFixedUpdate();
}

void GameApp::LateUpdate() {
    for (size_t i = 0, n = _listLogicMgr.size(); i < n && i < _listLogicMgr.size(); ++i)
        _listLogicMgr[i]->OnLateUpdate();
}

void GameApp::OnDestroy() {
    for (size_t i = 0, n = _listLogicMgr.size(); i < n && i < _listLogicMgr.size(); ++i) _listLogicMgr[i]->OnDestroy();
}

void GameApp::OnApplicationPause(bool isPause) {
    for (size_t i = 0, n = _listLogicMgr.size(); i < n && i < _listLogicMgr.size(); ++i)
        _listLogicMgr[i]->OnApplicationPause(isPause);
}

void GameApp::RegisterEngineHooks() {
    // Ids already held mean the listeners are in place; a second set would tick each system twice
    // a frame.
    if (!m_HookIds.empty()) return;
    auto& hooks = Framework::EngineHookService::Instance();
    // The handlers reach GameApp through Instance() at call time, so a released
    // GameApp is never called through a stale pointer.
    m_HookIds = {
        hooks.AddUpdateListener([] {
            if (IsValid()) Instance().Update();
        }),
        hooks.AddFixedUpdateListener([] {
            if (IsValid()) Instance().FixedUpdate();
        }),
        hooks.AddLateUpdateListener([] {
            if (IsValid()) Instance().LateUpdate();
        }),
        // The host goes away however the run ends (window closed, signal, frame or
        // script limit): the running level is destroyed first, while the views and
        // services it reaches still exist.
        hooks.AddDestroyListener([] {
            if (!IsValid()) return;
            Instance().FinishGameLogic();
            Instance().OnDestroy();
        }),
        hooks.AddDrawGizmosListener([] {
            if (IsValid()) Instance().OnDrawGizmos();
        }),
        hooks.AddApplicationPauseListener([](bool pause) {
            if (IsValid()) Instance().OnApplicationPause(pause);
        }),
    };
    if (Hooks().InstallHiddenPause) Hooks().InstallHiddenPause();
}

void GameApp::UnregisterEngineHooks() {
    auto& hooks = Framework::EngineHookService::Instance();
    for (int id : m_HookIds) hooks.RemoveListener(id);
    m_HookIds.clear();
    if (Hooks().UninstallHiddenPause) Hooks().UninstallHiddenPause();
}

// A function-local static is built on first use, so the wiring can fill it before a GameApp
// exists.
GameApp::EntryHooks& GameApp::Hooks() {
    static EntryHooks hooks;
    return hooks;
}

void GameApp::StartGameLogic() {
    if (Hooks().StartGameLogic) Hooks().StartGameLogic();
    else Write(Engine::LogLevel::Error, "GameApp.StartGameLogic: no login gate wired in this build");
}

void GameApp::FinishGameLogic() { GamePlayManager::Instance().GameExit(); }

void GameApp::Shutdown() {
    if (IsValid()) {
        GameApp& app = Instance();
        app.FinishGameLogic();
        // With the destroy listener gone, quitting does not finish the level a second time.
        app.UnregisterEngineHooks();
    }
    Framework::Shutdown();
    Engine::Application::Instance().Quit(0);
}

} // namespace GameLogic
