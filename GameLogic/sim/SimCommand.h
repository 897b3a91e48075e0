#pragma once
// `quarvel sim`: plays a level headless with the computer opponent on every side,
// the player's race included, and prints one line per run (or one JSON object per
// line and a summary). Same seed, same content: same output.
#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

namespace GameLogic {

// The screenshot file of one run at `seconds`: prefix + "_<s>.png" for a single run,
// prefix + "_seed<N>_<s>.png" when there are several, so no run overwrites another.
std::string SimShotPath(const std::string& prefix, uint64_t seed, int runs, double seconds);

struct SimOptions {
    int Level = 0;
    int Runs = 1;
    bool ProcessEnds = false;     // after the command (see SimCommand::Main)
    std::optional<uint64_t> Seed; // none: 1 (a sim is reproducible by default)
    double MaxSeconds = 900.0;
    bool Json = false;
    std::string ContentDir; // content package folder (must hold a manifest.json)
    // Screenshots: at these game seconds of every run, into SimShotPath's file.
    std::vector<double> ShotTimes;
    std::string ShotPrefix;
    std::string Player = "opponent"; // who plays the player's side (ISimPlayer names)
    std::string Opponent = "normal"; // the computer races' difficulty (easy, normal, hard)
    // --quick SEED: a generated map of this size and enemy count instead of a level.
    std::optional<uint64_t> QuickSeed;
    std::string QuickSize = "medium";
    int QuickEnemies = 2;
    int QuickMaps = 0;         // --sweep --quick N: N generated maps per size added to the sweep
    double TimelineStep = 0.0; // > 0: JSON lines carry beings and planets every S seconds

    // --sweep: every ordinary level (or Levels) over Seeds seeds from Seed for each
    // strategy (or Players), each run its own process, at most Jobs at once (0: cores);
    // writes the HTML report to ReportPath and, with Json, prints the figures.
    bool Sweep = false;
    int Seeds = 30;
    size_t Jobs = 0;
    std::vector<int> Levels;
    std::vector<std::string> Players;
    std::vector<std::string> Opponents; // empty: normal only
    std::string ReportPath = "balance.html";
    uint64_t PlotSeed = 0;
    // The program (and leading words) that plays one sim; empty: this program as is.
    std::vector<std::string> SelfCommand;
    std::string RegenerateCommand; // shown in the report; empty: the sweep's own options
};

class SimCommand {
public:
    // Exit status: 0 when every run ended (won, lost or timeout), 1 when the content
    // or the level cannot be used (message on err).
    static int Run(const SimOptions& options, std::ostream& out, std::ostream& err);
    // The same from the words after "sim" (--level ID [--runs N] [--seed N]
    // [--max-seconds S] [--json] [--content DIR] [--shot S] [--shot-prefix P]
    // [--player P] [--timeline S], or --sweep [--seeds N] [--jobs N] [--levels A,B]
    // [--players P,Q] [--report FILE] [--plot-seed N]); 2 on bad usage.
    // `selfCommand`: how the sweep starts one sim (empty: this program with no leading word).
    // `processEnds`: the process ends when Main returns (the programs' entry points), so
    // the engine stops without waiting for its audio device (Application::ShutdownMode).
    static int Main(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                    const std::vector<std::string>& selfCommand = {}, bool processEnds = false);

    // The headless engine, framework, content package, battle types and views a run
    // needs (benchmarks drive SimRunner between these two). False with a message on err.
    static bool StartEngine(const SimOptions& options, std::ostream& err);
    // processEnds: see Main; the engine cannot be started again in this process.
    static void StopEngine(bool processEnds = false);

private:
    static int RunSweep(const SimOptions& options, std::ostream& out, std::ostream& err);
};

} // namespace GameLogic
