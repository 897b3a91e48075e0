#pragma once
// IScienceEffect: what one bought science node does to the player's race. Created by
// name ("GameLogic.<EffectName>") from the node's row, initialised with the node's
// ScienceData and activated on every new player race; it then hooks that race's
// notifications. Owned by the ScienceTreeManager for the rest of the run.
#include "GameLogic/battle/BattleNotification.h"

namespace GameLogic {

class Race;
class ScienceData;

class IScienceEffect : public NotificationListener {
public:
    ~IScienceEffect() override = default;

    // The race the effect currently works for (the last one it was activated on).
    virtual Race* GetRace() const = 0;
    virtual void SetRace(Race* race) = 0;
    virtual ScienceData* GetData() const = 0;
    virtual void SetData(ScienceData* data) = 0;

    virtual void Init(ScienceData* data) = 0;
    virtual void Active(Race* race) = 0;
};

} // namespace GameLogic
