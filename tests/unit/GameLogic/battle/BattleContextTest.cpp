// The battle works on the services its level is started with, not on the process's.
#include "BattleFixture.h"

#include "GameLogic/battle/BattleContext.h"
#include "GameLogic/battle/races/FactoryRaceScript.h"

#include <gtest/gtest.h>

using namespace BattleTest;

namespace {

// A headless level started on a timer service of its own.
struct OwnTimersWorld {
    explicit OwnTimersWorld(int enemyRace) {
        EnsureTypes();
        Tables t = StandardTables();
        t.levels = {{100, 1, {{enemyRace, 0}}}};
        t.Install();
        Framework::TimerService::Instance().RemoveAllTimer();
        Engine::Random::Seed(7);
        Framework::Random::Seed(7);
        BattleServices::SetEntities(&entities);
        BattleContext context = BattleContext::Process();
        context.Timers = BattleTimers(timers);
        level = std::make_unique<Level>(100, context);
        Level::SetCurrent(level.get());
        level->OnLevelBuild();
    }
    ~OwnTimersWorld() {
        level->OnLevelDestroy();
        level.reset();
        Level::SetCurrent(nullptr);
        PoolManager::Instance().ClearAllObject();
        BattleServices::SetEntities(nullptr);
    }
    void Run(Framework::TimerService& service, float seconds) {
        const float dt = 1.f / 60.f;
        for (float t = 0.f; t < seconds - 1e-4f; t += dt) {
            service.Update(dt, dt);
            level->UpdateLevel(dt);
        }
    }
    size_t CountOn(int raceID, size_t planet) const {
        const auto* list = level->PlanetSet().Entries()[planet].second->BeingsOf(level->FindRace(raceID));
        return list ? list->size() : 0;
    }

    Framework::TimerService timers; // before the level: it goes first
    FakeEntities entities;
    std::unique_ptr<Level> level;
};

} // namespace

// Abilities (division, dashes), race rebirths and factories all put their game time
// on the level's service; only that service's time moves the battle.
TEST(BattleContext, GameTimeRunsOnTheTimerServiceTheLevelIsStartedWith) {
    Framework::TimerService& process = Framework::TimerService::Instance();
    {
        OwnTimersWorld w(6); // green: every being divides and dashes on a timer
        ASSERT_EQ(w.CountOn(6, 1), 4u);
        EXPECT_GT(w.timers.Count(), 0u);
        EXPECT_EQ(process.Count(), 0u);

        Race* green = w.level->FindRace(6);
        const size_t before = w.timers.Count();
        green->ScheduleReborn(w.level->PlanetSet().Entries()[1].second.get(), 30.f);
        EXPECT_EQ(w.timers.Count(), before + 1);
        EXPECT_EQ(process.Count(), 0u);

        w.Run(process, 2.05f);
        EXPECT_EQ(w.CountOn(6, 1), 4u) << "the process's time moves nothing";
        w.Run(w.timers, 2.05f);
        EXPECT_EQ(w.CountOn(6, 1), 8u);
    }
    {
        OwnTimersWorld w(3); // insects: a factory on their home planet, ticking once built
        auto* script = dynamic_cast<FactoryRaceScript*>(w.level->FindRace(3)->RaceAbility());
        ASSERT_NE(script, nullptr);
        ASSERT_EQ(script->Factories().size(), 1u);
        const size_t before = w.timers.Count();
        Framework::EventBus::Instance().Send(IActorLogic_Event::FactoryBuildComplete, script->Factories().begin()->first);
        EXPECT_EQ(w.timers.Count(), before + 1);
        w.Run(w.timers, 3.05f);
        EXPECT_EQ(w.CountOn(3, 1), 5u);
    }
    EXPECT_EQ(process.Count(), 0u);
}
