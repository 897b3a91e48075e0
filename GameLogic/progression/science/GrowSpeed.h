#pragma once
// GrowSpeed: science effect: the time a newborn takes to grow changes by p0 seconds.
#include "GameLogic/progression/science/ChangeAttribute.h"

namespace GameLogic {

class GrowSpeed : public ChangeAttribute {
public:
    void ChangeAttr(Being* being) override;
};

} // namespace GameLogic
