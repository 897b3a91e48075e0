#pragma once
// DashAbility: every 3 seconds jumps its being a random distance along its orbit.
// One repeating timer, restarted whenever the being's view is requested again.
#include "GameLogic/battle/BattleTimers.h"
#include "GameLogic/battle/abilities/IBeingAbility.h"

#include <cstdint>

namespace GameLogic {

class Planet;

class DashAbility : public IBeingAbility {
public:
    void Setup(Being* being) override;
    void Pause() override;
    void Resume() override;
    void Unload() override;

    // Spelled as in the design documents, where the game knows it by this name.
    void LaunchAblity();
    void Dash();
    bool IsRunning() const { return m_Running; }
    static constexpr float Period = 3.0f;

private:
    BattleTimers m_Timers; // its being's, taken at Setup
    int32_t m_TimerID = 0;
    bool m_Running = false;
};

} // namespace GameLogic
