#pragma once
// PlanetRegeneration: science effect: every time the player's race takes a planet, a
// regeneration of 0 or more grows by p0; a negative one is left alone.
#include "GameLogic/progression/science/ScienceEffectBase.h"

namespace GameLogic {

class Planet;

class PlanetRegeneration : public ScienceEffectBase {
public:
    void Active(Race* race) override;
    void ApplyEffect(Planet* planet);
};

} // namespace GameLogic
