#pragma once
// The framework's entry points: Install() wires every framework service into the
// engine's frame phases; Shutdown() stops them (also run by the engine at exit).
#include <cstdint>
#include <string>

namespace Framework {

struct InstallOptions {
    std::string dataDir;      // settings store folder; "" = default data folder
    bool loadSettings = true; // read settings.json during Install
    bool hasSeed = false;     // seed the framework generator (else from the engine's options)
    uint64_t seed = 0;
};

// Call once after Engine::Application::Init. Registers:
//   Frame -> engine-hook update, FixedStep -> fixed hooks, Fsm -> procedures then
//   FsmService, Timers -> TimerService, Tasks -> TaskScheduler, Late -> late hooks,
//   RenderUI -> debug draw when enabled, pause -> pause hooks, shutdown -> Shutdown().
// Calling it again does nothing.
void Install(const InstallOptions& options = {});
bool IsInstalled();

// Destroy hooks, then procedures, machines, tasks and timers end, then pending
// settings are saved. Runs once; the engine's shutdown calls it.
void Shutdown();

} // namespace Framework
