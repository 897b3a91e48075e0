// What the computer opponents cost the frame, by difficulty, on the busiest level
// (1020: three computer races, the most beings), played headless as `quarvel sim`
// plays it with the greedy player on the player's side:
//   BM_OpponentCost/<difficulty>  opponents' wall time per frame: mean, p99 and max (us)
// The machine is shared: a frame in which the process was switched out (a context
// switch forced by the scheduler, counted by getrusage) measures the scheduler, not the opponents, so the max
// and p99 leave those frames out; opponents_us_max_raw and preempted_frames say how
// many and what they read.
// Needs the content package: QUARVEL_CONTENT, else build-rel/package next to this tree.
#include "GameLogic/battle/Level.h"
#include "GameLogic/battle/ai/OpponentDifficulty.h"
#include "GameLogic/sim/SimRunner.h"

#include "bench/HeadlessGame.h"

#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <vector>

namespace {

constexpr int kBusiestLevel = 1020;
constexpr double kSeconds = 240.0;

bool Started() { return Bench::HeadlessGameStarted(); }

long Switches() {
    rusage u{};
    getrusage(RUSAGE_THREAD, &u);
    return u.ru_nivcsw; // involuntary: a write that blocks is part of the frame
}

void BM_OpponentCost(benchmark::State& state) {
    if (!Started()) {
        state.SkipWithError("no content package (set QUARVEL_CONTENT)");
        return;
    }
    const auto difficulty = static_cast<GameLogic::OpponentDifficulty>(state.range(0));
    state.SetLabel(GameLogic::Difficulty::Name(difficulty));
    std::vector<double> frames;
    double game = 0.0, rawMax = 0.0;
    long preempted = 0;
    for (auto _ : state) {
        GameLogic::SimRunner runner;
        runner.SetOpponent(difficulty);
        long switches = Switches();
        runner.SetFrameProbe([&](double) {
            const long now = Switches();
            const bool switched = now != switches;
            switches = now;
            if (const GameLogic::Level* level = GameLogic::Level::Current()) {
                const double us = level->OpponentSeconds() * 1e6;
                rawMax = std::max(rawMax, us);
                if (switched) ++preempted;
                else frames.push_back(us);
            }
        });
        game += runner.Run(kBusiestLevel, 11, kSeconds, {}, "greedy").GameSeconds;
    }
    if (frames.empty()) return;
    std::sort(frames.begin(), frames.end());
    double sum = 0.0;
    for (double f : frames) sum += f;
    state.counters["opponents_us_mean"] = sum / static_cast<double>(frames.size());
    state.counters["opponents_us_p99"] = frames[frames.size() * 99 / 100];
    state.counters["opponents_us_p999"] = frames[frames.size() * 999 / 1000];
    state.counters["opponents_us_max"] = frames.back();
    state.counters["opponents_us_max_raw"] = rawMax;
    state.counters["preempted_frames"] = static_cast<double>(preempted);
    state.counters["frames"] = static_cast<double>(frames.size());
    state.counters["game_s"] = game;
}
BENCHMARK(BM_OpponentCost)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

int main(int argc, char** argv) { return Bench::RunBenchmarks(argc, argv); }
