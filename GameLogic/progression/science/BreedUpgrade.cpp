/*
 * Listens to a race's OnBeingBreed and answers each bred being with extra births through
 * ScienceBirths.
 */
#include "GameLogic/progression/science/BreedUpgrade.h"

#include "GameLogic/battle/Being.h"
#include "GameLogic/battle/Race.h"
#include "GameLogic/progression/science/ScienceBirths.h"

#include <cmath>

namespace GameLogic {

void BreedUpgrade::Active(Race* race) {
    m_Race = race;
    if (race) race->OnBeingBreed.Add(this, &BreedUpgrade::ApplyEffect);
}

void BreedUpgrade::ApplyEffect(Being* being) {
    float p0 = 0.f;
    if (!being || !Param(0, p0)) return;
    // A parameter of 2.9 gives two extra beings; below 1 the loop never runs.
    const int n = static_cast<int>(std::floor(p0));
    for (int i = 0; i < n; ++i) Breed(being);
}

void BreedUpgrade::Breed(Being* being) { ScienceBirths::ExtraBirth(being); }

} // namespace GameLogic
