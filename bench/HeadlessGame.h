#pragma once
// The headless game the battle benchmarks run in: the engine, framework and content
// package started once per process, as `quarvel sim` starts them (seed 7, dummy
// video and audio). Needs the content package: QUARVEL_CONTENT, else build-rel/package
// next to this tree.
#include "GameLogic/sim/SimCommand.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <functional>
#include <iostream>

namespace Bench {

inline bool& HeadlessGameUp() {
    static bool up = false;
    return up;
}

// True once the game is up; afterStart runs once, right after the start.
inline bool HeadlessGameStarted(const std::function<void()>& afterStart = {}) {
    static const bool ok = [&] {
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        GameLogic::SimOptions o;
        o.Seed = 7;
        const bool up = GameLogic::SimCommand::StartEngine(o, std::cerr);
        if (afterStart) afterStart();
        HeadlessGameUp() = up;
        return up;
    }();
    return ok;
}

// A battle benchmark's main: the benchmarks asked for, then the game stopped if one
// started it.
inline int RunBenchmarks(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (HeadlessGameUp()) GameLogic::SimCommand::StopEngine();
    return 0;
}

} // namespace Bench
