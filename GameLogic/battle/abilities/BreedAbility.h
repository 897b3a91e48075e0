#pragma once
// BreedAbility: breeds one new being per head-on meeting with a being of its race on an
// owned planet that allows breeding, then cools down for the being's BreedCD seconds.
// Its one-shot cooldown timer is paused with the level.
#include "GameLogic/battle/BattleTimers.h"
#include "GameLogic/battle/abilities/IBeingAbility.h"

#include <cstdint>

namespace GameLogic {

class Planet;
class Race;

class BreedAbility : public IBeingAbility {
public:
    void Setup(Being* being) override;
    void Pause() override;
    void Resume() override;
    void Unload() override;

    void CheckBreed(Being* otherBeing);
    void Breed();
    // Steps 1 to 5 of a birth on `planet` (create, pay, modifiers, random point of the
    // orbit, next direction, view); also used by rebirths. Returns the newborn.
    static Being* BreedOn(Planet& planet, Race& race);
    bool IsCanBreed() const { return m_IsCanBreed; }

private:
    BattleTimers m_Timers; // its being's, taken at Setup
    int32_t m_TimerID = 0;
    bool m_IsCanBreed = true;
};

} // namespace GameLogic
