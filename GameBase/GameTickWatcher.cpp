/*
 * Measures time as the difference between two steady-clock readings, the first taken at
 * construction or Refresh(), so changes to the wall clock do not disturb it.
 */
#include "GameBase/GameTickWatcher.h"

#include "Engine/app/Logger.h"

#include <chrono>
#include <fmt/format.h>

namespace GameBase {

int64_t GameTickWatcher::NowTicks() {
    using Ticks = std::chrono::duration<int64_t, std::ratio<1, 10'000'000>>;
    return std::chrono::duration_cast<Ticks>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

GameTickWatcher::GameTickWatcher() : _startTick(NowTicks()) {}

void GameTickWatcher::Refresh() { _startTick = NowTicks(); }

float GameTickWatcher::ElapseTime() const {
    // 10,000 ticks are one millisecond: 15,239,999 ticks divide to 1523, returned as 1.523.
    const int64_t elapsedMs = (NowTicks() - _startTick) / 10000;
    return float(elapsedMs) / 1000.f;
}

void GameTickWatcher::LogUsedTime() const {
    Engine::Logger::Write(Engine::LogLevel::Info, fmt::format("Used Time: {0}", ElapseTime()));
}

} // namespace GameBase
