#pragma once
// Trisolarans: pairs breed, and a being that dies on a planet its race holds comes
// back there 30 seconds later (RebornAbility).
#include "GameLogic/battle/abilities/BreedAbility.h"
#include "GameLogic/battle/abilities/HurtAbility.h"
#include "GameLogic/battle/abilities/LandAbility.h"
#include "GameLogic/battle/abilities/RebornAbility.h"
#include "GameLogic/battle/races/AbilityRaceScript.h"

namespace GameLogic {
class Trisolarans : public AbilityRaceScript<BreedAbility, HurtAbility, LandAbility, RebornAbility> {};
} // namespace GameLogic
