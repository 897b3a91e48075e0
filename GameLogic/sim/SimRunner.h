#pragma once
// SimRunner: one headless battle from the level start to its result. Builds the
// level in the battle scene with the real rules, views and contacts, gives every
// race (the player's too) a computer opponent that plays through the planet
// operations, and steps the application frame by frame until the player wins,
// loses, or the time is up. Expects the engine, the framework and the content
// package to be up (SimCommand does that).
// Owns the level for the length of Run().
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace GameLogic {

struct SimResult {
    uint64_t Seed = 0;
    std::string Result;  // "won", "lost", "timeout", "error"
    double GameSeconds = 0.0;
    std::vector<std::pair<int, int>> LaunchesPerRace;  // (race id, launches), level order
    int PeakBeings = 0;
    std::vector<std::pair<int, int>> PlanetsPerRace;   // (race id, planets at the end); 0 = none
    int64_t Frames = 0;
    std::string Error;
};

class SimRunner {
public:
    struct Shot {
        double atSeconds;
        std::string path;
    };
    SimResult Run(int levelID, uint64_t seed, double maxSeconds, const std::vector<Shot>& shots = {});
    // Called once per frame after the level's tick (benchmarks, tests); may be empty.
    void SetFrameProbe(std::function<void(double gameSeconds)> probe) { m_Probe = std::move(probe); }

private:
    std::function<void(double)> m_Probe;
};

std::string FormatSimLine(const SimResult& r);
std::string FormatSimJson(const SimResult& r);

} // namespace GameLogic
