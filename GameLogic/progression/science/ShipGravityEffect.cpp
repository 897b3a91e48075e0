/*
 * Multiplies the gravity factor of ships created after Active subscribes, so two such effects of
 * 0.5 stack to 0.25.
 */
#include "GameLogic/progression/science/ShipGravityEffect.h"

#include "GameLogic/battle/Race.h"
#include "GameLogic/battle/Ship.h"

namespace GameLogic {

void ShipGravityEffect::Active(Race* race) {
    m_Race = race;
    if (race) race->OnShipCreate.Add(this, &ShipGravityEffect::ApplyEffect);
}

void ShipGravityEffect::ApplyEffect(Ship* ship) {
    float p0 = 0.f;
    if (!ship || !Param(0, p0)) return;
    ship->Data().GravityModify *= p0;
}

} // namespace GameLogic
