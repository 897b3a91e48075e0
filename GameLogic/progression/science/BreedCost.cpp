/*
 * Changes the breed cost directly on activation, without subscribing to anything; -1.5 lowers it
 * by 2.
 */
#include "GameLogic/progression/science/BreedCost.h"

#include "GameLogic/battle/Race.h"

#include <cmath>
#include <cstdint>

namespace GameLogic {

void BreedCost::Active(Race* race) {
    m_Race = race;
    float p0 = 0.f;
    if (!race || !Param(0, p0)) return;
    race->BreedCost += static_cast<int32_t>(std::floor(p0));
}

} // namespace GameLogic
