// One frame of the whole game at a fixed number of beings: the battle's rules, its
// views (prefab instances, sprites, transforms, tweens), the beings' contact system
// and the physics world, as `quarvel sim` steps them, headless (nothing is drawn).
//   BM_FullFrame/N  level 1020's planets, each filled by its owner (or, when nobody
//                   holds it, by the races in turn) to N / planets beings; capacity
//                   set to that, no opponents, so no launches and no breeding; where
//                   rings of planets of different races cross, beings fight, so the
//                   count falls by about 2% while timed (more than 5% is an error).
// Counters: beings at the start and end of the timed frames, the beings' overlapping
// pairs at the end and new overlaps per frame, peak resident memory
// of the process (VmHWM, MB; run one size per process for a clean figure) and the
// resident memory before the battle was built (engine, content, tables).
// Needs the content package: QUARVEL_CONTENT, else build-rel/package next to this tree.
#include "Engine/anim/TweenManager.h"
#include "Engine/app/Application.h"
#include "Engine/app/Random.h"
#include "Engine/physics/PhysicsWorld.h"
#include "Engine/scene/GameObject.h"
#include "Engine/scene/Object.h"
#include "Engine/scene/SceneManager.h"
#include "Framework/core/Random.h"
#include "Framework/timer/TimerService.h"
#include "GameLogic/battle/HeadlessLevelTeardown.h"
#include "GameLogic/battle/Level.h"
#include "GameLogic/battle/Planet.h"
#include "GameLogic/battle/Race.h"
#include "GameLogic/sim/SimCommand.h"
#include "GameLogic/view/EntityManager.h"

#include "bench/HeadlessGame.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kLevel = 1020; // the most planets of the shipped levels (15)
constexpr int kWarmFrames = 120;
constexpr int kTimedFrames = 300; // five game seconds, the same count at every size

double RssMb(const char* key) { // "VmHWM:" or "VmRSS:"
    FILE* status = std::fopen("/proc/self/status", "r");
    if (!status) return 0.0;
    char line[256];
    double kb = 0.0;
    std::string fmt = std::string(key) + " %lf";
    while (std::fgets(line, sizeof line, status))
        if (std::sscanf(line, fmt.c_str(), &kb) == 1) break;
    std::fclose(status);
    return kb / 1024.0;
}

double g_StartRss = 0.0;

bool Started() {
    return Bench::HeadlessGameStarted([] { g_StartRss = RssMb("VmRSS:"); });
}

void BM_FullFrame(benchmark::State& state) {
    using namespace GameLogic;
    if (!Started()) {
        state.SkipWithError("no content package (set QUARVEL_CONTENT)");
        return;
    }
    const int wanted = static_cast<int>(state.range(0));
    Engine::Application& app = Engine::Application::Instance();
    Engine::Object::RestartIds();
    Engine::Random::Seed(7);
    Framework::Random::Seed(7);
    Framework::TimerService::Instance().RemoveAllTimer();
    Engine::TweenManager::Instance().KillAll();
    if (!Engine::SceneManager::Instance().LoadScene("GamePlay")) {
        state.SkipWithError("the scene GamePlay cannot be loaded");
        return;
    }
    EntityManager::Instance().SetEntityRoot(Engine::GameObject::Create("GameEntityRoot"));
    auto level = std::make_unique<Level>(kLevel);
    Level::SetCurrent(level.get());
    bool built = false;
    level->OnLevelBuild([&built] { built = true; });
    for (int i = 0; !built && i < 600; ++i) app.Step();
    if (!built) {
        state.SkipWithError("the level build did not finish");
        return;
    }
    const int tick = app.AddCallback(Engine::Phase::Frame, [&] { level->UpdateLevel(); });

    std::vector<Race*> races;
    for (auto& [id, race] : level->RaceSet()) races.push_back(race.get());
    const auto& planets = level->PlanetSet().Entries();
    const int n = static_cast<int>(planets.size());
    for (int k = 0; k < n; ++k) {
        Planet* p = planets[k].second.get();
        const int per = wanted / n + (k < wanted % n ? 1 : 0);
        Race* r = p->Owner() ? p->Owner() : races[static_cast<size_t>(k) % races.size()];
        p->Data.MaxCapacity = per;
        for (int guard = 0; p->GetOwnerBeingNum() < per && guard < 4 * per; ++guard) p->AddInitBeing(r);
    }
    for (int i = 0; i < kWarmFrames; ++i) app.Step();
    const double startBeings = static_cast<double>(level->BeingSet().Size());
    double begins = 0.0;
    auto& contacts = Engine::PhysicsWorld::Instance().Beings();
    for (auto _ : state) {
        app.Step();
        begins += static_cast<double>(contacts.BeginEvents().size());
    }
    // How crowded the rings are: overlapping pairs now, new overlaps per frame.
    state.counters["contact_pairs"] = static_cast<double>(contacts.CurrentPairs().size());
    state.counters["contact_begins_per_frame"] = begins / static_cast<double>(state.iterations());
    state.counters["beings_start"] = startBeings;
    state.counters["beings_end"] = static_cast<double>(level->BeingSet().Size());
    state.counters["peak_rss_mb"] = RssMb("VmHWM:");
    state.counters["engine_rss_mb"] = g_StartRss;
    // Where neighbouring rings cross, races meet and fight: a few beings die (about 2%
    // over the timed frames). More than that and the figure is not the named size.
    const double drift = static_cast<double>(level->BeingSet().Size()) - startBeings;
    if (drift > 0.05 * startBeings || drift < -0.05 * startBeings)
        state.SkipWithError(("the being count changed while timed: " + std::to_string(startBeings) + " -> " +
                             std::to_string(level->BeingSet().Size()))
                                .c_str());

    app.RemoveCallback(tick);
    TearDownHeadlessLevel(level);
}
BENCHMARK(BM_FullFrame)
    ->Arg(500)
    ->Arg(1000)
    ->Arg(5000)
    ->Arg(10000)
    ->Arg(20000)
    ->Iterations(kTimedFrames)
    ->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) { return Bench::RunBenchmarks(argc, argv); }
