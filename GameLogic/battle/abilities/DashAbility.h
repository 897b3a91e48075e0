#pragma once
// DashAbility: every 3 seconds jumps its being a random distance along its orbit.
// One repeating timer, restarted whenever the being's view is requested again.
#include "GameLogic/battle/abilities/TimedBeingAbility.h"

namespace GameLogic {

class DashAbility : public TimedBeingAbility {
public:
    // Spelled as in the design documents, where the game knows it by this name.
    void LaunchAblity() override;
    void Dash();
    static constexpr float Period = 3.0f;
};

} // namespace GameLogic
