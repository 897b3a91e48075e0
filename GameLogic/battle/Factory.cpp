/*
 * Turns timer ticks into beings. Each tick checks that the factory is running, that its race still
 * owns the planet and that the planet accepts another being, then has the race make one and places
 * it. DestroyFactory drops both pointers, so a later create call stops at those checks.
 */
#include "GameLogic/battle/Factory.h"

#include "Engine/app/Random.h"
#include "GameLogic/battle/BattleContext.h"
#include "GameLogic/battle/Being.h"
#include "GameLogic/battle/HeroBeing.h"
#include "GameLogic/battle/Planet.h"
#include "GameLogic/battle/Race.h"

namespace GameLogic {

namespace {
// Steps shared by every factory-made being: pay, modifiers, the factory's angle, the
// planet's next direction, the view.
void Place(Planet& planet, Being& being, float angle) {
    planet.AddBreedBeing(&being);
    planet.ApllyEffectOnBeing(&being);
    being.SetPlanet(&planet, angle);
    being.ChangeDirection(planet.GetBeingDirction());
    being.SpawnEntity();
}
} // namespace

Factory::Factory(Planet* planet, Race* race, float angle)
    : m_Planet(planet), m_Race(race), m_Timers(race->Context().Timers), m_Angle(angle) {}

// Covers a factory dropped without DestroyFactory; the timer's callback holds a raw this and must
// not outlive it.
Factory::~Factory() { m_Timers.Remove(m_TimerID); }

void Factory::Start(bool hero) {
    // A relaunch replaces the earlier timer, so two never breed side by side.
    m_Timers.Remove(m_TimerID);
    m_Running = true;
    m_TimerID = m_Timers.Add(Period, true, [this, hero]() {
        if (hero) CreateHero();
        CreateBeing();
    });
}

void Factory::LaunchFactory() { Start(false); }
void Factory::LaunchHeroFactory() { Start(true); }

void Factory::PauseFactory() {
    m_Timers.Stop(m_TimerID);
    m_Running = false;
}

void Factory::ResumeFactory() {
    if (!m_TimerID) return; // never launched (still building): nothing to resume
    m_Timers.Resume(m_TimerID);
    m_Running = true;
}

void Factory::CreateBeing() {
    if (!m_Running || !m_Planet || !m_Race || m_Planet->Owner() != m_Race || !m_Planet->IsCanBreedBeing()) return;
    if (Being* being = m_Race->CreateBeing()) Place(*m_Planet, *being, m_Angle);
}

void Factory::CreateHero() {
    // The race needs at least 11 beings: with 10 in its list the attempt still ends here.
    if (!m_Running || m_HasHero || !m_Planet || !m_Race || m_Planet->Owner() != m_Race ||
        !m_Planet->IsCanBreedBeing() || m_Race->BeingList.size() <= 10)
        return;
    // A lost roll leaves m_HasHero unset, so the next tick rolls again.
    if (!(Engine::Random::Range(0.f, 1.f) < 0.5f)) return;
    HeroBeing* hero = m_Race->CreateHeroBeing();
    if (!hero) return;
    Place(*m_Planet, *hero, m_Angle);
    m_HasHero = true;
}

void Factory::DestroyFactory() {
    m_Timers.Remove(m_TimerID);
    m_TimerID = 0;
    m_Running = false;
    m_Planet = nullptr;
    m_Race = nullptr;
}

} // namespace GameLogic
