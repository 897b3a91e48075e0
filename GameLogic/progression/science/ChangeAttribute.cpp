/*
 * Subscribes the virtual ChangeAttr to a race's OnBeingCreate, so each newborn reaches the
 * subclass's override.
 */
#include "GameLogic/progression/science/ChangeAttribute.h"

#include "GameLogic/battle/Race.h"

namespace GameLogic {

void ChangeAttribute::Active(Race* race) {
    m_Race = race;
    if (race) race->OnBeingCreate.Add(this, &ChangeAttribute::ChangeAttr);
}

void ChangeAttribute::ChangeAttr(Being*) {}

} // namespace GameLogic
