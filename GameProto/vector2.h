#pragma once
// vector2: a plain value of 2 floats as stored in config files (fields in file order).
#include <string>

namespace GameConfig {

class ConfigBuffer;

struct vector2 {
    float X = 0.f;
    float Y = 0.f;

    static vector2 Deserializevector2(ConfigBuffer& buf);
    std::string ToString() const;
    bool operator==(const vector2&) const = default;
};

} // namespace GameConfig
