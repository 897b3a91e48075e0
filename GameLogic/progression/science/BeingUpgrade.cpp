/*
 * Adds the floored first parameter to a newborn's current hit points: 2.7 adds 2, -1.5 takes 2.
 */
#include "GameLogic/progression/science/BeingUpgrade.h"

#include "GameLogic/battle/Being.h"

#include <cmath>
#include <cstdint>

namespace GameLogic {

void BeingUpgrade::ChangeAttr(Being* being) {
    float p0 = 0.f;
    if (!being || !EffecParam(p0)) return;
    being->Data.CurHP += static_cast<int32_t>(std::floor(p0));
}

} // namespace GameLogic
