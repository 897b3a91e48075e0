/*
 * Adds the first parameter to a newborn's orbit speed; a negative value slows it.
 */
#include "GameLogic/progression/science/MoveSpeed.h"

#include "GameLogic/battle/Being.h"

namespace GameLogic {

void MoveSpeed::ChangeAttr(Being* being) {
    float p0 = 0.f;
    if (!being || !EffecParam(p0)) return;
    being->Data.Speed += p0;
}

} // namespace GameLogic
