#pragma once
// HandBookType: the handbook page an entry belongs to (stored as its int value).
#include <cstdint>

namespace GameConfig::Common {

enum class HandBookType : int32_t {
    SKIN = 1,
    SHIP = 2,
    RACE = 3,
    PLANET = 4,
    ENEMY = 5,
};

} // namespace GameConfig::Common
