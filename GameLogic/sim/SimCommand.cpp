/*
 * Turns command-line words into options, then plays either a series of single battles or a whole
 * sweep that ends in an HTML report. Both paths check strategy and opponent names first, start the
 * engine, check level ids against the loaded tables, play, and stop the engine again. The
 * temporary data folder is the state shared between start and stop. Exit code 2 is returned only
 * before the engine starts, and 1 reports a failure from the start onwards. Results go to one
 * stream and complaints to the other, so the results can be piped.
 */
#include "GameLogic/sim/SimCommand.h"

#include "Engine/app/Application.h"
#include "Framework/Framework.h"
#include "Framework/resource/ResourceManager.h"
#include "GameLogic/app/BattleConfig.h"
#include "GameLogic/battle/ai/OpponentDifficulty.h"
#include "GameLogic/battle/quick/QuickBattle.h"
#include "GameLogic/battle/quick/QuickMapGenerator.h"
#include "GameLogic/sim/BalanceReport.h"
#include "GameLogic/sim/BattleRuleTypes.h"
#include "GameLogic/sim/ISimPlayer.h"
#include "GameLogic/sim/SimRunner.h"
#include "GameLogic/sim/SimSweep.h"
#include "Framework/core/ProcessPool.h"
#include "GameProto/Common/Level.h"
#include "GameProto/Common/Race.h"
#include "GameLogic/view/ViewModule.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <filesystem>
#include <map>
#include <ostream>
#include <string>

namespace GameLogic {

namespace {

// An explicit option wins over the environment variable. An empty result means neither was given,
// which StartEngine reports as an error.
std::string ContentDirOf(const SimOptions& o) {
    if (!o.ContentDir.empty()) return o.ContentDir;
    if (const char* env = std::getenv("QUARVEL_CONTENT")) return env;
    return {};
}

// A private data folder, so a sim never touches the player's settings.
std::string MakeDataDir() {
    // mkdtemp writes the chosen letters over the X's, so it needs this string's own writable
    // buffer, and the same string is then the folder's path. A failure gives an empty path.
    std::string tmpl = (std::filesystem::temp_directory_path() / "quarvel-sim-XXXXXX").string();
    if (!mkdtemp(tmpl.data())) return {};
    return tmpl;
}

// Succeeds only when the whole text is a decimal number: "12" passes, "12x" leaves the end pointer
// on the x and fails. Empty text also ends on the terminator, so it needs its own test.
bool ParseInt(const std::string& s, long long& out) {
    char* end = nullptr;
    out = std::strtoll(s.c_str(), &end, 10);
    return !s.empty() && end && *end == '\0';
}

// Splits at commas and refuses an empty word, so "a,,b" fails, while "a," passes because getline
// yields nothing after the last comma. On failure the output may already hold the earlier words.
bool ParseWordList(const std::string& s, std::vector<std::string>& out) {
    out.clear();
    std::stringstream in(s);
    for (std::string w; std::getline(in, w, ',');) {
        if (w.empty()) return false;
        out.push_back(w);
    }
    return !out.empty();
}

// Each word must be a whole number: "1,2,x" fails at the x, after 1 and 2 were stored. A text that
// does not split into words leaves the output as it was.
bool ParseLevelList(const std::string& s, std::vector<int>& out) {
    std::vector<std::string> words;
    if (!ParseWordList(s, words)) return false;
    out.clear();
    for (const std::string& w : words) {
        long long n = 0;
        if (!ParseInt(w, n)) return false;
        out.push_back(static_cast<int>(n));
    }
    return true;
}

} // namespace

namespace {
// Set by StartEngine and removed by StopEngine; empty means there is no folder to delete.
std::string g_DataDir;
}

// The content package is opened first, so a wrong path fails before the engine comes up. The data
// folder is made only after both checks that can fail, so a false return leaves no new folder
// behind. Callers return on false without calling StopEngine.
bool SimCommand::StartEngine(const SimOptions& options, std::ostream& err) {
    const std::string content = ContentDirOf(options);
    auto& resources = Framework::ResourceManager::Instance();
    std::string error;
    if (content.empty() || !resources.InitPackage(content, &error)) {
        err << "quarvel: sim: no readable content package" << (error.empty() ? " (give --content DIR)" : ": " + error)
            << "\n";
        return false;
    }
    Engine::AppOptions appOptions;
    appOptions.headless = true;
    // The engine and the framework below get the same seed, 1 when none was given, so a run
    // without --seed starts from a fixed seed too.
    appOptions.hasSeed = true;
    appOptions.seed = options.Seed.value_or(1);
    Engine::Application& app = Engine::Application::Instance();
    if (!app.Init(appOptions)) {
        err << "quarvel: sim: the engine could not start headless\n";
        return false;
    }
    g_DataDir = MakeDataDir();
    Framework::InstallOptions fw;
    fw.dataDir = g_DataDir;
    fw.loadSettings = false;
    fw.hasSeed = true;
    fw.seed = appOptions.seed;
    Framework::Install(fw);
    resources.InstallAsAssetSource();
    resources.InstallFrameHook();
    InstallBattleRuleTypes();
    InstallViews(app);
    return true;
}

// Views go before the engine they were installed in, and the data folder goes last, once the
// shutdown has returned. The error-code form of remove_all keeps a failed deletion from throwing.
void SimCommand::StopEngine(bool processEnds) {
    UninstallViews();
    Engine::Application::Instance().Shutdown(processEnds ? Engine::Application::ShutdownMode::ProcessExit
                                                         : Engine::Application::ShutdownMode::Full);
    if (!g_DataDir.empty()) {
        std::error_code ec;
        std::filesystem::remove_all(g_DataDir, ec);
        g_DataDir.clear();
    }
}

// Example: prefix "sim_3", seed 7 and 2.5 seconds print as "2.50", lose the trailing zero and give
// "sim_3_2.5.png" for one run, or "sim_3_seed7_2.5.png" for several. A whole 10 has no dot, so its
// zero stays.
std::string SimShotPath(const std::string& prefix, uint64_t seed, int runs, double seconds) {
    // Whole seconds keep their short name; 2.5 and 2.7 must not share one file.
    char time[32];
    if (seconds == std::floor(seconds)) std::snprintf(time, sizeof time, "%.0f", seconds);
    else std::snprintf(time, sizeof time, "%.2f", seconds);
    std::string t = time;
    while (t.find('.') != std::string::npos && t.back() == '0') t.pop_back();
    // One run keeps the plain name; with several, each run's seed is in its own.
    if (runs > 1) return prefix + "_seed" + std::to_string(seed) + "_" + t + ".png";
    return prefix + "_" + t + ".png";
}

int SimCommand::Run(const SimOptions& options, std::ostream& out, std::ostream& err) {
    if (options.Sweep) return RunSweep(options, out, err);
    // The player made here is dropped at once; it only proves that the name is known before the
    // costly engine start.
    if (!MakeSimPlayer(options.Player)) {
        err << "quarvel: sim: unknown player strategy " << options.Player << "\n";
        return 2;
    }
    OpponentDifficulty opponent = OpponentDifficulty::Normal;
    if (!Difficulty::Parse(options.Opponent, opponent)) {
        err << "quarvel: sim: unknown opponent " << options.Opponent << " (easy, normal or hard)\n";
        return 2;
    }
    if (!StartEngine(options, err)) return 1;
    const uint64_t firstSeed = options.Seed.value_or(1);
    int code = 0;
    int levelID = options.Level;
    if (options.QuickSeed) {
        // A generated map, built as the level it describes.
        QuickSize size = QuickSize::Medium;
        // The three steps stop at the first failure, and a level id of 0 from Install counts as
        // one. ParseSize is not given the error text, so when it fails the text is still empty and
        // the message names the size instead.
        QuickMap map;
        std::string error;
        if (!QuickMapGenerator::ParseSize(options.QuickSize, size) ||
            !QuickMapGenerator::Generate(*options.QuickSeed, size, options.QuickEnemies, map, &error) ||
            !(levelID = QuickBattle::Install(map, &error))) {
            err << "quarvel: sim: no quick battle: " << (error.empty() ? "size " + options.QuickSize : error) << "\n";
            StopEngine();
            return 1;
        }
    }
    // A missing level only sets the code: the loop and the summary are then skipped, but control
    // still reaches the StopEngine call at the end.
    if (!BattleConfig::LevelRow(levelID)) {
        err << "quarvel: sim: there is no level " << options.Level << "\n";
        code = 1;
    }
    std::map<std::string, int> tally;
    double totalSeconds = 0.0;
    // Seeds count up from the first: --seed 5 --runs 3 plays 5, 6 and 7, so any one run can be
    // repeated alone by its seed. A run that ends in "error" stops the series.
    for (int run = 0; code == 0 && run < options.Runs; ++run) {
        const uint64_t seed = firstSeed + static_cast<uint64_t>(run);
        std::vector<SimRunner::Shot> shots;
        for (double t : options.ShotTimes) shots.push_back({t, SimShotPath(options.ShotPrefix, seed, options.Runs, t)});
        SimRunner runner;
        runner.SetTimelineStep(options.TimelineStep);
        runner.SetOpponent(opponent);
        SimResult r = runner.Run(levelID, seed, options.MaxSeconds, shots, options.Player);
        out << (options.Json ? FormatSimJson(r) : FormatSimLine(r)) << "\n";
        // Flushed after each run, so a reader of a long series sees every result as soon as it is
        // there.
        out.flush();
        ++tally[r.Result];
        totalSeconds += r.GameSeconds;
        if (r.Result == "error") code = 1;
    }
    // Written only when every run finished without an error, so the sum covers exactly the
    // requested runs: 100 and 140 seconds give a mean of 120. A result that never occurred reads
    // as 0 from the map.
    if (options.Json && code == 0) {
        out << "{\"summary\":{\"level\":" << levelID << ",\"runs\":" << options.Runs << ",\"won\":" << tally["won"]
            << ",\"lost\":" << tally["lost"] << ",\"timeout\":" << tally["timeout"]
            << ",\"mean_seconds\":" << (options.Runs > 0 ? totalSeconds / options.Runs : 0.0) << "}}\n";
    }
    StopEngine(options.ProcessEnds);
    return code;
}

// Names are checked before the engine starts, levels after it, because the level table comes with
// the content. The engine is stopped before the report is written, so whatever the report needs
// from the tables is copied out first.
int SimCommand::RunSweep(const SimOptions& options, std::ostream& out, std::ostream& err) {
    for (const std::string& p : options.Players)
        if (!MakeSimPlayer(p)) {
            err << "quarvel: sim: unknown player strategy " << p << "\n";
            return 2;
        }
    for (const std::string& d : options.Opponents) {
        OpponentDifficulty parsed;
        if (!Difficulty::Parse(d, parsed)) {
            err << "quarvel: sim: unknown opponent " << d << " (easy, normal or hard)\n";
            return 2;
        }
    }
    if (!StartEngine(options, err)) return 1;
    for (int level : options.Levels)
        if (!BattleConfig::LevelRow(level)) {
            err << "quarvel: sim: there is no level " << level << "\n";
            StopEngine();
            return 1;
        }
    SweepOptions so;
    so.Levels = options.Levels;
    so.Players = options.Players;
    so.Opponents = options.Opponents;
    so.QuickMaps = options.QuickMaps;
    so.Seeds = options.Seeds;
    so.FirstSeed = options.Seed.value_or(1);
    so.MaxSeconds = options.MaxSeconds;
    so.Jobs = options.Jobs;
    so.PlotSeed = options.PlotSeed;
    // Resolved here, so the sweep also gets a folder that came from the environment variable.
    so.ContentDir = ContentDirOf(options);
    so.SelfCommand = options.SelfCommand;
    if (so.SelfCommand.empty()) so.SelfCommand = {Framework::ProcessPool::SelfPath()};
    SweepData data;
    const bool ran = SimSweep::Run(so, data, err);
    BalanceReport::Names names;
    std::map<int, std::string> raceNames, levelNames;
    // Copies the names of the races that appear in the runs while the tables are still loaded. The
    // lookups given to the report run after StopEngine and read only these copies.
    for (const SimResult& r : data.Runs)
        for (auto& [id, n] : r.LaunchesPerRace)
            if (!raceNames.count(id))
                if (const auto* row = BattleConfig::RaceRow(id)) raceNames[id] = row->Name;
    // A generated-map entry is asked for first and is titled by its size; only other levels take
    // their title from the level table.
    for (int level : data.Levels)
        if (const SweepQuick* q = data.QuickOf(level)) levelNames[level] = "generated maps, " + q->Size;
        else if (const auto* row = BattleConfig::LevelRow(level)) levelNames[level] = row->Des;
    StopEngine(options.ProcessEnds);
    // Tested after StopEngine, so a failed sweep shuts the engine down as well.
    if (!ran) return 1;
    // These capture the local maps by reference and so must be used before this function returns.
    // Testing count first keeps the lookup from inserting empty names; a race without a row shows
    // its number.
    names.Race = [&raceNames](int id) { return raceNames.count(id) ? raceNames[id] : std::to_string(id); };
    names.Level = [&levelNames](int id) { return levelNames.count(id) ? levelNames[id] : std::string(); };

    std::ostringstream command;
    command << "scripts/balance, i.e. quarvel sim --sweep --seeds " << so.Seeds << " --max-seconds " << so.MaxSeconds;
    if (so.QuickMaps > 0) command << " --quick " << so.QuickMaps;
    if (!so.Opponents.empty()) {
        command << " --opponents ";
        for (size_t i = 0; i < so.Opponents.size(); ++i) command << (i ? "," : "") << so.Opponents[i];
    }
    std::ofstream report(options.ReportPath, std::ios::binary | std::ios::trunc);
    report << BalanceReport::Html(data, names,
                                  options.RegenerateCommand.empty() ? command.str() : options.RegenerateCommand);
    // Closing before the test pushes out the buffered text, so a write that fails only at the end,
    // as on a full disk, is noticed too.
    report.close();
    if (!report) {
        err << "quarvel: sim: cannot write the report " << options.ReportPath << "\n";
        return 1;
    }
    if (options.Json) out << SimSweep::ToJson(data) << "\n";
    else {
        // The opponent is named only when it is not "normal", in the cell lines and the miss lines
        // alike.
        for (const SweepCell& c : data.Cells)
            out << "level=" << c.Level << " player=" << c.Player
                << (c.Opponent == "normal" ? "" : " opponent=" + c.Opponent) << " won=" << c.Won << " lost=" << c.Lost
                << " timeout=" << c.Timeout << " errors=" << c.Errors << " median_win=" << c.MedianWin
                << " median_loss=" << c.MedianLoss << "\n";
        for (const SweepMiss& m : data.Misses)
            out << "miss level=" << m.Level << " player=" << m.Player
                << (m.Opponent == "normal" ? "" : " opponent=" + m.Opponent) << " " << m.What << "\n";
    }
    // Goes to the error stream, so the JSON or the lines on the output stream stay free of it.
    err << "sweep: " << data.Runs.size() << " runs in " << static_cast<int>(data.WallSeconds) << " s; report "
        << options.ReportPath << "; " << data.Misses.size() << " target misses\n";
    // Only runs that ended in an error make the sweep fail; target misses are reported but leave
    // the code at 0.
    int errors = 0;
    for (const SweepCell& c : data.Cells) errors += c.Errors;
    return errors ? 1 : 0;
}

// Each option's test also takes and checks its value, so a missing or refused value matches no
// later name either and ends in the usage message with code 2. The options whose body is empty
// have already stored their list during the test.
int SimCommand::Main(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                     const std::vector<std::string>& selfCommand, bool processEnds) {
    SimOptions o;
    o.SelfCommand = selfCommand;
    o.ProcessEnds = processEnds;
    bool hasLevel = false;
    std::optional<long long> quick;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Moves the index on to the value, so the loop does not read it as an option; false when
        // the arguments end here.
        auto value = [&](std::string& v) {
            if (i + 1 >= args.size()) return false;
            v = args[++i];
            return true;
        };
        std::string v;
        long long n = 0;
        if (a == "--json") {
            o.Json = true;
        } else if (a == "--level" && value(v) && ParseInt(v, n)) {
            o.Level = static_cast<int>(n);
            hasLevel = true;
        } else if (a == "--runs" && value(v) && ParseInt(v, n) && n > 0) {
            o.Runs = static_cast<int>(n);
        } else if (a == "--seed" && value(v) && ParseInt(v, n) && n >= 0) {
            o.Seed = static_cast<uint64_t>(n);
        } else if (a == "--max-seconds" && value(v) && std::strtod(v.c_str(), nullptr) > 0.0) {
            o.MaxSeconds = std::strtod(v.c_str(), nullptr);
        } else if (a == "--content" && value(v)) {
            o.ContentDir = v;
        } else if (a == "--shot" && value(v) && std::strtod(v.c_str(), nullptr) >= 0.0) {
            // May be given several times; each adds one more picture time for every run.
            o.ShotTimes.push_back(std::strtod(v.c_str(), nullptr));
        } else if (a == "--shot-prefix" && value(v)) {
            o.ShotPrefix = v;
        } else if (a == "--player" && value(v)) {
            o.Player = v;
        } else if (a == "--opponent" && value(v)) {
            o.Opponent = v;
        } else if (a == "--opponents" && value(v) && ParseWordList(v, o.Opponents)) {
        } else if (a == "--quick" && value(v) && ParseInt(v, n) && n >= 0) {
            // Held back until all arguments are read, since its meaning depends on --sweep, which
            // may come later. Being optional, it can tell a given 0 from no option at all.
            quick = n;
        } else if (a == "--size" && value(v)) {
            o.QuickSize = v;
        } else if (a == "--enemies" && value(v) && ParseInt(v, n) && n >= 1 && n <= 3) {
            o.QuickEnemies = static_cast<int>(n);
        } else if (a == "--timeline" && value(v) && std::strtod(v.c_str(), nullptr) > 0.0) {
            o.TimelineStep = std::strtod(v.c_str(), nullptr);
        } else if (a == "--sweep") {
            o.Sweep = true;
        } else if (a == "--seeds" && value(v) && ParseInt(v, n) && n > 0) {
            o.Seeds = static_cast<int>(n);
        } else if (a == "--jobs" && value(v) && ParseInt(v, n) && n > 0) {
            o.Jobs = static_cast<size_t>(n);
        } else if (a == "--plot-seed" && value(v) && ParseInt(v, n) && n > 0) {
            o.PlotSeed = static_cast<uint64_t>(n);
        } else if (a == "--report" && value(v)) {
            o.ReportPath = v;
        } else if (a == "--levels" && value(v) && ParseLevelList(v, o.Levels)) {
        } else if (a == "--players" && value(v) && ParseWordList(v, o.Players)) {
        } else {
            err << "quarvel: sim: bad option " << a << " (usage: sim --level ID [--runs N] [--seed N] "
                << "[--max-seconds S] [--json] [--content DIR] [--player idle|opponent|greedy] [--opponent easy|normal|hard] [--timeline S], or "
                << "sim --sweep [--seeds N] [--jobs N] [--levels A,B] [--players P,Q] [--opponents D,E] [--report FILE] "
                << "[--plot-seed N])\n";
            return 2;
        }
    }
    // With --sweep, --quick N adds N generated maps per size; alone it names the map's seed.
    if (quick && o.Sweep) o.QuickMaps = static_cast<int>(*quick);
    else if (quick) o.QuickSeed = static_cast<uint64_t>(*quick);
    // A generated map or a sweep brings its own levels; only a plain run must name one.
    if (!hasLevel && !o.Sweep && !o.QuickSeed) {
        err << "quarvel: sim: --level ID (or --sweep) is required\n";
        return 2;
    }
    // Done after the loop, when the level is known whatever the order of the options: --level 12
    // gives the prefix "sim_12".
    if (!o.ShotTimes.empty() && o.ShotPrefix.empty()) o.ShotPrefix = "sim_" + std::to_string(o.Level);
    return Run(o, out, err);
}

} // namespace GameLogic
