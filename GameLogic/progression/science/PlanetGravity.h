#pragma once
// PlanetGravity: science effect: every time the player's race takes a planet, the
// planet's gravity range grows by p0 (kept when the planet is lost).
#include "GameLogic/progression/science/ScienceEffectBase.h"

namespace GameLogic {

class Planet;

class PlanetGravity : public ScienceEffectBase {
public:
    void Active(Race* race) override;
    void ApplyEffect(Planet* planet);
};

} // namespace GameLogic
