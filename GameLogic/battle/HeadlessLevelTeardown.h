#pragma once
// TearDownHeadlessLevel: ends a level that a headless run (the sim, the benchmarks)
// built by hand, without the level manager: destroys it, empties both kinds of pool
// and the timers, lets the engine run the deferred destruction of the hidden views
// and unloads the scenes, so nothing of the battle outlives the run. Takes the level.
#include <memory>

namespace GameLogic {

class Level;

void TearDownHeadlessLevel(std::unique_ptr<Level>& level);

} // namespace GameLogic
