#pragma once
// DivideAbility: every BreedCD seconds (taken when the view is requested) splits off a
// new being at its being's own position, without a partner.
#include "GameLogic/battle/BattleTimers.h"
#include "GameLogic/battle/abilities/IBeingAbility.h"

#include <cstdint>

namespace GameLogic {

class Planet;

class DivideAbility : public IBeingAbility {
public:
    void Setup(Being* being) override;
    void Pause() override;
    void Resume() override;
    void Unload() override;

    // Spelled as in the design documents, where the game knows it by this name.
    void LaunchAblity();
    void CheckDivide();
    void Divide();
    bool IsRunning() const { return m_Running; }

private:
    BattleTimers m_Timers; // its being's, taken at Setup
    int32_t m_TimerID = 0;
    bool m_Running = false;
};

} // namespace GameLogic
