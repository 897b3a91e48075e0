/*
 * Adds the first parameter to a newborn's growing time, so a negative value speeds growth.
 */
#include "GameLogic/progression/science/GrowSpeed.h"

#include "GameLogic/battle/Being.h"

namespace GameLogic {

void GrowSpeed::ChangeAttr(Being* being) {
    float p0 = 0.f;
    if (!being || !EffecParam(p0)) return;
    being->Data.GrowSpeed += p0;
}

} // namespace GameLogic
