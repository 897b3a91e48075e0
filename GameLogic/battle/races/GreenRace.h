#pragma once
// GreenRace: every being splits on its own every BreedCD seconds.
#include "GameLogic/battle/abilities/DivideAbility.h"
#include "GameLogic/battle/abilities/HurtAbility.h"
#include "GameLogic/battle/abilities/LandAbility.h"
#include "GameLogic/battle/races/AbilityRaceScript.h"

namespace GameLogic {
class GreenRace : public AbilityRaceScript<DivideAbility, HurtAbility, LandAbility> {};
} // namespace GameLogic
