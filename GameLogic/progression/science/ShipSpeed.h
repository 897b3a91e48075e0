#pragma once
// ShipSpeed: science effect: a new ship of the player's race flies p0 times as fast.
#include "GameLogic/progression/science/ScienceEffectBase.h"

namespace GameLogic {

class Ship;

class ShipSpeed : public ScienceEffectBase {
public:
    void Active(Race* race) override;
    void ChangeShipSpeed(Ship* ship);
};

} // namespace GameLogic
