#pragma once
// MoveSpeed: science effect: a newborn being orbits p0 degrees per second faster.
#include "GameLogic/progression/science/ChangeAttribute.h"

namespace GameLogic {

class MoveSpeed : public ChangeAttribute {
public:
    void ChangeAttr(Being* being) override;
};

} // namespace GameLogic
