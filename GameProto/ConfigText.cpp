#include "GameProto/ConfigText.h"

#include <charconv>

namespace GameConfig {

std::string ConfigText::Of(float v) {
    char buf[32];
    auto res = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, res.ptr);
}

} // namespace GameConfig
