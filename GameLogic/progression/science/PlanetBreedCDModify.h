#pragma once
// PlanetBreedCDModify: science effect: a newborn being feels planets' cooldown modifiers p0 times as much.
#include "GameLogic/progression/science/ChangeAttribute.h"

namespace GameLogic {

class PlanetBreedCDModify : public ChangeAttribute {
public:
    void ChangeAttr(Being* being) override;
};

} // namespace GameLogic
