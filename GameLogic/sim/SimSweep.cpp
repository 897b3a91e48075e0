/*
 * Measures the game's balance by playing many battles, each in its own process, and checking the
 * results against targets. Run works out the levels, strategies and difficulties, queues a job for
 * each combination and seed, and reads each child's JSON line back into a SimResult. Summarise
 * then groups the runs into cells and compares the cells with the targets, and ToJson prints what
 * SweepData holds. Runs and RunLevels in SweepData are parallel lists in job order, so anything
 * that adds to one must add to the other before Summarise is called.
 */
#include "GameLogic/sim/SimSweep.h"

#include "Framework/core/ProcessPool.h"
#include "GameLogic/app/BattleConfig.h"
#include "GameLogic/battle/quick/QuickMapGenerator.h"
#include "GameLogic/sim/ISimPlayer.h"
#include "GameProto/Common/Level.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <ostream>
#include <sstream>

namespace GameLogic {

namespace {

// Works on a copy, so the caller's order is kept: 10, 20, 40, 50 gives 30. An empty list gives -1,
// which no battle time can be; the targets skip it and ToJson writes it as null.
double Median(std::vector<double> v) {
    if (v.empty()) return -1.0;
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : 0.5 * (v[n / 2 - 1] + v[n / 2]);
}

// Interpolates between the two nearest ranks. For 10, 20, 40, 50 and q = 0.25 the position is
// 0.75, so the result is 10 + 10 * 0.75 = 17.5. At q = 1 the upper index is held at the last
// element. Empty gives -1, as in Median.
double Quantile(std::vector<double> v, double q) {
    if (v.empty()) return -1.0;
    std::sort(v.begin(), v.end());
    const double pos = q * static_cast<double>(v.size() - 1);
    const size_t lo = static_cast<size_t>(pos);
    const size_t hi = std::min(lo + 1, v.size() - 1);
    return v[lo] + (v[hi] - v[lo]) * (pos - static_cast<double>(lo));
}

// For messages only: the targets are compared on the counts themselves, not on this rounded text.
// A total of zero prints 0%.
std::string Percent(int n, int of) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.0f%%", of > 0 ? 100.0 * n / of : 0.0);
    return buf;
}

std::string Secs(double s) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.0f s", s);
    return buf;
}

// Reads back the objects that Pairs writes, with none as id 0. The library's default object
// iterates its keys in text order, so the pairs come out sorted that way (10 before 2) and not as
// printed. Anything but an object gives an empty list, and a value that is not an integer counts
// as 0.
std::vector<std::pair<int, int>> PairsOf(const nlohmann::json& j) {
    std::vector<std::pair<int, int>> out;
    if (!j.is_object()) return out;
    for (auto it = j.begin(); it != j.end(); ++it) {
        const int id = it.key() == "none" ? 0 : std::atoi(it.key().c_str());
        out.emplace_back(id, it.value().is_number_integer() ? it.value().get<int>() : 0);
    }
    return out;
}

// Keys of the generated maps in the sweep's level lists (no campaign level uses them).
constexpr int kQuickKey = 99000;
// Seeds 30, 31 and 32 give 1, 2 and 3 enemies. Both the fairness measurement and the child's
// arguments take the number from here, so that they ask for the same map.
int QuickEnemies(uint64_t seed) { return 1 + static_cast<int>(seed % 3); }

} // namespace

// Null means a campaign level; Run and Summarise use this as the test between the two kinds.
const SweepQuick* SweepData::QuickOf(int level) const {
    for (const SweepQuick& q : Quick)
        if (q.Key == level) return &q;
    return nullptr;
}

// Null when the combination was not part of the sweep, which is how Summarise passes over its
// targets. The pointer leads into Cells, so it holds only while that list is unchanged.
const SweepCell* SweepData::Cell(int level, const std::string& player, const std::string& opponent) const {
    for (const SweepCell& c : Cells)
        if (c.Level == level && c.Player == player && c.Opponent == opponent) return &c;
    return nullptr;
}

// A SimResult does not carry its level, so that is matched through RunLevels at the same index.
const SimResult* SweepData::Run(int level, const std::string& player, uint64_t seed, const std::string& opponent) const {
    for (size_t i = 0; i < Runs.size(); ++i)
        if (RunLevels[i] == level && Runs[i].Player == player && Runs[i].Seed == seed && Runs[i].Opponent == opponent)
            return &Runs[i];
    return nullptr;
}

// False for a line that is not a result object, and then out is untouched, so a caller can feed it
// a child's whole output line by line.
bool SimSweep::ParseRunLine(const std::string& line, SimResult& out) {
    // A prefix test that skips other output cheaply; FormatSimJson writes the seed first.
    if (line.rfind("{\"seed\"", 0) != 0) return false;
    // With exceptions switched off, broken JSON comes back as a discarded value instead of
    // throwing.
    const nlohmann::json j = nlohmann::json::parse(line, nullptr, false);
    if (j.is_discarded() || !j.is_object()) return false;
    out = SimResult{};
    out.Seed = j.value("seed", uint64_t{0});
    // A missing key takes its default. FormatSimJson leaves the opponent out when it is normal and
    // gives no figures for an error.
    out.Player = j.value("player", std::string("opponent"));
    out.Opponent = j.value("opponent", std::string("normal"));
    out.Result = j.value("result", std::string("error"));
    out.Error = j.value("error", std::string());
    out.GameSeconds = j.value("seconds", 0.0);
    out.PeakBeings = j.value("peak_beings", 0);
    if (j.contains("launches")) out.LaunchesPerRace = PairsOf(j["launches"]);
    if (j.contains("planets")) out.PlanetsPerRace = PairsOf(j["planets"]);
    if (j.contains("timeline") && j["timeline"].is_array()) {
        // The launches tell how many races there are, so they must be read before the timeline.
        // With two races a row has 1 + 2 * 2 = 5 entries; rows of another length are dropped.
        const size_t races = out.LaunchesPerRace.size();
        for (const auto& row : j["timeline"]) {
            if (!row.is_array() || row.size() != 1 + 2 * races) continue;
            SimResult::Sample s;
            s.Seconds = row[0].get<double>();
            // All beings come first, then all planets: in [10,12,8,3,2] the first race gets (12,
            // 3) and the second (8, 2).
            for (size_t r = 0; r < races; ++r)
                s.BeingsPlanets.emplace_back(row[1 + r].get<int>(), row[1 + races + r].get<int>());
            out.Timeline.push_back(std::move(s));
        }
    }
    return true;
}

// False only when the sweep cannot begin. A battle that fails becomes a run with the result error,
// and the sweep still returns true.
bool SimSweep::Run(const SweepOptions& options, SweepData& data, std::ostream& err) {
    data = SweepData{};
    data.Options = options;
    // Collected even when the options name their own levels, because Summarise judges a level by
    // its place in this list.
    for (const auto* row : BattleConfig::Levels())
        if (row->GuideStart.empty()) data.OrdinaryLevels.push_back(row->ID);
    data.Levels = options.Levels.empty() ? data.OrdinaryLevels : options.Levels;
    data.Players = options.Players.empty() ? SimPlayerNames() : options.Players;
    data.Opponents = options.Opponents.empty() ? std::vector<std::string>{"normal"} : options.Opponents;
    if (data.Levels.empty()) {
        err << "quarvel: sim: no ordinary level to sweep\n";
        return false;
    }
    if (options.SelfCommand.empty()) {
        err << "quarvel: sim: the sweep does not know how to start this program\n";
        return false;
    }
    // Generated maps: one key per size after the levels; each seed is its own map
    // (1 to 3 enemies by the seed), played by greedy and idle against Normal.
    if (options.QuickMaps > 0)
        for (QuickSize size : {QuickSize::Small, QuickSize::Medium, QuickSize::Large}) {
            SweepQuick q;
            // The key stands in for a level id, so generated maps pass through the same loops,
            // cells and lookups as levels.
            q.Key = kQuickKey + static_cast<int>(size);
            q.Size = QuickMapGenerator::SizeName(size);
            for (int k = 0; k < options.QuickMaps; ++k) {
                const uint64_t seed = options.FirstSeed + static_cast<uint64_t>(k);
                QuickMap map;
                // A seed that yields no map is left out of the fairness figures and of the map
                // count.
                if (!QuickMapGenerator::Generate(seed, size, QuickEnemies(seed), map)) continue;
                const double f = QuickMapGenerator::Fairness(map);
                // Holds the sum until the division after the loop: 0.1 and 0.3 add up to 0.4, and
                // two maps make the mean 0.2.
                q.MeanFairness += f;
                q.MaxFairness = std::max(q.MaxFairness, f);
                ++q.Maps;
            }
            if (q.Maps) q.MeanFairness /= q.Maps;
            data.Quick.push_back(q);
            data.Levels.push_back(q.Key);
        }
    // A plot seed of 0 means the first seed. Only runs with this seed are asked for a timeline,
    // which keeps the other result lines short.
    const uint64_t plotSeed = options.PlotSeed ? options.PlotSeed : options.FirstSeed;
    char seconds[32];
    std::snprintf(seconds, sizeof seconds, "%g", options.MaxSeconds);
    std::vector<Framework::ProcessPool::Job> jobs;
    for (int level : data.Levels)
        for (const std::string& opponent : data.Opponents)
            for (const std::string& player : data.Players) {
                const SweepQuick* quick = data.QuickOf(level);
                // These combinations queue no jobs, but Summarise still makes a cell for them,
                // with no runs in it.
                if (quick && (opponent != "normal" || player == "opponent")) continue;
                const int seeds = quick ? options.QuickMaps : options.Seeds;
                for (int k = 0; k < seeds; ++k) {
                    const uint64_t seed = options.FirstSeed + static_cast<uint64_t>(k);
                    Framework::ProcessPool::Job job;
                    // The words that start the program come first, and the options of the one run
                    // follow them.
                    job.Args = options.SelfCommand;
                    job.DiscardStderr = true; // a failed run shows in its result line
                    std::vector<std::string> args{"--level",       std::to_string(level),
                                                  "--seed",        std::to_string(seed),
                                                  "--player",      player,
                                                  "--max-seconds", seconds,
                                                  "--json"};
                    if (quick) {
                        // Overwrites the first two words, --level and its id, so that pair must
                        // stay at the front of the list above. The map takes the same number as
                        // the battle's seed.
                        args[0] = "--quick";
                        args[1] = std::to_string(seed);
                        args.insert(args.end(), {"--size", quick->Size, "--enemies", std::to_string(QuickEnemies(seed))});
                    }
                    job.Args.insert(job.Args.end(), args.begin(), args.end());
                    // Left out for normal, which is the default in SimOptions.
                    if (opponent != "normal") {
                        job.Args.push_back("--opponent");
                        job.Args.push_back(opponent);
                    }
                    if (!options.ContentDir.empty()) {
                        job.Args.push_back("--content");
                        job.Args.push_back(options.ContentDir);
                    }
                    if (seed == plotSeed) {
                        char step[32];
                        std::snprintf(step, sizeof step, "%g", options.TimelineStep);
                        job.Args.push_back("--timeline");
                        job.Args.push_back(step);
                    }
                    jobs.push_back(std::move(job));
                    // Pushed together with the job, so that index i means the same battle in jobs,
                    // RunLevels and, later, Runs.
                    data.RunLevels.push_back(level);
                }
            }
    // Zero jobs means one process for each core.
    const size_t parallel = options.Jobs ? options.Jobs : Framework::ProcessPool::CoreCount();
    const auto start = std::chrono::steady_clock::now();
    size_t done = 0;
    auto outcomes = Framework::ProcessPool::Run(jobs, parallel, [&](size_t, const Framework::ProcessPool::Outcome&) {
        ++done;
        // Reports every 25th run and the last: 60 runs report at 25, 50 and 60.
        if (done % 25 == 0 || done == jobs.size())
            err << "sweep: " << done << "/" << jobs.size() << " runs\n" << std::flush;
    });
    data.WallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // Goes by job index, not by the order of finishing, so Runs lines up with RunLevels.
    for (size_t i = 0; i < jobs.size(); ++i) {
        SimResult r;
        bool found = false;
        // The first result line counts; whatever the child printed before it is skipped.
        std::istringstream lines(outcomes[i].Output);
        for (std::string line; std::getline(lines, line);)
            if (ParseRunLine(line, r)) {
                found = true;
                break;
            }
        // A child that printed no result still gives a run, explained by the pool's error text or
        // else by its exit status.
        if (!found) {
            r = SimResult{};
            r.Result = "error";
            r.Error = outcomes[i].Error.empty() ? "exit status " + std::to_string(outcomes[i].Status) : outcomes[i].Error;
        }
        // The job knows what it asked for, whatever the child printed.
        const auto& a = jobs[i].Args;
        // Matters most for the error made above, which has no player and seed 0: without the job's
        // values it would be counted in no cell. The loop stops one short of the end because it
        // reads the word after each option.
        for (size_t k = 0; k + 1 < a.size(); ++k) {
            if (a[k] == "--player") r.Player = a[k + 1];
            if (a[k] == "--seed") r.Seed = std::stoull(a[k + 1]);
            if (a[k] == "--opponent") r.Opponent = a[k + 1];
        }
        data.Runs.push_back(std::move(r));
    }
    Summarise(data);
    return true;
}

// Works in two passes. All cells are finished first, since the targets look them up by pointer and
// compare one level with the one before. Old cells and misses are cleared, so a second call on the
// same data does not double them.
void SimSweep::Summarise(SweepData& data) {
    data.Cells.clear();
    data.Misses.clear();
    // Without a list of ordinary levels, the swept levels themselves give the order.
    const std::vector<int>& order = data.OrdinaryLevels.empty() ? data.Levels : data.OrdinaryLevels;
    if (data.Opponents.empty()) data.Opponents = {"normal"};
    for (int level : data.Levels)
        for (const std::string& opponent : data.Opponents)
            for (const std::string& player : data.Players) {
                // Every combination gets a cell, even one without runs. Its counts are all zero,
                // and 0 < 0 is false, so such a cell misses no target.
                SweepCell c;
                c.Level = level;
                c.Player = player;
                c.Opponent = opponent;
                // Wins and losses also go into ends, but timeouts do not: the end times and
                // quartiles describe decided battles only.
                std::vector<double> wins, losses, ends;
                std::vector<std::pair<int, double>> lpm;
                for (size_t i = 0; i < data.Runs.size(); ++i) {
                    const SimResult& r = data.Runs[i];
                    if (data.RunLevels[i] != level || r.Player != player || r.Opponent != opponent) continue;
                    ++c.Runs;
                    if (r.Result == "won") ++c.Won, wins.push_back(r.GameSeconds), ends.push_back(r.GameSeconds);
                    else if (r.Result == "lost")
                        ++c.Lost, losses.push_back(r.GameSeconds), ends.push_back(r.GameSeconds);
                    else if (r.Result == "timeout") ++c.Timeout;
                    else ++c.Errors;
                    // The limits are inclusive and nested: a loss at 200 seconds counts in both,
                    // one at 300 only in the first.
                    if (r.Result == "lost" && r.GameSeconds <= 360.0) ++c.LostWithin360;
                    if (r.Result == "lost" && r.GameSeconds <= 240.0) ++c.LostWithin240;
                    // Failed runs have no rate to add, and a time of zero would divide by zero.
                    if (r.Result == "error" || r.GameSeconds <= 0.0) continue;
                    for (size_t k = 0; k < r.LaunchesPerRace.size(); ++k) {
                        // Rates are summed by position in the race list, with the id taken from
                        // the first run that reaches it. 45 launches in 90 seconds add 45 / 1.5 =
                        // 30 a minute.
                        if (lpm.size() <= k) lpm.emplace_back(r.LaunchesPerRace[k].first, 0.0);
                        lpm[k].second += r.LaunchesPerRace[k].second / (r.GameSeconds / 60.0);
                    }
                }
                // Turns the sums into a mean over the runs that did not fail: rates of 30 and 20
                // give 25.
                const int counted = c.Runs - c.Errors;
                for (auto& [id, v] : lpm) v = counted > 0 ? v / counted : 0.0;
                c.LaunchesPerMinute = lpm;
                c.MedianWin = Median(wins);
                c.MedianLoss = Median(losses);
                c.MedianEnd = Median(ends);
                c.Q1End = Quantile(ends, 0.25);
                c.Q3End = Quantile(ends, 0.75);
                data.Cells.push_back(std::move(c));
            }

    // The targets, in the order of the ordinary levels.
    auto indexOf = [&](int level) {
        // The place among the ordinary levels, from 0, or -1 for a level not in the list; the
        // rules that depend on the place then do not apply.
        auto it = std::find(order.begin(), order.end(), level);
        return it == order.end() ? -1 : static_cast<int>(it - order.begin());
    };
    const int n = static_cast<int>(order.size());
    // The last campaign level with a greedy cell, in sweep order. Generated maps leave the loop
    // early and do not change it.
    const SweepCell* previousGreedy = nullptr;
    for (int level : data.Levels) {
        if (data.QuickOf(level)) {
            // Generated maps: greedy beats Normal in 70-100% within the time, idle loses.
            if (const SweepCell* c = data.Cell(level, "greedy")) {
                if (c->Errors)
                    data.Misses.push_back({level, "greedy", "normal", std::to_string(c->Errors) + " runs failed"});
                // Multiplied out to stay in whole numbers: 14 wins in 20 give 140 < 140 and pass,
                // 13 give 130 and miss. Failed runs are part of Runs, so they count against the
                // target.
                if (c->Won * 10 < c->Runs * 7)
                    data.Misses.push_back(
                        {level, "greedy", "normal", "wins " + Percent(c->Won, c->Runs) + " (target 70-100%)"});
            }
            if (const SweepCell* c = data.Cell(level, "idle")) {
                if (c->Errors)
                    data.Misses.push_back({level, "idle", "normal", std::to_string(c->Errors) + " runs failed"});
                // A timeout is not a loss, so an idle side that merely survives also counts as a
                // miss.
                if (c->Lost * 10 < c->Runs * 9)
                    data.Misses.push_back(
                        {level, "idle", "normal", "loses " + Percent(c->Lost, c->Runs) + " (target 90%)"});
            }
            continue;
        }
        const int idx = indexOf(level);
        auto miss = [&](const std::string& player, const std::string& what) {
            data.Misses.push_back({level, player, "normal", what});
        };
        if (const SweepCell* c = data.Cell(level, "greedy")) {
            if (c->Errors) miss("greedy", std::to_string(c->Errors) + " runs failed");
            if (c->Won * 10 < c->Runs * 9) miss("greedy", "wins " + Percent(c->Won, c->Runs) + " (target 90%)");
            // A median of -1 means no wins, and then there is nothing to compare. Equal medians
            // pass; 280 seconds after a level with 300 is a miss.
            if (previousGreedy && c->MedianWin >= 0 && previousGreedy->MedianWin >= 0 &&
                c->MedianWin < previousGreedy->MedianWin)
                miss("greedy", "median win " + Secs(c->MedianWin) + " is below the previous level's " +
                                   Secs(previousGreedy->MedianWin));
            previousGreedy = c;
        }
        if (const SweepCell* c = data.Cell(level, "idle")) {
            if (c->Errors) miss("idle", std::to_string(c->Errors) + " runs failed");
            // The first two ordinary levels, places 0 and 1, are exempt.
            if (idx >= 2 && c->Lost * 10 < c->Runs * 9)
                miss("idle", "loses " + Percent(c->Lost, c->Runs) + " (target 90%)");
            // The last five ordinary levels: with 20 of them, places 15 to 19. The test for idx >=
            // 0 is needed because with four levels or fewer n - 5 is negative and would let -1
            // through.
            if (idx >= n - 5 && idx >= 0 && c->LostWithin360 * 10 < c->Runs * 9)
                miss("idle", "loses within 6 minutes in " + Percent(c->LostWithin360, c->Runs) + " (target 90%)");
        }
        if (const SweepCell* c = data.Cell(level, "opponent")) {
            if (c->Errors) miss("opponent", std::to_string(c->Errors) + " runs failed");
            // Either side may win here; only timeouts and failed runs count against the target.
            if ((c->Won + c->Lost) * 10 < c->Runs * 6)
                miss("opponent", "ends in " + Percent(c->Won + c->Lost, c->Runs) + " (target 60%)");
        }
        // The other difficulties' targets: a beginner wins against Easy, Hard is a contest.
        auto missAt = [&](const std::string& player, const std::string& opponent, const std::string& what) {
            data.Misses.push_back({level, player, opponent, what});
        };
        if (const SweepCell* c = data.Cell(level, "greedy", "easy")) {
            if (c->Errors) missAt("greedy", "easy", std::to_string(c->Errors) + " runs failed");
            // Scaled by 100 because 95% is not a whole number of tenths: 19 wins in 20 pass, 18
            // miss.
            if (c->Won * 100 < c->Runs * 95)
                missAt("greedy", "easy", "wins " + Percent(c->Won, c->Runs) + " (target 95%)");
        }
        if (const SweepCell* c = data.Cell(level, "greedy", "hard")) {
            if (c->Errors) missAt("greedy", "hard", std::to_string(c->Errors) + " runs failed");
            // A band with both ends included: of 20 runs, 5 to 12 wins pass, while 4 or 13 miss.
            if (c->Won * 100 < c->Runs * 25 || c->Won * 100 > c->Runs * 60)
                missAt("greedy", "hard", "wins " + Percent(c->Won, c->Runs) + " (target 25-60%)");
        }
        if (const SweepCell* c = data.Cell(level, "idle", "hard")) {
            if (c->Errors) missAt("idle", "hard", std::to_string(c->Errors) + " runs failed");
            // Uses the shorter limit of 240 seconds and applies from the third ordinary level to
            // the last.
            if (idx >= 2 && c->LostWithin240 * 10 < c->Runs * 9)
                missAt("idle", "hard",
                       "loses within 4 minutes in " + Percent(c->LostWithin240, c->Runs) + " (target 90%)");
        }
        if (const SweepCell* c = data.Cell(level, "opponent", "hard")) {
            if (c->Errors) missAt("opponent", "hard", std::to_string(c->Errors) + " runs failed");
            if ((c->Won + c->Lost) * 10 < c->Runs * 8)
                missAt("opponent", "hard", "ends in " + Percent(c->Won + c->Lost, c->Runs) + " (target 80%)");
        }
    }
}

// Prints only what Run and Summarise have stored and computes no targets itself. The library's
// default object sorts its keys, so the order of the assignments does not show in the text.
std::string SimSweep::ToJson(const SweepData& data) {
    nlohmann::json j;
    const SweepOptions& o = data.Options;
    j["seeds"] = o.Seeds;
    j["first_seed"] = o.FirstSeed;
    j["max_seconds"] = o.MaxSeconds;
    j["levels"] = data.Levels;
    j["players"] = data.Players;
    // Written only when the sweep went beyond the normal opponent alone.
    if (data.Opponents.size() != 1 || data.Opponents.front() != "normal") j["opponents"] = data.Opponents;
    // Turns the -1 of an empty Median or Quantile into null, so a reader cannot take it for a
    // time. Other values are rounded to two decimals: 123.456 becomes 123.46.
    auto num = [](double v) { return v < 0 ? nlohmann::json(nullptr) : nlohmann::json(std::round(v * 100.0) / 100.0); };
    nlohmann::json cells = nlohmann::json::array();
    for (const SweepCell& c : data.Cells) {
        nlohmann::json lpm = nlohmann::json::object();
        // JSON keys are strings, so the race id is converted.
        for (auto& [id, v] : c.LaunchesPerMinute) lpm[std::to_string(id)] = std::round(v * 100.0) / 100.0;
        nlohmann::json cell = {{"level", c.Level},
                               {"player", c.Player},
                               {"runs", c.Runs},
                               {"won", c.Won},
                               {"lost", c.Lost},
                               {"timeout", c.Timeout},
                               {"errors", c.Errors},
                               {"median_win_seconds", num(c.MedianWin)},
                               {"median_loss_seconds", num(c.MedianLoss)},
                               {"median_end_seconds", num(c.MedianEnd)},
                               {"q1_end_seconds", num(c.Q1End)},
                               {"q3_end_seconds", num(c.Q3End)},
                               {"lost_within_360", c.LostWithin360},
                               {"launches_per_minute", lpm}};
        // Normal cells read as they did before there were difficulties.
        if (c.Opponent != "normal") {
            cell["opponent"] = c.Opponent;
            cell["lost_within_240"] = c.LostWithin240;
        }
        cells.push_back(std::move(cell));
    }
    j["cells"] = cells;
    // Present only when the sweep included generated maps. The key in each entry is the number
    // that the cells give as their level, which ties the two together.
    if (!data.Quick.empty()) {
        nlohmann::json quick = nlohmann::json::array();
        for (const SweepQuick& q : data.Quick)
            quick.push_back({{"key", q.Key},
                             {"size", q.Size},
                             {"maps", q.Maps},
                             {"mean_fairness", std::round(q.MeanFairness * 1000.0) / 1000.0},
                             {"max_fairness", std::round(q.MaxFairness * 1000.0) / 1000.0}});
        j["quick"] = quick;
    }
    nlohmann::json misses = nlohmann::json::array();
    for (const SweepMiss& m : data.Misses) {
        nlohmann::json miss = {{"level", m.Level}, {"player", m.Player}, {"what", m.What}};
        // As with the cells, a miss without an opponent is one against normal.
        if (m.Opponent != "normal") miss["opponent"] = m.Opponent;
        misses.push_back(std::move(miss));
    }
    j["misses"] = misses;
    return j.dump(1);
}

} // namespace GameLogic
