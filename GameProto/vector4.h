#pragma once
// vector4: a plain value of 4 floats as stored in config files (fields in file order).
#include <string>

namespace GameConfig {

class ConfigBuffer;

struct vector4 {
    float X = 0.f;
    float Y = 0.f;
    float Z = 0.f;
    float W = 0.f;

    static vector4 Deserializevector4(ConfigBuffer& buf);
    std::string ToString() const;
    bool operator==(const vector4&) const = default;
};

} // namespace GameConfig
