#pragma once
// EQuality: item quality of the item sample; no record uses it.
#include <cstdint>

namespace GameConfig::item {

enum class EQuality : int32_t {
    WHITE = 1,
    BLUE = 2,
    PURPLE = 3,
    RED = 4,
};

} // namespace GameConfig::item
