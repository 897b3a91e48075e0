#pragma once
// InsectRace: a nest ("InsectNest") on every planet it takes; the nest is a hero
// factory (a being every 3 seconds, and once in its life a hero).
#include "GameLogic/battle/races/FactoryRaceScript.h"

namespace GameLogic {
class InsectRace : public FactoryRaceScript {
public:
    InsectRace() : FactoryRaceScript(0.8f, "InsectNest", true) {}
};
} // namespace GameLogic
