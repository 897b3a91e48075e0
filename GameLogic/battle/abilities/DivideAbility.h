#pragma once
// DivideAbility: every BreedCD seconds (taken when the view is requested) splits off a
// new being at its being's own position, without a partner.
#include "GameLogic/battle/abilities/TimedBeingAbility.h"

namespace GameLogic {

class DivideAbility : public TimedBeingAbility {
public:
    // Spelled as in the design documents, where the game knows it by this name.
    void LaunchAblity() override;
    void CheckDivide();
    void Divide();
};

} // namespace GameLogic
