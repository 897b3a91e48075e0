#pragma once
// The headless game the battle benchmarks run in: the engine, framework and content
// package started once per process, as `quarvel sim` starts them (seed 7, dummy
// video and audio). Needs the content package: QUARVEL_CONTENT, else build-rel/package
// next to this tree.
#include "GameLogic/sim/SimCommand.h"

#include <cstdlib>
#include <functional>
#include <iostream>

namespace Bench {

// True once the game is up; afterStart runs once, right after the start.
inline bool HeadlessGameStarted(const std::function<void()>& afterStart = {}) {
    static const bool ok = [&] {
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        GameLogic::SimOptions o;
        o.Seed = 7;
        const bool up = GameLogic::SimCommand::StartEngine(o, std::cerr);
        if (afterStart) afterStart();
        return up;
    }();
    return ok;
}

} // namespace Bench
