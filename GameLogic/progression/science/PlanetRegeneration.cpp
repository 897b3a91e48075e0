/*
 * Listens to a race's OnRaceOccupyPlanet and raises the taken planet's regeneration: with 0.2, a
 * value of 0 becomes 0.2, while -0.5 stays.
 */
#include "GameLogic/progression/science/PlanetRegeneration.h"

#include "GameLogic/battle/Planet.h"
#include "GameLogic/battle/Race.h"

namespace GameLogic {

void PlanetRegeneration::Active(Race* race) {
    m_Race = race;
    if (race) race->OnRaceOccupyPlanet.Add(this, &PlanetRegeneration::ApplyEffect);
}

void PlanetRegeneration::ApplyEffect(Planet* planet) {
    float p0 = 0.f;
    if (!planet || planet->Data.Regeneration < 0.f || !Param(0, p0)) return;
    planet->Data.Regeneration += p0;
}

} // namespace GameLogic
