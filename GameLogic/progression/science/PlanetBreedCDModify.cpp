/*
 * Multiplies a newborn's cooldown modifier factor, so several such effects compound: 0.5 twice
 * leaves a quarter.
 */
#include "GameLogic/progression/science/PlanetBreedCDModify.h"

#include "GameLogic/battle/Being.h"

namespace GameLogic {

void PlanetBreedCDModify::ChangeAttr(Being* being) {
    float p0 = 0.f;
    if (!being || !EffecParam(p0)) return;
    being->Data.PlanetBreedCDModify *= p0;
}

} // namespace GameLogic
