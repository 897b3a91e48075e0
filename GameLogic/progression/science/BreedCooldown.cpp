/*
 * Adds the first parameter to a newborn's breeding cooldown; a negative value shortens it.
 */
#include "GameLogic/progression/science/BreedCooldown.h"

#include "GameLogic/battle/Being.h"

namespace GameLogic {

void BreedCooldown::ChangeAttr(Being* being) {
    float p0 = 0.f;
    if (!being || !EffecParam(p0)) return;
    being->Data.BreedCD += p0;
}

} // namespace GameLogic
