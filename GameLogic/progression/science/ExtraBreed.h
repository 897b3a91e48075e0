#pragma once
// ExtraBreed: science effect: with chance p0, a being of the player's race born by
// breeding brings p1 (rounded down) further beings beside it; no chaining.
#include "GameLogic/progression/science/ScienceEffectBase.h"

namespace GameLogic {

class Being;

class ExtraBreed : public ScienceEffectBase {
public:
    void Active(Race* race) override;
    void ApplyEffect(Being* being);
    // One extra being on the planet of `being`.
    void Breed(Being* being);
};

} // namespace GameLogic
