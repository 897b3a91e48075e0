/*
 * Turns a collision between two beings into a birth, then blocks further births until a one-shot
 * timer fires. Setup subscribes CheckBreed to the being's collisions; CheckBreed tests the planet
 * and the directions, calls Breed, and starts the cooldown. BreedOn does the actual birth and
 * needs no ability instance.
 */
#include "GameLogic/battle/abilities/BreedAbility.h"

#include "Engine/app/Random.h"
#include "GameLogic/battle/BattleContext.h"
#include "GameLogic/battle/Being.h"
#include "GameLogic/battle/Planet.h"
#include "GameLogic/battle/Race.h"

namespace GameLogic {

void BreedAbility::Setup(Being* being) {
    m_Being = being;
    m_Timers = being->Context()->Timers;
    m_IsCanBreed = true;
    m_TimerID = 0;
    being->OnBeingCollide.Add(this, &BreedAbility::CheckBreed);
}

// The cooldown is paused with the level, so a paused battle does not get ready to breed.
void BreedAbility::Pause() { m_Timers.Stop(m_TimerID); }
void BreedAbility::Resume() { m_Timers.Resume(m_TimerID); }

void BreedAbility::Unload() {
    if (m_Being) m_Being->OnBeingCollide.Remove(this, &BreedAbility::CheckBreed);
    m_Timers.Remove(m_TimerID);
    m_TimerID = 0;
    m_Being = nullptr;
}

void BreedAbility::CheckBreed(Being* otherBeing) {
    if (!m_IsCanBreed || !m_Being || !otherBeing) return;
    Planet* planet = m_Being->LocationPlanet();
    if (!planet || !planet->IsPlanetOwner(m_Being->GetRace()) || !planet->IsCanBreedBeing()) return;
    // Only beings circling in opposite directions breed; one catching up with another does not.
    if (m_Being->Data.Clockwise == otherBeing->Data.Clockwise) return;
    // Cleared before Breed, so a collision raised during the birth returns at the first check.
    m_IsCanBreed = false;
    // Keep what the timer needs: a birth may fill the planet but never removes this being.
    Being* self = m_Being;
    // The lower UID gives birth: of 12 and 15, 12 breeds while 15 only starts its cooldown.
    if (self->Data.UID < otherBeing->Data.UID) Breed();
    if (!m_Being) return; // unloaded meanwhile
    m_Timers.Remove(m_TimerID);
    m_TimerID = m_Timers.Add(self->Data.BreedCD, false, [this]() {
        m_TimerID = 0;
        m_IsCanBreed = true;
    });
    // A cooldown begun while the race is paused is held until Resume.
    if (self->GetRace() && self->GetRace()->IsPaused()) m_Timers.Stop(m_TimerID);
}

void BreedAbility::Breed() {
    Planet* planet = m_Being ? m_Being->LocationPlanet() : nullptr;
    Race* race = m_Being ? m_Being->GetRace() : nullptr;
    if (!planet || !race) return;
    if (Being* newborn = BreedOn(*planet, *race)) race->OnBeingBreed.Invoke(newborn);
}

// A null from CreateBeing leaves the planet untouched.
Being* BreedAbility::BreedOn(Planet& planet, Race& race) {
    Being* newborn = race.CreateBeing();
    if (!newborn) return nullptr;
    planet.AddBreedBeing(newborn);
    planet.ApllyEffectOnBeing(newborn);
    newborn->SetPlanet(&planet, Engine::Random::Range(0.f, 1.f) * 360.f);
    newborn->ChangeDirection(planet.GetBeingDirction());
    newborn->SpawnEntity();
    return newborn;
}

} // namespace GameLogic
