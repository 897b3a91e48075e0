#pragma once
// GameApp: the game logic's entry and the host of its logic systems. The launcher
// calls Entrance once; from then on the engine's frame, fixed, late, destroy and
// pause callbacks reach the game only through GameApp, which forwards each to its
// logic systems in registration order (the game has one: BehaviourSingleSystem).
// Does not own the systems (each BaseLogicSys<T> owns its instance).
#include "GameBase/CodeModule.h"
#include "GameBase/ILogicSys.h"
#include "GameBase/Singleton.h"

#include <any>
#include <functional>
#include <vector>

namespace GameLogic {

class GameApp : public GameBase::Singleton<GameApp> {
public:
    // objects[0] is the list of game-logic modules (GameBase::ModuleList).
    static void Entrance(const std::vector<std::any>& objects);
    // The player confirmed quitting: end the game logic, drop the engine hooks,
    // stop the framework and quit the application.
    static void Shutdown();

    // What the entry starts above this floor, wired by GameLogicModule: the login gate
    // (it signs the player in, passes compliance, then starts GamePlayManager.GameLaunch;
    // not awaited), and the battle's pause while the game is hidden, which comes and
    // goes with the engine hooks.
    struct EntryHooks {
        std::function<void()> StartGameLogic;
        std::function<void()> InstallHiddenPause, UninstallHiddenPause;
    };
    static EntryHooks& Hooks();

    void Active() override;
    bool AddLogicSys(GameBase::ILogicSys* logicSys);
    void InitSystemSetting() {}

    // The engine-hook fan-out (public so that tests and tools can drive it).
    void Update();
    void FixedUpdate();
    void LateUpdate();
    void OnDestroy();
    void OnDrawGizmos() {}
    void OnApplicationPause(bool isPause);

    const std::vector<GameBase::ILogicSys*>& LogicSystems() const { return _listLogicMgr; }
    static const GameBase::ModuleList& HotfixAssembly() { return _hotfixAssembly; }
    bool HooksRegistered() const { return !m_HookIds.empty(); }

private:
    friend class GameBase::Singleton<GameApp>;
    GameApp() = default;

    void RegisterAllSystem();
    void StartLogicSystems();
    void RegisterEngineHooks();
    void UnregisterEngineHooks();
    void StartGameLogic();
    void FinishGameLogic();

    static inline GameBase::ModuleList _hotfixAssembly;
    std::vector<GameBase::ILogicSys*> _listLogicMgr;
    std::vector<int> m_HookIds;
};

} // namespace GameLogic
