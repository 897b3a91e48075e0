#include "GameProto/ConfigText.h"

#include <fmt/format.h>

namespace GameConfig {

std::string ConfigText::Of(float v) {
    // Shortest text that reads back as the same float (floating-point to_chars is
    // missing from the browser's libc++).
    return fmt::format("{}", v);
}

} // namespace GameConfig
