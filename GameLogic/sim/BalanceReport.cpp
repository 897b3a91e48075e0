/*
 * Turns a finished sweep of simulated games into one HTML page, with its style and SVG charts
 * inline. Html writes the sections in order and appends the strings its helpers return; the
 * helpers only read the sweep data. Charts and tables fetch figures by level and strategy through
 * Cell, or a single game through Run, and skip or blank what is not there. Negative figures stand
 * for no value and print as a dash. Names and titles pass through Esc on their way into the
 * tables, while Num and Pct return finished HTML.
 */
#include "GameLogic/sim/BalanceReport.h"

#include "GameLogic/sim/SvgChart.h"

#include <algorithm>
#include <cstdio>

namespace GameLogic {

namespace {

const char* kPlayerColor = "#00AC50";
const char* kEnemyColors[] = {"#A08900", "#0576A2", "#902233", "#7a3fb0"};
const char* kStrategyColor(const std::string& p) {
    return p == "greedy" ? "#1f77b4" : p == "idle" ? "#d62728" : "#6b6b6b";
}

// Slots 1 to 4 take the four enemy colours in turn. A higher slot is held at the last one: slot 6
// gives index min(5, 3) = 3 instead of reading past the array. Slot 0 is answered first, as slot -
// 1 would wrap there.
std::string RaceColor(size_t slot) { return slot == 0 ? kPlayerColor : kEnemyColors[std::min<size_t>(slot - 1, 3)]; }

// The format must take exactly one double. The dash for a negative value is an HTML entity, so
// passing the result through Esc would show the entity's letters instead.
std::string Num(double v, const char* fmt = "%.0f") {
    if (v < 0) return "&ndash;";
    char buf[32];
    std::snprintf(buf, sizeof buf, fmt, v);
    return buf;
}

// No runs gives a dash rather than a division by zero. The 100.0 keeps the quotient fractional
// until Num rounds it, so 2 of 3 prints 67%.
std::string Pct(int n, int of) { return of > 0 ? Num(100.0 * n / of) + "%" : "&ndash;"; }

std::string Esc(const std::string& s) { return SvgChart::Escape(s); }

// Levels sit at their index, not their number: levels 1, 2 and 10 are evenly spaced at 0, 1 and 2.
// Bars and points must be placed by the same index to line up with the labels.
std::vector<std::pair<double, std::string>> LevelTicks(const std::vector<int>& levels) {
    std::vector<std::pair<double, std::string>> t;
    for (size_t i = 0; i < levels.size(); ++i) t.emplace_back(static_cast<double>(i), std::to_string(levels[i]));
    return t;
}

std::string ResultChart(const SweepData& d, const std::string& player) {
    SvgChart c(560, 210, "Results per level: " + player);
    const double n = static_cast<double>(d.Levels.size());
    c.SetX(-0.6, n - 0.4, LevelTicks(d.Levels), "level");
    c.SetY(0, 100, "% of seeds");
    for (size_t i = 0; i < d.Levels.size(); ++i) {
        const SweepCell* cell = d.Cell(d.Levels[i], player);
        if (!cell || cell->Runs == 0) continue;
        const double x = static_cast<double>(i), runs = cell->Runs;
        double y = 0;
        // This is the stacking order from the bottom up, and names below must follow it, since
        // both are read with the same k.
        const std::pair<int, const char*> parts[] = {
            {cell->Won, "#2ca02c"}, {cell->Lost, "#d62728"}, {cell->Timeout, "#b0b0b0"}, {cell->Errors, "#000"}};
        const char* names[] = {"won", "lost", "timeout", "error"};
        for (int k = 0; k < 4; ++k) {
            // Each share starts where the one before ended: of 10 runs with 7 won, 2 lost and 1
            // timed out, the bars cover 0-70, 70-90 and 90-100.
            const double h = 100.0 * parts[k].first / runs;
            if (h <= 0) continue;
            c.Bar(x - 0.36, x + 0.36, y, y + h, parts[k].second,
                  std::to_string(d.Levels[i]) + " " + names[k] + ": " + std::to_string(parts[k].first) + "/" +
                      std::to_string(cell->Runs));
            y += h;
        }
    }
    c.Legend("won", "#2ca02c");
    c.Legend("lost", "#d62728");
    c.Legend("timeout", "#b0b0b0");
    return c.Render();
}

std::string TimeChart(const SweepData& d) {
    SvgChart c(560, 240, "Median time to result (won or lost), with quartiles");
    const double n = static_cast<double>(d.Levels.size());
    c.SetX(-0.6, n - 0.4, LevelTicks(d.Levels), "level");
    c.SetY(0, d.Options.MaxSeconds, "game seconds");
    c.HorizontalRule(360, "#d62728", "6 minutes");
    for (size_t p = 0; p < d.Players.size(); ++p) {
        const std::string& player = d.Players[p];
        // Strategies are shifted sideways so that their whiskers don't cover each other: three of
        // them land at -0.12, 0 and 0.12. The cast comes before the subtraction because p is
        // unsigned and 0 - 1 would wrap.
        const double offset = (static_cast<double>(p) - 1.0) * 0.12;
        std::vector<std::pair<double, double>> pts;
        for (size_t i = 0; i < d.Levels.size(); ++i) {
            const SweepCell* cell = d.Cell(d.Levels[i], player);
            // A negative median means there is no result to time; the level then gets neither a
            // point nor a whisker for this strategy.
            if (!cell || cell->MedianEnd < 0) continue;
            pts.emplace_back(static_cast<double>(i) + offset, cell->MedianEnd);
            c.Whisker(static_cast<double>(i) + offset, cell->Q1End, cell->Q3End, kStrategyColor(player));
        }
        c.Line(pts, kStrategyColor(player), false, true);
        c.Legend(player, kStrategyColor(player));
    }
    return c.Render();
}

std::string LaunchChart(const SweepData& d, const std::string& player) {
    SvgChart c(560, 200, "Launches per minute per race: " + player);
    const double n = static_cast<double>(d.Levels.size());
    c.SetX(-0.6, n - 0.4, LevelTicks(d.Levels), "level");
    // The scale is taken over every cell of the sweep, not just this strategy's, so that the
    // launch charts of all strategies can be compared by eye. Starting from 1 keeps the axis from
    // collapsing when nobody launched.
    double top = 1;
    for (const SweepCell& cell : d.Cells)
        for (auto& [id, v] : cell.LaunchesPerMinute) top = std::max(top, v);
    c.SetY(0, top * 1.1, "launches / min");
    for (size_t i = 0; i < d.Levels.size(); ++i) {
        const SweepCell* cell = d.Cell(d.Levels[i], player);
        if (!cell || cell->LaunchesPerMinute.empty()) continue;
        const size_t k = cell->LaunchesPerMinute.size();
        // The races of a level share a group 0.8 wide around its index. Two races get 0.4 each,
        // drawn 0.36 wide to leave a gap, starting at i - 0.4 and at i.
        const double w = 0.8 / static_cast<double>(k);
        for (size_t r = 0; r < k; ++r) {
            const double x0 = static_cast<double>(i) - 0.4 + w * static_cast<double>(r);
            // Colour goes by position in the list, not by race id, so the player's race has to
            // come first in it.
            c.Bar(x0, x0 + w * 0.9, 0, cell->LaunchesPerMinute[r].second, RaceColor(r),
                  std::to_string(d.Levels[i]) + " race " + std::to_string(cell->LaunchesPerMinute[r].first) + ": " +
                      Num(cell->LaunchesPerMinute[r].second, "%.2f"));
        }
    }
    c.Legend("player", kPlayerColor);
    c.Legend("enemy 1", kEnemyColors[0]);
    c.Legend("enemy 2", kEnemyColors[1]);
    c.Legend("enemy 3", kEnemyColors[2]);
    return c.Render();
}

std::string TimelineCharts(const SimResult& r, const BalanceReport::Names& names, const std::string& caption) {
    if (r.Timeline.empty()) return "<p>no timeline</p>";
    std::string out;
    for (int which = 0; which < 2; ++which) {
        SvgChart c(300, 170, caption + (which == 0 ? ": beings" : ": planets"));
        const double end = std::max(10.0, r.Timeline.back().Seconds);
        std::vector<std::pair<double, std::string>> ticks;
        // A tick each minute, or every two minutes once the game is longer than 300 seconds, to
        // keep the labels apart: 400 seconds gets 0, 120, 240 and 360.
        for (double t = 0; t <= end; t += end > 300 ? 120 : 60)
            ticks.emplace_back(t, std::to_string(static_cast<int>(t)));
        c.SetX(0, end, ticks, "game seconds");
        double top = 1;
        for (const auto& s : r.Timeline)
            for (auto& bp : s.BeingsPlanets)
                top = std::max(top, static_cast<double>(which == 0 ? bp.first : bp.second));
        c.SetY(0, top * 1.05);
        // The first sample sets the number of races, and every later sample is indexed with it
        // below, so none may hold fewer entries: a race that is out must keep its place.
        const size_t races = r.Timeline.front().BeingsPlanets.size();
        for (size_t k = 0; k < races; ++k) {
            std::vector<std::pair<double, double>> pts;
            for (const auto& s : r.Timeline)
                pts.emplace_back(s.Seconds, which == 0 ? s.BeingsPlanets[k].first : s.BeingsPlanets[k].second);
            c.Line(pts, RaceColor(k));
            // Only the first of the two charts carries the legend. Slot k must mean the same race
            // in LaunchesPerRace as in the samples, because the name comes from one and the line
            // from the other.
            if (which == 0 && k < r.LaunchesPerRace.size() && names.Race)
                c.Legend(names.Race(r.LaunchesPerRace[k].first), RaceColor(k));
        }
        out += c.Render();
    }
    return out;
}

// One column group per difficulty swept: greedy's wins, idle's losses (all, and within
// 4 minutes), and how often opponent against opponent ends.
std::string DifficultyTable(const SweepData& d, const BalanceReport::Names& names) {
    if (d.Opponents.size() <= 1) return {};
    std::string h = "<h2>Difficulties</h2>\n<table><tr><th class=\"l\">level</th><th class=\"l\">title</th>";
    for (const std::string& o : d.Opponents)
        h += "<th>" + Esc(o) + ": greedy won</th><th>idle lost</th><th>in 4 min</th><th>opponent ended</th>";
    h += "</tr>\n";
    for (int level : d.Levels) {
        h += "<tr><td class=\"l\">" + std::to_string(level) + "</td><td class=\"l\">" +
             Esc(names.Level ? names.Level(level) : std::string()) + "</td>";
        for (const std::string& o : d.Opponents) {
            const SweepCell* g = d.Cell(level, "greedy", o);
            const SweepCell* i = d.Cell(level, "idle", o);
            const SweepCell* p = d.Cell(level, "opponent", o);
            // A strategy without a cell still emits a blank one, so the columns stay under their
            // headings; a dash instead means a cell with no runs. The last column adds wins and
            // losses, since it asks whether games end at all.
            h += "<td>" + (g ? Pct(g->Won, g->Runs) : std::string()) + "</td><td>" +
                 (i ? Pct(i->Lost, i->Runs) : std::string()) + "</td><td>" +
                 (i ? Pct(i->LostWithin240, i->Runs) : std::string()) + "</td><td>" +
                 (p ? Pct(p->Won + p->Lost, p->Runs) : std::string()) + "</td>";
        }
        h += "</tr>\n";
    }
    return h + "</table>\n";
}

// Generated maps, per size: what greedy and idle did against Normal, and how fair the
// maps were (the largest difference between two races' distances from home).
std::string QuickTable(const SweepData& d) {
    if (d.Quick.empty()) return {};
    std::string h = "<h2>Generated maps</h2>\n<p>Quick-battle maps from seeds " + std::to_string(d.Options.FirstSeed) +
                    " on (one map per seed, 1 to 3 enemy races by the seed), against Normal. Fairness: for every race, the "
                    "distance from its home to its nearest and second nearest neutral planet and to the nearest enemy "
                    "home; the figure is the largest difference of one of these between two races (world units).</p>\n"
                    "<table><tr><th class=\"l\">size</th><th>maps</th><th>greedy won</th><th>median win s</th>"
                    "<th>idle lost</th><th>mean fairness</th><th>worst fairness</th></tr>\n";
    for (const SweepQuick& q : d.Quick) {
        // Generated maps are filed under q.Key in the place of a level number, which lets the
        // ordinary Cell lookup serve here.
        const SweepCell* g = d.Cell(q.Key, "greedy");
        const SweepCell* i = d.Cell(q.Key, "idle");
        h += "<tr><td class=\"l\">" + Esc(q.Size) + "</td><td>" + std::to_string(q.Maps) + "</td><td>" +
             (g ? Pct(g->Won, g->Runs) : std::string()) + "</td><td>" + (g ? Num(g->MedianWin) : std::string()) +
             "</td><td>" + (i ? Pct(i->Lost, i->Runs) : std::string()) + "</td><td>" + Num(q.MeanFairness, "%.3f") +
             "</td><td>" + Num(q.MaxFairness, "%.3f") + "</td></tr>\n";
    }
    return h + "</table>\n";
}

} // namespace

std::string BalanceReport::Html(const SweepData& d, const Names& names, const std::string& command) {
    std::string h;
    h += "<!DOCTYPE html>\n<html lang=\"en\"><head><meta charset=\"utf-8\"><title>Quarvel balance report</title>\n";
    h += "<style>body{font-family:sans-serif;margin:24px;max-width:1180px;color:#222}"
         "table{border-collapse:collapse;font-size:12px;margin:8px 0}td,th{border:1px solid #ccc;padding:3px 6px;"
         "text-align:right}th{background:#f2f2f2}td.l,th.l{text-align:left}.miss{color:#b00}.ok{color:#070}"
         "svg{margin:4px}.grid{display:flex;flex-wrap:wrap}h2{margin-top:28px}code{background:#f4f4f4;padding:1px 4px}"
         "</style></head><body>\n";
    h += "<h1>Quarvel balance report</h1>\n";
    // The last seed is first + count - 1, so 20 seeds from 1 read as 1 to 20. The clamp keeps a
    // count of 0 from naming a seed before the first.
    h += "<p>Every ordinary level played headless, " + std::to_string(d.Options.Seeds) + " seeds (" +
         std::to_string(d.Options.FirstSeed) + "&ndash;" +
         std::to_string(d.Options.FirstSeed + static_cast<uint64_t>(std::max(0, d.Options.Seeds - 1))) +
         ") per level and strategy, at most " + Num(d.Options.MaxSeconds) +
         " game seconds per run, each run in its own process. Strategies for the player's side: "
         "<b>idle</b> launches nothing; <b>opponent</b> plays by the computer opponent's rules; "
         "<b>greedy</b> sends full crews from its fullest planet to the weakest planet it can take, aimed with "
         "the ship's flight prediction, keeps enough beings at home against a neighbour and a planet that can breed "
         "long half full, counts its crews in flight, moves the spare beings of a full planet with nothing to take "
         "to one nearer the front, and joins several planets' ships against a planet too strong for one.</p>\n";
    h += "<p>Regenerate with <code>" + Esc(command) + "</code>. This sweep: " + std::to_string(d.Runs.size()) +
         " runs in " + Num(d.WallSeconds) + " s of wall time.</p>\n";

    // These thresholds are fixed text. The verdicts arrive ready in d.Misses and are only listed
    // below, so a changed target has to be edited here as well as where the misses are found.
    h += "<h2>Targets</h2>\n<p>Greedy wins every level in at least 90% of seeds, its median time to win rising level by "
         "level; idle loses every level after the first two in at least 90% of seeds, within 6 minutes on the last "
         "five; opponent against opponent ends (won or lost) in at least 60% of seeds. Against the other "
         "difficulties, where swept: greedy wins at least 95% against Easy and 25-60% against Hard; idle loses "
         "within 4 minutes against Hard in at least 90% of seeds after the first two levels; opponent against "
         "Hard ends in at least 80% of seeds. Every section below but the next is against Normal.</p>\n";
    if (d.Misses.empty()) {
        h += "<p class=\"ok\"><b>Every level meets every target.</b></p>\n";
    } else {
        h += "<table><tr><th class=\"l\">level</th><th class=\"l\">strategy</th><th class=\"l\">against</th>"
             "<th class=\"l\">misses</th></tr>\n";
        for (const SweepMiss& m : d.Misses)
            h += "<tr><td class=\"l\">" + std::to_string(m.Level) + "</td><td class=\"l\">" + Esc(m.Player) +
                 "</td><td class=\"l\">" + Esc(m.Opponent) + "</td><td class=\"l miss\">" + Esc(m.What) + "</td></tr>\n";
        h += "</table>\n";
    }

    h += DifficultyTable(d, names);
    h += QuickTable(d);

    h += "<h2>Results</h2>\n<div class=\"grid\">\n";
    for (const std::string& p : d.Players) h += ResultChart(d, p);
    h += TimeChart(d);
    h += "</div>\n";

    h += "<h2>Numbers</h2>\n<table><tr><th class=\"l\">level</th><th class=\"l\">title</th>";
    for (const std::string& p : d.Players)
        h += "<th>" + Esc(p) + " won</th><th>lost</th><th>timeout</th><th>median win s</th><th>median loss s</th>";
    h += "</tr>\n";
    for (int level : d.Levels) {
        h += "<tr><td class=\"l\">" + std::to_string(level) + "</td><td class=\"l\">" +
             Esc(names.Level ? names.Level(level) : std::string()) + "</td>";
        for (const std::string& p : d.Players) {
            const SweepCell* c = d.Cell(level, p);
            if (!c) {
                // One empty cell for each of the five columns a strategy has in the heading; a
                // column added there must be added here and in the filled row too.
                h += "<td></td><td></td><td></td><td></td><td></td>";
                continue;
            }
            h += "<td>" + Pct(c->Won, c->Runs) + "</td><td>" + Pct(c->Lost, c->Runs) + "</td><td>" +
                 Pct(c->Timeout, c->Runs) + "</td><td>" + Num(c->MedianWin) + "</td><td>" + Num(c->MedianLoss) + "</td>";
        }
        h += "</tr>\n";
    }
    h += "</table>\n";

    h += "<h2>Launches per minute</h2>\n<div class=\"grid\">\n";
    for (const std::string& p : d.Players) h += LaunchChart(d, p);
    h += "</div>\n<table><tr><th class=\"l\">level</th>";
    for (const std::string& p : d.Players) h += "<th class=\"l\">" + Esc(p) + " (player, enemies in level order)</th>";
    h += "</tr>\n";
    for (int level : d.Levels) {
        h += "<tr><td class=\"l\">" + std::to_string(level) + "</td>";
        for (const std::string& p : d.Players) {
            std::string cell;
            // Entries are joined with a slash, for instance A 1.50 / B 0.75. Without a Race
            // callback the id stands in for the name.
            if (const SweepCell* c = d.Cell(level, p))
                for (auto& [id, v] : c->LaunchesPerMinute)
                    cell += (cell.empty() ? "" : " / ") + Esc(names.Race ? names.Race(id) : std::to_string(id)) + " " +
                            Num(v, "%.2f");
            h += "<td class=\"l\">" + cell + "</td>";
        }
        h += "</tr>\n";
    }
    h += "</table>\n";

    // A PlotSeed of 0 counts as not chosen and falls back to the first seed of the sweep.
    const uint64_t seed = d.Options.PlotSeed ? d.Options.PlotSeed : d.Options.FirstSeed;
    h += "<h2>Beings and planets over time (seed " + std::to_string(seed) + ")</h2>\n";
    for (int level : d.Levels) {
        h += "<h3>" + std::to_string(level) + " " + Esc(names.Level ? names.Level(level) : std::string()) + "</h3>\n";
        h += "<div class=\"grid\">\n";
        for (const std::string& p : d.Players) {
            // A strategy with no game for this seed, for instance when the plotted seed lies
            // outside the sweep, is left out, while the level's heading stays.
            const SimResult* r = d.Run(level, p, seed);
            if (!r) continue;
            h += "<div>" + TimelineCharts(*r, names, p + " " + r->Result + " " + Num(r->GameSeconds) + " s") + "</div>\n";
        }
        h += "</div>\n";
    }
    h += "</body></html>\n";
    return h;
}

} // namespace GameLogic
