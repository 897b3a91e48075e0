#pragma once
// TimedBeingAbility: what the abilities that act on one repeating timer share (dash,
// divide). LaunchAblity runs whenever its being's view is requested and (re)starts the
// timer; the timer stops and resumes with the race and goes at Unload. The timer is
// the being's (its battle's timers, taken at Setup).
#include "GameLogic/battle/BattleTimers.h"
#include "GameLogic/battle/abilities/IBeingAbility.h"

#include <cstdint>
#include <functional>

namespace GameLogic {

class TimedBeingAbility : public IBeingAbility {
public:
    void Setup(Being* being) override;
    void Pause() override;
    void Resume() override;
    void Unload() override;

    // Spelled as in the design documents, where the game knows it by this name.
    virtual void LaunchAblity() = 0;
    bool IsRunning() const { return m_Running; }

protected:
    // Replaces the timer by one that calls tick every period seconds, held at once
    // when the being's race is paused.
    void StartTimer(float period, std::function<void()> tick);

    BattleTimers m_Timers; // its being's, taken at Setup
    int32_t m_TimerID = 0;
    bool m_Running = false;
};

} // namespace GameLogic
