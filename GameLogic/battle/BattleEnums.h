#pragma once
// Small enumerations shared by the battle's logic objects and their views.
#include <cstdint>

namespace GameLogic {

enum class PlanetState : int32_t { Normal = 0, SelectCrew = 1 };

enum class ShipState : int32_t { Aim = 0, Fly = 1, Land = 2 };

enum class AIStrategyType : int32_t { Random = 0, Aggressive = 1, Balanced = 2, Defensive = 3 };

} // namespace GameLogic
