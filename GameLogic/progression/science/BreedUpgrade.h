#pragma once
// BreedUpgrade: science effect: every being of the player's race born by breeding
// brings p0 (rounded down) further beings beside it. The extra ones raise no
// OnBeingBreed, so they never chain.
#include "GameLogic/progression/science/ScienceEffectBase.h"

namespace GameLogic {

class Being;

class BreedUpgrade : public ScienceEffectBase {
public:
    void Active(Race* race) override;
    void ApplyEffect(Being* being);
    // One extra being on the planet of `being`.
    void Breed(Being* being);
};

} // namespace GameLogic
