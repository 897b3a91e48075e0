#pragma once
// color: a plain value of 4 floats as stored in config files (fields in file order).
#include <string>

namespace GameConfig {

class ConfigBuffer;

struct color {
    float R = 0.f;
    float G = 0.f;
    float B = 0.f;
    float A = 0.f;

    static color Deserializecolor(ConfigBuffer& buf);
    std::string ToString() const;
    bool operator==(const color&) const = default;
};

} // namespace GameConfig
