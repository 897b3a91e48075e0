// The sweep's figures and target checks from known runs, and the run lines it reads.
#include "GameLogic/sim/BalanceReport.h"
#include "GameLogic/sim/SimSweep.h"

#include <gtest/gtest.h>

using namespace GameLogic;

namespace {

SimResult RunOf(const std::string& player, uint64_t seed, const std::string& result, double seconds) {
    SimResult r;
    r.Player = player;
    r.Seed = seed;
    r.Result = result;
    r.GameSeconds = seconds;
    r.LaunchesPerRace = {{1, static_cast<int>(seconds / 60.0 * 2)}, {2, 3}};
    return r;
}

// Ten seeds per cell: `wins` won (at `winAt` s), the rest as `other` at `otherAt` s.
void AddCell(SweepData& d, int level, const std::string& player, int wins, double winAt, const std::string& other,
             double otherAt) {
    for (int k = 0; k < 10; ++k) {
        d.Runs.push_back(k < wins ? RunOf(player, k + 1, "won", winAt + k) : RunOf(player, k + 1, other, otherAt));
        d.RunLevels.push_back(level);
    }
}

bool Misses(const SweepData& d, int level, const std::string& player, const std::string& part) {
    for (const SweepMiss& m : d.Misses)
        if (m.Level == level && m.Player == player && m.What.find(part) != std::string::npos) return true;
    return false;
}

} // namespace

TEST(SimSweep, FiguresAndTargets) {
    SweepData d;
    d.OrdinaryLevels = {1, 2, 3, 4, 5, 6, 7};
    d.Levels = d.OrdinaryLevels;
    d.Players = {"idle", "opponent", "greedy"};
    d.Options.MaxSeconds = 600;
    for (int level : d.Levels) {
        // Greedy: 9 of 10 everywhere, slower level by level, except level 5 (8 of 10)
        // and level 6 (faster than level 5).
        const double winAt = level == 6 ? 100 : 100.0 + 20 * level;
        AddCell(d, level, "greedy", level == 5 ? 8 : 9, winAt, "timeout", 600);
        // Idle: the first two levels are free; level 3 survives; levels 3-7 are the last
        // five, where level 4 loses too late.
        const bool survives = level == 3;
        AddCell(d, level, "idle", 0, 0, survives ? "timeout" : "lost", level == 4 ? 400 : 300);
        // Opponent: level 7 ends in only half the seeds.
        AddCell(d, level, "opponent", level == 7 ? 5 : 6, 300, "timeout", 600);
    }
    SimSweep::Summarise(d);

    const SweepCell* g2 = d.Cell(2, "greedy");
    ASSERT_NE(g2, nullptr);
    EXPECT_EQ(g2->Runs, 10);
    EXPECT_EQ(g2->Won, 9);
    EXPECT_EQ(g2->Timeout, 1);
    EXPECT_DOUBLE_EQ(g2->MedianWin, 144.0); // 140..148
    ASSERT_EQ(g2->LaunchesPerMinute.size(), 2u);
    EXPECT_EQ(g2->LaunchesPerMinute[1].first, 2);

    EXPECT_TRUE(Misses(d, 5, "greedy", "wins 80%"));
    EXPECT_TRUE(Misses(d, 6, "greedy", "below the previous level"));
    EXPECT_FALSE(Misses(d, 7, "greedy", "below")); // compared with level 6 only
    EXPECT_FALSE(Misses(d, 1, "idle", "loses"));
    EXPECT_FALSE(Misses(d, 2, "idle", "loses"));
    EXPECT_TRUE(Misses(d, 3, "idle", "loses 0%"));
    EXPECT_TRUE(Misses(d, 4, "idle", "within 6 minutes"));
    EXPECT_FALSE(Misses(d, 5, "idle", "within 6 minutes"));
    EXPECT_TRUE(Misses(d, 7, "opponent", "ends in 50%"));
    EXPECT_FALSE(Misses(d, 6, "opponent", "ends"));
    EXPECT_EQ(d.Misses.size(), 6u);
    EXPECT_NE(SimSweep::ToJson(d).find("\"misses\""), std::string::npos);

    // The report draws a chart per strategy and names every miss, with no script.
    const std::string html = BalanceReport::Html(d, {}, "quarvel sim --sweep");
    EXPECT_NE(html.find("<svg"), std::string::npos);
    EXPECT_NE(html.find("ends in 50%"), std::string::npos);
    EXPECT_EQ(html.find("<script"), std::string::npos);
}

TEST(SimSweep, ReadsRunLinesAndIgnoresOthers) {
    SimResult r = RunOf("greedy", 4, "won", 123.5);
    r.PlanetsPerRace = {{1, 5}, {2, 0}, {0, 1}};
    r.Timeline = {{0.0, {{10, 1}, {8, 1}}}, {5.0, {{12, 2}, {7, 1}}}};
    SimResult back;
    ASSERT_TRUE(SimSweep::ParseRunLine(FormatSimJson(r), back));
    EXPECT_EQ(back.Player, "greedy");
    EXPECT_EQ(back.Seed, 4u);
    EXPECT_EQ(back.Result, "won");
    EXPECT_DOUBLE_EQ(back.GameSeconds, 123.5);
    EXPECT_EQ(back.LaunchesPerRace, r.LaunchesPerRace);
    EXPECT_EQ(back.PlanetsPerRace, r.PlanetsPerRace);
    ASSERT_EQ(back.Timeline.size(), 2u);
    EXPECT_EQ(back.Timeline[1].BeingsPlanets, r.Timeline[1].BeingsPlanets);

    for (const char* line : {"[info] AI:发射飞船", "{\"summary\":{}}", "{\"seed\":1,", ""})
        EXPECT_FALSE(SimSweep::ParseRunLine(line, back)) << line;
}
