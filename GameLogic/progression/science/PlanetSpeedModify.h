#pragma once
// PlanetSpeedModify: science effect: a newborn being feels planets' speed modifiers p0 times as much.
#include "GameLogic/progression/science/ChangeAttribute.h"

namespace GameLogic {

class PlanetSpeedModify : public ChangeAttribute {
public:
    void ChangeAttr(Being* being) override;
};

} // namespace GameLogic
