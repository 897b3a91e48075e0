#pragma once
// SimSweep: plays every chosen level over a range of seeds for each player strategy,
// each run in its own process (a copy of this program playing one sim), at most
// `Jobs` at once, and gathers the results into per-level, per-strategy figures and
// the list of levels that miss the balance targets. Deterministic: the same content,
// levels, seeds and strategies give the same figures whatever the job count.
#include "GameLogic/sim/SimRunner.h"

#include <cstdint>
#include <iosfwd>
#include <string>
#include <utility>
#include <vector>

namespace GameLogic {

struct SweepOptions {
    std::vector<int> Levels;            // empty: every ordinary level, in play order
    std::vector<std::string> Players;   // empty: every strategy
    std::vector<std::string> Opponents; // computer difficulties; empty: normal only
    int QuickMaps = 0;                  // generated maps per size, played by greedy and idle against Normal
    int Seeds = 30;
    uint64_t FirstSeed = 1;
    double MaxSeconds = 600.0;
    size_t Jobs = 0;       // 0: the machine's core count
    uint64_t PlotSeed = 0; // the run whose timeline is drawn; 0: FirstSeed
    double TimelineStep = 5.0;
    std::string ContentDir;
    std::vector<std::string> SelfCommand; // program (and leading words) that plays one sim
};

struct SweepCell {
    int Level = 0;
    std::string Player;
    std::string Opponent = "normal";
    int Runs = 0, Won = 0, Lost = 0, Timeout = 0, Errors = 0;
    double MedianWin = -1.0; // game seconds; -1 when no run was won
    double MedianLoss = -1.0;
    double MedianEnd = -1.0; // over runs that ended (won or lost)
    double Q1End = -1.0, Q3End = -1.0;
    int LostWithin360 = 0;
    int LostWithin240 = 0;
    // Mean launches per minute of game time, per race in level order (player first).
    std::vector<std::pair<int, double>> LaunchesPerMinute;
};

struct SweepMiss {
    int Level = 0;
    std::string Player;
    std::string Opponent = "normal";
    std::string What;
};

// The generated maps of one size in a sweep: their key in the level lists and the
// fairness figure of the maps played (QuickMapGenerator::Fairness, world units).
struct SweepQuick {
    int Key = 0;
    std::string Size;
    double MeanFairness = 0.0, MaxFairness = 0.0;
    int Maps = 0;
};

struct SweepData {
    SweepOptions Options;
    std::vector<int> Levels;
    std::vector<int> OrdinaryLevels; // every ordinary level in play order (targets count from it)
    std::vector<std::string> Players;
    std::vector<std::string> Opponents; // the difficulties swept, in order (normal when none was asked)
    std::vector<SimResult> Runs;        // level, player, seed order
    std::vector<int> RunLevels;         // the level of each run
    std::vector<SweepCell> Cells;       // level-major, strategies in order
    std::vector<SweepMiss> Misses;
    std::vector<SweepQuick> Quick; // the generated maps' keys (also in Levels), one per size
    double WallSeconds = 0.0;
    const SweepQuick* QuickOf(int level) const;

    const SweepCell* Cell(int level, const std::string& player, const std::string& opponent = "normal") const;
    const SimResult* Run(int level, const std::string& player, uint64_t seed,
                         const std::string& opponent = "normal") const;
};

class SimSweep {
public:
    // False with a message on err when nothing could be run.
    static bool Run(const SweepOptions& options, SweepData& data, std::ostream& err);
    // Figures and misses from the runs already in data (also used by tests).
    static void Summarise(SweepData& data);
    static std::string ToJson(const SweepData& data);
    // Reads one run from a line of `sim --json` output; false for other lines.
    static bool ParseRunLine(const std::string& line, SimResult& out);
};

} // namespace GameLogic
