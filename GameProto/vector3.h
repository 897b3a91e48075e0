#pragma once
// vector3: a plain value of 3 floats as stored in config files (fields in file order).
#include <string>

namespace GameConfig {

class ConfigBuffer;

struct vector3 {
    float X = 0.f;
    float Y = 0.f;
    float Z = 0.f;

    static vector3 Deserializevector3(ConfigBuffer& buf);
    std::string ToString() const;
    bool operator==(const vector3&) const = default;
};

} // namespace GameConfig
