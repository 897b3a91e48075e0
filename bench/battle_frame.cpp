// One frame of a large battle: timers, Level::UpdateLevel (races, beings' per-frame
// notifications, computer opponents) and the routing of being contacts through the
// event bus. 40 planets, four races, 5,000 beings, ships in flight, the opponents'
// ships landing on an enemy planet three seconds after launch (as their views would
// report it).
// Reports microseconds per frame and heap allocations per frame once the battle is
// warm; the goal is none.
#include "Engine/app/Random.h"
#include "Framework/core/Random.h"
#include "Framework/event/EventBus.h"
#include "Framework/timer/TimerService.h"
#include "GameLogic/app/events/IActorLogic_Event.h"
#include "GameLogic/battle/Being.h"
#include "GameLogic/battle/Level.h"
#include "GameLogic/battle/Planet.h"
#include "GameLogic/battle/Race.h"
#include "GameLogic/battle/Ship.h"
#include "GameLogic/sim/BattleRuleTypes.h"
#include "GameProto/AllTables.h"
#include "GameProto/ConfigSystem.h"
#include "GameProto/ConfigWriter.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdlib>
#include <cstdio>
#include <new>
#include <string>
#include <vector>

namespace {
std::atomic<long> g_Allocs{0};
}

// gcc 12 pairs the inlined malloc with the sized delete below and warns; they match.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t n) {
    ++g_Allocs;
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop

using namespace GameLogic;
using GameConfig::ConfigWriter;

namespace {

constexpr int kPlanets = 40;
constexpr int kPerPlanet = 125; // 5,000 beings
constexpr int kContactsPerFrame = 400;

template <class Table, class Fn>
void Set(void (GameConfig::Tables::*setter)(std::unique_ptr<Table>), int rows, Fn&& row) {
    ConfigWriter w;
    w.WriteSize(rows);
    for (int i = 0; i < rows; ++i) row(w, i);
    GameConfig::ConfigBuffer buf(w.Take());
    (GameConfig::ConfigSystem::Instance().Tables().*setter)(std::make_unique<Table>(buf));
}

void InstallTables() {
    using namespace GameConfig;
    const char* scripts[] = {"HumanRace", "HumanRace", "QuantumRace", "StoneRace"};
    Set<Common::TbPlanet>(&Tables::SetTbPlanet, 1, [](ConfigWriter& w, int) {
        w.WriteInt(1);
        w.WriteString("P");
        w.WriteString("");
        w.WriteString("PlanetEntity");
        w.WriteString("planet");
        w.WriteFloat(1.f);
        w.WriteFloat(2.f);
        w.WriteInt(kPerPlanet);
        w.WriteFloat(16.f);
        w.WriteFloat(0.f);
        w.WriteFloat(0.f);
        w.WriteInt(-1);
        w.WriteFloat(0.f);
    });
    Set<Common::TbRace>(&Tables::SetTbRace, 4, [&](ConfigWriter& w, int i) {
        w.WriteInt(i + 1);
        w.WriteString("R");
        w.WriteString("");
        w.WriteInt(1);
        w.WriteFloat(2.f);
        w.WriteInt(1);
        w.WriteString("#fff");
        w.WriteInt(10);
        w.WriteInt(0);
        w.WriteInt(1);
        w.WriteString("p");
        w.WriteString(scripts[i]);
    });
    Set<Common::TbBeing>(&Tables::SetTbBeing, 1, [](ConfigWriter& w, int) {
        w.WriteInt(10);
        w.WriteString("B");
        w.WriteString("");
        w.WriteString("BeingEntity");
        w.WriteString("being");
        w.WriteFloat(0.2f);
        w.WriteInt(3);
        w.WriteFloat(30.f);
        w.WriteFloat(1.f);
    });
    Set<Common::TbShip>(&Tables::SetTbShip, 1, [](ConfigWriter& w, int) {
        w.WriteInt(1);
        w.WriteString("S");
        w.WriteString("");
        w.WriteString("ShipEntity");
        w.WriteString("ship");
        w.WriteFloat(5.f);
        w.WriteFloat(0.5f);
    });
    Set<Common::TbMap>(&Tables::SetTbMap, 1, [](ConfigWriter& w, int) {
        w.WriteInt(1);
        w.WriteString("M");
        w.WriteString("");
        w.WriteSize(kPlanets);
        for (int k = 0; k < kPlanets; ++k) {
            w.WriteFloat(std::cos(k * 0.157f) * 60.f);
            w.WriteFloat(std::sin(k * 0.157f) * 60.f);
            w.WriteInt(1);
        }
        w.WriteInt(0);
    });
    Set<Common::TbLevel>(&Tables::SetTbLevel, 1, [](ConfigWriter& w, int) {
        w.WriteInt(100);
        w.WriteString("L");
        w.WriteString("bench");
        w.WriteInt(1);
        w.WriteInt(1);
        w.WriteFloat(80.f);
        w.WriteFloat(80.f);
        w.WriteInt(1);
        w.WriteInt(0);
        w.WriteInt(0);
        w.WriteSize(3);
        for (int r = 2; r <= 4; ++r) {
            w.WriteInt(r);
            w.WriteInt(1);
        }
        w.WriteInt(1);
        w.WriteString("");
    });
    ConfigWriter g;
    g.WriteSize(1);
    g.WriteInt(1);
    g.WriteFloat(0.f);
    GameConfig::ConfigBuffer gb(g.Take());
    GameConfig::ConfigSystem::Instance().Tables().SetTbGlobalConst(std::make_unique<Const::TbGlobalConst>(gb));
}

// Peak resident memory of this process so far (VmHWM), MB; 0 where /proc is missing.
double PeakRssMb() {
    FILE* status = std::fopen("/proc/self/status", "r");
    if (!status) return 0.0;
    char line[256];
    double kb = 0.0;
    while (std::fgets(line, sizeof line, status))
        if (std::sscanf(line, "VmHWM: %lf", &kb) == 1) break;
    std::fclose(status);
    return kb / 1024.0;
}

void BM_BattleFrame(benchmark::State& state) {
    InstallBattleRuleTypes();
    InstallTables();
    Engine::Random::Seed(11);
    Framework::Random::Seed(11);
    Framework::TimerService::Instance().RemoveAllTimer();
    auto level = std::make_unique<Level>(100);
    Level::SetCurrent(level.get());
    level->OnLevelBuild();
    // Fill every planet to capacity, the races taking the planets in turn.
    std::vector<Race*> races;
    for (auto& [id, race] : level->RaceSet()) races.push_back(race.get());
    const auto& planets = level->PlanetSet().Entries();
    for (size_t k = 0; k < planets.size(); ++k) {
        Planet* p = planets[k].second.get();
        Race* r = races[k % races.size()];
        while (p->GetOwnerBeingNum() < kPerPlanet) p->AddInitBeing(r);
    }
    // Ships in flight: four launches per race that never touch a planet.
    std::vector<int32_t> drifting;
    for (size_t k = 0; k < 16; ++k) {
        Planet* p = planets[k].second.get();
        p->SpawnShipAndRotation({1.f, 0.f});
        p->SetCrewNumForCurShip(5);
        Ship* ship = p->CurrentShip();
        p->LaunchShip();
        if (ship && ship->IsAlive()) drifting.push_back(ship->Data().UID);
    }
    level->SetAI();
    // Contacts: neighbours on the same planet (a full planet: breeding refused) and,
    // on two contested planets, enemies (HP 3 keeps them alive for a while).
    struct Pair {
        int a, b;
    };
    std::vector<Pair> pairs;
    for (size_t k = 0; k < planets.size(); ++k) {
        Planet* p = planets[k].second.get();
        const auto* list = p->BeingsOf(p->Owner());
        for (size_t i = 0; list && i + 1 < list->size() && pairs.size() < kContactsPerFrame * 4; i += 2)
            pairs.push_back({(*list)[i]->Data.UID, (*list)[i + 1]->Data.UID});
    }
    auto& bus = Framework::EventBus::Instance();
    auto& timers = Framework::TimerService::Instance();
    const float dt = 1.f / 60.f;
    // The opponents' ships land on a planet three seconds after their launch (there
    // are no views to fly them): without landings their crews would leave the planets
    // for good and the population would grow without end.
    // Each lands on the nearest planet another race holds, as the opponents aim.
    struct Flight {
        int32_t uid;
        int32_t target;
        size_t landAt;
    };
    std::vector<Flight> flights; // sorted by uid
    flights.reserve(1024);
    auto land = [&](size_t f) {
        for (const auto& [uid, ship] : level->ShipSet().Entries()) {
            if (ship->Data().State != ShipState::Fly) continue;
            if (std::find(drifting.begin(), drifting.end(), uid) != drifting.end()) continue;
            auto it = std::lower_bound(flights.begin(), flights.end(), uid,
                                       [](const Flight& fl, int32_t u) { return fl.uid < u; });
            if (it != flights.end() && it->uid == uid) continue;
            Planet* target = level->GetNearestEnemyPlanetPos(ship->GetRace(), ship->Data().PlanetPosition);
            flights.insert(it, Flight{uid, target ? target->Data.UID : planets.front().first, f + 180});
        }
        for (size_t i = 0; i < flights.size();) {
            if (flights[i].landAt > f) {
                ++i;
                continue;
            }
            bus.Send(IActorLogic_Event::ShipIsLand, flights[i].uid, flights[i].target);
            flights.erase(flights.begin() + static_cast<std::ptrdiff_t>(i));
        }
    };
    auto frame = [&](size_t f) {
        timers.Update(dt, dt);
        level->UpdateLevel(dt);
        land(f);
        for (int c = 0; c < kContactsPerFrame; ++c) {
            const Pair& pr = pairs[(f * kContactsPerFrame + c) % pairs.size()];
            bus.Send(IActorLogic_Event::BeingIsCollide, pr.a, pr.b);
            bus.Send(IActorLogic_Event::BeingIsCollide, pr.b, pr.a);
        }
    };
    size_t f = 0;
    for (int warm = 0; warm < 600; ++warm) frame(f++); // ten seconds: pools, timers and lists grow
    const long before = g_Allocs.load();
    long frames = 0;
    for (auto _ : state) {
        frame(f++);
        ++frames;
    }
    state.counters["beings"] = static_cast<double>(level->BeingSet().Size());
    state.counters["ships"] = static_cast<double>(level->ShipSet().Size());
    state.counters["allocs_per_frame"] = static_cast<double>(g_Allocs.load() - before) / static_cast<double>(frames);
    // The whole battle at its largest (and everything the process loaded before it).
    state.counters["peak_rss_mb"] = PeakRssMb();
    state.SetLabel("us/frame = Time");
    level->OnLevelDestroy();
    level.reset();
    Level::SetCurrent(nullptr);
    timers.RemoveAllTimer();
}

} // namespace

BENCHMARK(BM_BattleFrame)->Unit(benchmark::kMicrosecond)->MinTime(2.0);
BENCHMARK_MAIN();
