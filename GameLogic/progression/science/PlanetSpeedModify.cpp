/*
 * Multiplies a newborn's speed modifier factor, so several such effects compound: 0.5 twice leaves
 * a quarter.
 */
#include "GameLogic/progression/science/PlanetSpeedModify.h"

#include "GameLogic/battle/Being.h"

namespace GameLogic {

void PlanetSpeedModify::ChangeAttr(Being* being) {
    float p0 = 0.f;
    if (!being || !EffecParam(p0)) return;
    being->Data.PlanetSpeedModify *= p0;
}

} // namespace GameLogic
