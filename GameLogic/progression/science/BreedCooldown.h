#pragma once
// BreedCooldown: science effect: a newborn being's breeding cooldown changes by p0 seconds.
#include "GameLogic/progression/science/ChangeAttribute.h"

namespace GameLogic {

class BreedCooldown : public ChangeAttribute {
public:
    void ChangeAttr(Being* being) override;
};

} // namespace GameLogic
