/*
 * Listens to a race's OnRaceOccupyPlanet and widens the taken planet's range; with 0.5, taking it
 * twice adds 1 in all.
 */
#include "GameLogic/progression/science/PlanetGravity.h"

#include "GameLogic/battle/Planet.h"
#include "GameLogic/battle/Race.h"

namespace GameLogic {

void PlanetGravity::Active(Race* race) {
    m_Race = race;
    if (race) race->OnRaceOccupyPlanet.Add(this, &PlanetGravity::ApplyEffect);
}

void PlanetGravity::ApplyEffect(Planet* planet) {
    float p0 = 0.f;
    if (!planet || !Param(0, p0)) return;
    planet->Data.GravityRange += p0;
}

} // namespace GameLogic
