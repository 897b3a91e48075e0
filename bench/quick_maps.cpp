// Quick-battle maps from a seed, with the shipped planet kinds:
//   BM_QuickMap/<size>/<enemies>  wall time of one Generate (placement and the
//                                 reachability flights), microseconds per map
// Needs the content package: QUARVEL_CONTENT, else build-rel/package next to this tree.
#include "GameLogic/battle/quick/QuickMapGenerator.h"

#include "bench/HeadlessGame.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <iostream>

namespace {

bool Started() { return Bench::HeadlessGameStarted(); }

void BM_QuickMap(benchmark::State& state) {
    if (!Started()) {
        state.SkipWithError("no content package (set QUARVEL_CONTENT)");
        return;
    }
    const auto size = static_cast<GameLogic::QuickSize>(state.range(0));
    const int enemies = static_cast<int>(state.range(1));
    uint64_t seed = 1;
    size_t planets = 0;
    for (auto _ : state) {
        GameLogic::QuickMap map;
        if (!GameLogic::QuickMapGenerator::Generate(seed++, size, enemies, map))
            state.SkipWithError("a seed gave no map");
        planets += map.Planets.size();
        benchmark::DoNotOptimize(map);
    }
    state.counters["planets"] = static_cast<double>(planets) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_QuickMap)->ArgsProduct({{0, 1, 2}, {1, 3}})->Unit(benchmark::kMicrosecond)->Iterations(1000);

} // namespace

int main(int argc, char** argv) { return Bench::RunBenchmarks(argc, argv); }
