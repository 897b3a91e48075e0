#pragma once
// IRaceAbility: a race script. Decides the abilities of every being of its race, the
// race's immunity to planet modifiers and its factories. One per race, owned by it.
#include "GameLogic/battle/BattleNotification.h"

namespace GameLogic {

class Race;

class IRaceAbility : public NotificationListener {
public:
    Race* GetRace() const { return m_Race; }
    void SetRace(Race* race) { m_Race = race; }
    virtual void Setup(Race* race) = 0;
    virtual void Pause() = 0;
    virtual void Resume() = 0;
    virtual void Unload() = 0;

protected:
    Race* m_Race = nullptr;
};

} // namespace GameLogic
