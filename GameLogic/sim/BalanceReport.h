#pragma once
// BalanceReport: writes a sweep's figures as one self-contained HTML page (inline SVG
// plots and tables, no script, no external file): the levels that miss a target, win,
// loss and timeout rates per level and strategy, time to result, launches per minute
// per race, and each race's beings and planets over time in the plotted runs.
#include "GameLogic/sim/SimSweep.h"

#include <functional>
#include <string>

namespace GameLogic {

class BalanceReport {
public:
    struct Names {
        std::function<std::string(int raceID)> Race;   // a race's display name
        std::function<std::string(int levelID)> Level; // a level's title
    };
    static std::string Html(const SweepData& data, const Names& names, const std::string& command);
};

} // namespace GameLogic
