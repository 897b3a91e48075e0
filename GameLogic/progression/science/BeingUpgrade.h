#pragma once
// BeingUpgrade: science effect: a newborn being of the player's race gets p0 more hit points (rounded down).
#include "GameLogic/progression/science/ChangeAttribute.h"

namespace GameLogic {

class BeingUpgrade : public ChangeAttribute {
public:
    void ChangeAttr(Being* being) override;
};

} // namespace GameLogic
