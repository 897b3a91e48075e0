#pragma once
// HumanRace: beings breed in head-on pairs.
#include "GameLogic/battle/abilities/BreedAbility.h"
#include "GameLogic/battle/abilities/HurtAbility.h"
#include "GameLogic/battle/abilities/LandAbility.h"
#include "GameLogic/battle/races/AbilityRaceScript.h"

namespace GameLogic {
class HumanRace : public AbilityRaceScript<BreedAbility, HurtAbility, LandAbility> {};
} // namespace GameLogic
