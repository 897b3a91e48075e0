#pragma once
// RebornAbility: the Trisolarans' rebirth. When its being dies on a planet that its race
// still owns, the race is asked to bring one being back on that planet 30 seconds
// later (Race::ScheduleReborn), provided the planet still allows breeding then; the
// breed cost is paid as for any birth. The rebirth belongs to the race, not to the
// dead being, so it survives the being's unload and is paused with the level.
#include "GameLogic/battle/abilities/IBeingAbility.h"

#include <cstdint>

namespace GameLogic {

class Planet;

class RebornAbility : public IBeingAbility {
public:
    void Setup(Being* being) override;
    void Pause() override;
    void Resume() override;
    void Unload() override;

    // Called by the being's death while it still knows its planet and race.
    void OnBeingDying(Planet* planet) override;
    // Spelled as in the design documents, where the game knows it by this name.
    void LaunchAblity(Planet* planet);
    bool IsRunning() const { return m_Running; }
    static constexpr float Delay = 30.0f;

private:
    int32_t m_TimerID = 0;
    bool m_Running = false;
};

} // namespace GameLogic
