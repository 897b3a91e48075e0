/*
 * Produces beings on a timer for each planet the race holds, with no view for the producer itself.
 * StoneRace turns the race's capture and loss callbacks into StoneRaceFactory objects, and each
 * factory's timer runs CheckCreate, which calls CreateBeing when the planet allows it. Pause,
 * Resume and Unload pass through to all the factories.
 */
#include "GameLogic/battle/races/StoneRace.h"

#include "Engine/app/Random.h"
#include "GameLogic/app/pool/PoolManager.h"
#include "GameLogic/battle/BattleContext.h"
#include "GameLogic/battle/Being.h"
#include "GameLogic/battle/Planet.h"
#include "GameLogic/battle/Race.h"
#include "GameLogic/battle/abilities/HurtAbility.h"
#include "GameLogic/battle/abilities/LandAbility.h"

#include <algorithm>

namespace GameLogic {

// The race must not be null, as its context supplies the timers.
StoneRaceFactory::StoneRaceFactory(Planet* planet, Race* race)
    : m_Planet(planet), m_Race(race), m_Timers(race->Context().Timers) {}

// The timer's callback captures this, so the timer must not outlive the factory.
StoneRaceFactory::~StoneRaceFactory() { m_Timers.Remove(m_TimerID); }

void StoneRaceFactory::LaunchFactory() {
    // Launching again replaces the old timer, so two never produce side by side.
    m_Timers.Remove(m_TimerID);
    m_Running = true;
    m_TimerID = m_Timers.Add(Period, true, [this]() { CheckCreate(); });
}

// A tick that fails a condition is lost, not saved up: if the planet is full at 3 and 6 seconds
// and has room at 9, one being appears, not three.
void StoneRaceFactory::CheckCreate() {
    if (m_Planet && m_Race && m_Planet->Owner() == m_Race && m_Planet->IsCanBreedBeing() && m_Running) CreateBeing();
}

// Uses the planet and race unchecked, relying on CheckCreate. The entity is spawned last, once the
// being has its planet, angle and direction.
void StoneRaceFactory::CreateBeing() {
    Being* being = m_Race->CreateBeing();
    if (!being) return;
    m_Planet->AddBreedBeing(being);
    m_Planet->ApllyEffectOnBeing(being);
    being->SetPlanet(m_Planet, Engine::Random::Range(0.f, 1.f) * 360.f);
    being->ChangeDirection(m_Planet->GetBeingDirction());
    being->SpawnEntity();
}

void StoneRaceFactory::PauseFactory() {
    m_Timers.Stop(m_TimerID);
    m_Running = false;
}

void StoneRaceFactory::ResumeFactory() {
    m_Timers.Resume(m_TimerID);
    m_Running = true;
}

// With the pointers cleared CheckCreate creates nothing, even if ResumeFactory sets the running
// flag again.
void StoneRaceFactory::DestroyFactory() {
    m_Timers.Remove(m_TimerID);
    m_Planet = nullptr;
    m_Race = nullptr;
    m_TimerID = 0;
    m_Running = false;
}

void StoneRace::Setup(Race* race) {
    m_Race = race;
    race->OnBeingCreate.Add(this, &StoneRace::SetupBeingAbility);
    race->OnRaceOccupyPlanet.Add(this, &StoneRace::CreateFactory);
    race->OnRaceLosePlanet.Add(this, &StoneRace::DestroyFactory);
    race->IsNoDebuff = true;
}

void StoneRace::Pause() {
    for (auto& [planet, factory] : m_FactorysInPlanet) factory->PauseFactory();
}

void StoneRace::Resume() {
    for (auto& [planet, factory] : m_FactorysInPlanet) factory->ResumeFactory();
}

// Safe to repeat: the list is then empty and the null race returns before the callbacks are
// touched.
void StoneRace::Unload() {
    for (auto& [planet, factory] : m_FactorysInPlanet) factory->DestroyFactory();
    m_FactorysInPlanet.clear();
    if (!m_Race) return;
    m_Race->OnBeingCreate.Remove(this, &StoneRace::SetupBeingAbility);
    m_Race->OnRaceOccupyPlanet.Remove(this, &StoneRace::CreateFactory);
    m_Race->OnRaceLosePlanet.Remove(this, &StoneRace::DestroyFactory);
    m_Race->IsNoDebuff = false;
    m_Race = nullptr;
}

void StoneRace::SetupBeingAbility(Being* being) {
    PoolManager& pool = being->Context()->Pool;
    being->SetupAbility(pool.PopObject<HurtAbility>());
    being->SetupAbility(pool.PopObject<LandAbility>());
}

void StoneRace::CreateFactory(Planet* planet) {
    // A planet reported twice keeps its first factory and that factory's timer.
    if (!planet || !m_Race || FactoryOn(planet)) return;
    auto factory = std::make_unique<StoneRaceFactory>(planet, m_Race);
    factory->LaunchFactory();
    // Must follow LaunchFactory, which creates the timer to stop and sets the running flag. A
    // planet taken during a pause then waits for Resume.
    if (m_Race->IsPaused()) factory->PauseFactory();
    m_FactorysInPlanet.emplace_back(planet, std::move(factory));
}

void StoneRace::DestroyFactory(Planet* planet) {
    auto it = std::find_if(m_FactorysInPlanet.begin(), m_FactorysInPlanet.end(),
                           [planet](const auto& entry) { return entry.first == planet; });
    if (it == m_FactorysInPlanet.end()) return;
    it->second->DestroyFactory();
    m_FactorysInPlanet.erase(it);
}

// The list keeps ownership; the pointer holds until the planet is lost or Unload runs, even if the
// list grows.
StoneRaceFactory* StoneRace::FactoryOn(const Planet* planet) const {
    for (const auto& [p, factory] : m_FactorysInPlanet)
        if (p == planet) return factory.get();
    return nullptr;
}

} // namespace GameLogic
