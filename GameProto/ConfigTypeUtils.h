#pragma once
// ConfigTypeUtils: converters from config value fields onto the engine's value types.
// The engine has no 4D vector, so NewVector4 yields the config value itself.
#include "Engine/math/Color.h"
#include "Engine/math/Vector.h"
#include "GameProto/vector4.h"

namespace GameConfig {

class ConfigTypeUtils {
public:
    static Engine::Vector2 NewVector2(float x, float y) { return Engine::Vector2(x, y); }
    static Engine::Vector3 NewVector3(float x, float y, float z) { return Engine::Vector3(x, y, z); }
    static vector4 NewVector4(float x, float y, float z, float w) { return vector4{x, y, z, w}; }
    static Engine::Color NewColor(float r, float g, float b, float a) { return Engine::Color(r, g, b, a); }
};

} // namespace GameConfig
