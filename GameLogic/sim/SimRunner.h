#pragma once
// SimRunner: one headless battle from the level start to its result. Builds the
// level in the battle scene with the real rules, views and contacts, gives every
// computer race its opponent and the player's side to a sim strategy (ISimPlayer:
// idle, the opponent's own rules, or greedy), and steps the application frame by frame until the player wins,
// loses, or the time is up. Expects the engine, the framework and the content
// package to be up (SimCommand does that).
// Owns the level for the length of Run() and leaves no object behind; each run hands
// out object ids as the first run of a process does, so a run plays the same
// whichever run of the process it is.
#include "GameLogic/battle/ai/OpponentDifficulty.h"

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace GameLogic {

struct SimResult {
    uint64_t Seed = 0;
    std::string Result; // "won", "lost", "timeout", "error"
    double GameSeconds = 0.0;
    std::vector<std::pair<int, int>> LaunchesPerRace; // (race id, launches), level order
    int PeakBeings = 0;
    std::vector<std::pair<int, int>> PlanetsPerRace; // (race id, planets at the end); 0 = none
    int64_t Frames = 0;
    std::string Error;
    std::string Player;              // the strategy that played the player's side
    std::string Opponent = "normal"; // the computer races' difficulty
    // Every TimelineStep game seconds from the start (and at the end): per race in
    // level order, (beings, planets).
    struct Sample {
        double Seconds = 0.0;
        std::vector<std::pair<int, int>> BeingsPlanets;
    };
    std::vector<Sample> Timeline;
};

class SimRunner {
public:
    struct Shot {
        double atSeconds;
        std::string path;
    };
    SimResult Run(int levelID, uint64_t seed, double maxSeconds, const std::vector<Shot>& shots = {},
                  const std::string& player = "opponent");
    // The computer races' difficulty (Normal unless set).
    void SetOpponent(OpponentDifficulty difficulty) { m_Opponent = difficulty; }
    // Seconds between timeline samples; 0 (the default) records none.
    void SetTimelineStep(double seconds) { m_TimelineStep = seconds; }
    // Called once per frame after the level's tick (benchmarks, tests); may be empty.
    void SetFrameProbe(std::function<void(double gameSeconds)> probe) { m_Probe = std::move(probe); }

private:
    std::function<void(double)> m_Probe;
    double m_TimelineStep = 0.0;
    OpponentDifficulty m_Opponent = OpponentDifficulty::Normal;
};

std::string FormatSimLine(const SimResult& r);
std::string FormatSimJson(const SimResult& r); // with "timeline" when it has samples

} // namespace GameLogic
