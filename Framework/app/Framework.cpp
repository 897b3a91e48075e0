/*
 * Connects the framework's services to the engine's frame phases and takes them down again in a
 * fixed order. Install seeds the random generator, loads settings if asked, then registers
 * callbacks that look their service up when they run. The ids it gets back stay in one shared
 * state, from which Shutdown unregisters them. After a Shutdown, Install can run again.
 */
#include "Framework/Framework.h"
#include "Framework/ui/UIModule.h"

#include "Engine/app/Application.h"
#include "Framework/app/EngineHookService.h"
#include "Framework/async/TaskScheduler.h"
#include "Framework/core/Log.h"
#include "Framework/core/Random.h"
#include "Framework/event/EventBus.h"
#include "Framework/fsm/FsmService.h"
#include "Framework/fsm/ProcedureManager.h"
#include "Framework/settings/SettingsStore.h"
#include "Framework/timer/TimerService.h"

#include <chrono>
#include <vector>

namespace Framework {
namespace {

struct InstallState {
    bool installed = false;
    bool shutDown = false;
    // Two id lists, because phase callbacks and listeners are removed through different engine
    // calls.
    std::vector<int> callbacks;
    std::vector<int> listeners;
};

InstallState& State() {
    static InstallState s;
    return s;
}

// A stream apart from the engine's: the same --seed fixes both without the two
// generators repeating each other's draws.
constexpr uint64_t kFrameworkSeedSalt = 0xF4A3E1B2C5D60789ull;

} // namespace

bool IsInstalled() { return State().installed; }

void Install(const InstallOptions& options) {
    auto& st = State();
    if (st.installed) return;
    st.installed = true;
    st.shutDown = false;
    auto& app = Engine::Application::Instance();

    uint64_t seed = options.seed;
    // The caller's seed wins, then the engine's; with neither, the steady clock's tick count is
    // used.
    if (!options.hasSeed) {
        seed = app.Options().hasSeed
                   ? app.Options().seed
                   : static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    }
    Random::Seed(seed ^ kFrameworkSeedSalt);

    if (options.loadSettings) SettingsStore::Instance().Load(options.dataDir);

    // Waits are then counted in engine frames, whichever phase asks: a NextFrame requested in
    // frame 10 is due once the count reaches 11.
    TaskScheduler::Instance().SetFrameSource([] { return Engine::Application::Instance().Time().frameCount; });

    using Engine::Phase;
    st.callbacks.push_back(app.AddCallback(Phase::FixedStep, [] { EngineHookService::Instance().FixedUpdate(); }));
    st.callbacks.push_back(app.AddCallback(Phase::Frame, [] { EngineHookService::Instance().Update(); }));
    st.callbacks.push_back(app.AddCallback(Phase::Fsm, [] {
        // Read inside the callback, since Install runs long before the frames whose deltas are
        // needed.
        const auto& t = Engine::Application::Instance().Time();
        ProcedureManager::Instance().Update(t.deltaTime, t.unscaledDeltaTime);
        FsmService::Instance().Update(t.deltaTime, t.unscaledDeltaTime);
    }));
    st.callbacks.push_back(app.AddCallback(Phase::Timers, [] {
        const auto& t = Engine::Application::Instance().Time();
        TimerService::Instance().Update(t.deltaTime, t.unscaledDeltaTime);
    }));
    st.callbacks.push_back(app.AddCallback(Phase::Tasks, [] {
        const auto& t = Engine::Application::Instance().Time();
        TaskScheduler::Instance().Update(t.deltaTime, t.unscaledDeltaTime);
    }));
    st.callbacks.push_back(app.AddCallback(Phase::Late, [] { EngineHookService::Instance().LateUpdate(); }));
    st.callbacks.push_back(app.AddCallback(Phase::RenderUI, [] {
        auto& hooks = EngineHookService::Instance();
        // Tested on every run, so debug drawing can be switched on or off after Install.
        if (hooks.DrawGizmosEnabled()) hooks.DrawGizmos();
    }));
    st.listeners.push_back(
        app.AddPauseListener([](bool paused) { EngineHookService::Instance().ApplicationPause(paused); }));
    st.listeners.push_back(app.AddShutdownListener([] { Shutdown(); }));
}

void Shutdown() {
    auto& st = State();
    if (st.shutDown) return;
    // Set before any teardown, so a nested call from a destroy callback returns at once. Install
    // clears it again.
    st.shutDown = true;
    EngineHookService::Instance().Destroy();
    // Windows close while the services they unsubscribe from still exist, not at
    // static destruction after those services are gone.
    UIModule::Instance().Shutdown();
    ProcedureManager::Instance().Shutdown();
    FsmService::Instance().Shutdown();
    TaskScheduler::Instance().CancelAll();
    TimerService::Instance().RemoveAllTimer();
    EventBus::Instance().Clear();
    auto& settings = SettingsStore::Instance();
    // Saved after callbacks, windows and tasks have ended, so changes they make on the way out are
    // included. A failed save is logged and teardown goes on.
    if (settings.HasPendingChanges() && !settings.Save()) Log::Error("Pending settings could not be saved at exit");

    if (st.installed) {
        auto& app = Engine::Application::Instance();
        for (int id : st.callbacks) app.RemoveCallback(id);
        // When the engine's shutdown listener started this call, its own id is among those
        // removed.
        for (int id : st.listeners) app.RemoveListener(id);
    }
    st.callbacks.clear();
    st.listeners.clear();
    st.installed = false;
}

} // namespace Framework
