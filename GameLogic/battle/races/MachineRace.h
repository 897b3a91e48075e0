#pragma once
// MachineRace: a factory ("MachineFactory2") on every planet it takes, one being
// every 3 seconds.
#include "GameLogic/battle/races/FactoryRaceScript.h"

namespace GameLogic {
class MachineRace : public FactoryRaceScript {
public:
    MachineRace() : FactoryRaceScript(1.0f, "MachineFactory2", false) {}
};
} // namespace GameLogic
