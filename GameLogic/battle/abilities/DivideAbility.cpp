/*
 * Creates a new being for the race on each timer tick, provided the race owns the planet and
 * breeding is allowed there. A failed check skips that tick only, since the timer keeps repeating.
 */
#include "GameLogic/battle/abilities/DivideAbility.h"

#include "GameLogic/battle/Being.h"
#include "GameLogic/battle/Planet.h"
#include "GameLogic/battle/Race.h"

namespace GameLogic {

void DivideAbility::LaunchAblity() {
    if (!m_Being) return;
    // The period is the cooldown at this moment; later changes wait for the next landing.
    StartTimer(m_Being->Data.BreedCD, [this]() { CheckDivide(); });
}

void DivideAbility::CheckDivide() {
    if (!m_Running || !m_Being) return;
    Planet* planet = m_Being->LocationPlanet();
    if (!planet || !planet->IsPlanetOwner(m_Being->GetRace()) || !planet->IsCanBreedBeing()) return;
    Divide();
}

// Relies on CheckDivide having checked the being and planet. The child gets the parent's angle, so
// it starts at the same point.
void DivideAbility::Divide() {
    Planet* planet = m_Being->LocationPlanet();
    Race* race = m_Being->GetRace();
    const float angle = m_Being->Data.Angle;
    Being* child = race->CreateBeing();
    if (!child) return;
    planet->AddBreedBeing(child);
    planet->ApllyEffectOnBeing(child);
    child->SetPlanet(planet, angle);
    child->ChangeDirection(planet->GetBeingDirction());
    child->SpawnEntity();
}

} // namespace GameLogic
