// What the computer opponents cost the frame, by difficulty, on the busiest level
// (1020: three computer races, the most beings), played headless as `quarvel sim`
// plays it with the greedy player on the player's side:
//   BM_OpponentCost/<difficulty>  opponents' wall time per frame: mean, p99 and max (us)
// Needs the content package: QUARVEL_CONTENT, else build-rel/package next to this tree.
#include "GameLogic/battle/Level.h"
#include "GameLogic/battle/ai/OpponentDifficulty.h"
#include "GameLogic/sim/SimRunner.h"

#include "bench/HeadlessGame.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <vector>

namespace {

constexpr int kBusiestLevel = 1020;
constexpr double kSeconds = 240.0;

bool Started() { return Bench::HeadlessGameStarted(); }

void BM_OpponentCost(benchmark::State& state) {
    if (!Started()) {
        state.SkipWithError("no content package (set QUARVEL_CONTENT)");
        return;
    }
    const auto difficulty = static_cast<GameLogic::OpponentDifficulty>(state.range(0));
    state.SetLabel(GameLogic::Difficulty::Name(difficulty));
    std::vector<double> frames;
    double game = 0.0;
    for (auto _ : state) {
        GameLogic::SimRunner runner;
        runner.SetOpponent(difficulty);
        runner.SetFrameProbe([&](double) {
            if (const GameLogic::Level* level = GameLogic::Level::Current())
                frames.push_back(level->OpponentSeconds() * 1e6);
        });
        game += runner.Run(kBusiestLevel, 11, kSeconds, {}, "greedy").GameSeconds;
    }
    if (frames.empty()) return;
    std::sort(frames.begin(), frames.end());
    double sum = 0.0;
    for (double f : frames) sum += f;
    state.counters["opponents_us_mean"] = sum / static_cast<double>(frames.size());
    state.counters["opponents_us_p99"] = frames[frames.size() * 99 / 100];
    state.counters["opponents_us_max"] = frames.back();
    state.counters["frames"] = static_cast<double>(frames.size());
    state.counters["game_s"] = game;
}
BENCHMARK(BM_OpponentCost)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

int main(int argc, char** argv) { return Bench::RunBenchmarks(argc, argv); }
