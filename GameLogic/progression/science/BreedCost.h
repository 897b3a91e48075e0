#pragma once
// BreedCost: science effect: once, when activated on a player race, changes the
// race's breed cost by p0 (rounded down). Each new race is changed once.
#include "GameLogic/progression/science/ScienceEffectBase.h"

namespace GameLogic {

class BreedCost : public ScienceEffectBase {
public:
    void Active(Race* race) override;
};

} // namespace GameLogic
