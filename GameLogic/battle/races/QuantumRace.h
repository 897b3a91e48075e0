#pragma once
// QuantumRace: pairs breed, and every being jumps along its orbit every 3 seconds.
#include "GameLogic/battle/abilities/BreedAbility.h"
#include "GameLogic/battle/abilities/DashAbility.h"
#include "GameLogic/battle/abilities/HurtAbility.h"
#include "GameLogic/battle/abilities/LandAbility.h"
#include "GameLogic/battle/races/AbilityRaceScript.h"

namespace GameLogic {
class QuantumRace : public AbilityRaceScript<BreedAbility, HurtAbility, LandAbility, DashAbility> {};
} // namespace GameLogic
