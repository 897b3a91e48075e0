/*
 * Scales a ship's speed once, on the creation event; if parameter 0 cannot be read, the speed
 * stays as it was.
 */
#include "GameLogic/progression/science/ShipSpeed.h"

#include "GameLogic/battle/Race.h"
#include "GameLogic/battle/Ship.h"

namespace GameLogic {

void ShipSpeed::Active(Race* race) {
    m_Race = race;
    if (race) race->OnShipCreate.Add(this, &ShipSpeed::ChangeShipSpeed);
}

void ShipSpeed::ChangeShipSpeed(Ship* ship) {
    float p0 = 0.f;
    if (!ship || !Param(0, p0)) return;
    ship->Data().Speed *= p0;
}

} // namespace GameLogic
