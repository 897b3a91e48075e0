/*
 * Runs one headless application through two frames and a shutdown, with the framework services
 * installed on top of it. Listeners, a state machine, a timer and a coroutine append a word to one
 * shared log, so comparing that log after each step checks the order of the phases. The setting
 * made before shutdown is then read back from disk through a second store.
 */
#include "Engine/app/Application.h"
#include "Framework/Framework.h"
#include "Framework/app/EngineHookService.h"
#include "Framework/async/Async.h"
#include "Framework/fsm/FsmService.h"
#include "Framework/settings/SettingsStore.h"
#include "Framework/timer/TimerService.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

using namespace Framework;

namespace {
struct Host {
    std::vector<std::string> log;
};
class Ticking : public FsmState<Host> {
protected:
    void OnUpdate(Fsm<Host>& fsm, float, float) override { fsm.Owner()->log.push_back("fsm"); }
};
Task<> OneFrameLater(std::vector<std::string>& log) {
    co_await Async::NextFrame();
    log.push_back("task");
}
} // namespace

TEST(Install, ServicesRunInTheFramePhasesAndShutdownSavesSettings) {
    namespace fs = std::filesystem;
    const fs::path dir = fs::temp_directory_path() / ("quarvel-install-" + std::to_string(::getpid()));
    // A process id can come round again, and settings left by an earlier run would be loaded as
    // this run's own.
    fs::remove_all(dir);

    auto& app = Engine::Application::Instance();
    Engine::AppOptions opts;
    opts.headless = true;
    ASSERT_TRUE(app.Init(opts));
    InstallOptions io;
    io.dataDir = dir.string();
    Install(io);
    Install(io); // once only

    Host host;
    auto& hooks = EngineHookService::Instance();
    hooks.AddUpdateListener([&] { host.log.push_back("frame"); });
    hooks.AddLateUpdateListener([&] { host.log.push_back("late"); });
    hooks.AddDestroyListener([&] { host.log.push_back("destroy"); });
    auto* fsm = FsmService::Instance().CreateFsm("Host", &host, std::make_unique<Ticking>());
    fsm->Start<Ticking>();
    TimerService::Instance().AddTimer([&] { host.log.push_back("timer"); }, 0.f);

    app.Step();
    EXPECT_EQ(host.log, (std::vector<std::string>{"frame", "fsm", "timer", "late"}));
    host.log.clear();
    OneFrameLater(host.log).Forget(); // asked outside the loop: resumes in the next frame
    app.Step();
    // No "timer" this time: it was added without repeat and fired in the first step. The task
    // resumes after the state machine and before the late listeners.
    EXPECT_EQ(host.log, (std::vector<std::string>{"frame", "fsm", "task", "late"}));

    // Save is not called here, so the value reaches the disk only if shutdown writes it.
    SettingsStore::Instance().SetInt("Money", 5);
    host.log.clear();
    app.Shutdown();
    EXPECT_EQ(host.log, (std::vector<std::string>{"destroy"}));
    EXPECT_FALSE(IsInstalled());
    SettingsStore reread;
    ASSERT_TRUE(reread.Load(dir.string()));
    EXPECT_EQ(reread.GetInt("Money"), 5);
    fs::remove_all(dir);
}
