#pragma once
// GameTickWatcher: a stopwatch in 100-nanosecond ticks of the steady clock, for
// timing start-up steps in the log.
#include <cstdint>

namespace GameBase {

class GameTickWatcher {
public:
    GameTickWatcher();
    void Refresh();
    float ElapseTime() const; // seconds, truncated to whole milliseconds
    void LogUsedTime() const; // "Used Time: {0}"

    static int64_t NowTicks();

private:
    int64_t _startTick = 0;
};

} // namespace GameBase
