// The headless battle as `quarvel sim` plays it (real rules, views, physics and
// contacts, every side by the computer opponent):
//   BM_SimLateLevel     game seconds per wall second over the first 120 s of a late level
//   BM_CrowdedBattleFrame  wall time of one frame once that battle is crowded (60-120 s)
// Needs the content package: QUARVEL_CONTENT, else build-rel/package next to this tree.
#include "GameLogic/sim/SimRunner.h"

#include "bench/HeadlessGame.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <iostream>
#include <vector>

namespace {

constexpr int kLateLevel = 1020;

bool Started() { return Bench::HeadlessGameStarted(); }

void BM_SimLateLevel(benchmark::State& state) {
    if (!Started()) {
        state.SkipWithError("no content package (set QUARVEL_CONTENT)");
        return;
    }
    double game = 0.0, wall = 0.0;
    int peak = 0;
    uint64_t seed = 7;
    for (auto _ : state) {
        GameLogic::SimRunner runner;
        const auto t0 = std::chrono::steady_clock::now();
        GameLogic::SimResult r = runner.Run(kLateLevel, seed++, 120.0);
        wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        game += r.GameSeconds;
        peak = std::max(peak, r.PeakBeings);
    }
    state.counters["game_s_per_wall_s"] = game / wall;
    state.counters["peak_beings"] = peak;
}
BENCHMARK(BM_SimLateLevel)->Unit(benchmark::kMillisecond)->Iterations(2);

void BM_CrowdedBattleFrame(benchmark::State& state) {
    if (!Started()) {
        state.SkipWithError("no content package (set QUARVEL_CONTENT)");
        return;
    }
    std::vector<double> frames;
    for (auto _ : state) {
        GameLogic::SimRunner runner;
        auto last = std::chrono::steady_clock::now();
        runner.SetFrameProbe([&](double gameSeconds) {
            const auto now = std::chrono::steady_clock::now();
            if (gameSeconds >= 60.0) frames.push_back(std::chrono::duration<double, std::micro>(now - last).count());
            last = now;
        });
        runner.Run(kLateLevel, 11, 120.0);
    }
    std::sort(frames.begin(), frames.end());
    if (frames.empty()) return;
    double sum = 0.0;
    for (double f : frames) sum += f;
    state.counters["frame_us_mean"] = sum / frames.size();
    state.counters["frame_us_p50"] = frames[frames.size() / 2];
    state.counters["frame_us_p99"] = frames[frames.size() * 99 / 100];
}
BENCHMARK(BM_CrowdedBattleFrame)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

int main(int argc, char** argv) { return Bench::RunBenchmarks(argc, argv); }
