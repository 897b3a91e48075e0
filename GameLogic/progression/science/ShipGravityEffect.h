#pragma once
// ShipGravityEffect: science effect: a new ship of the player's race feels planets'
// gravity p0 times as much.
#include "GameLogic/progression/science/ScienceEffectBase.h"

namespace GameLogic {

class Ship;

class ShipGravityEffect : public ScienceEffectBase {
public:
    void Active(Race* race) override;
    void ApplyEffect(Ship* ship);
};

} // namespace GameLogic
