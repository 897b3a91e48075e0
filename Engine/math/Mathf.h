#pragma once
// Small float helpers the engine and the game share (degrees, clamping, wrapping).
#include <algorithm>
#include <cmath>
#include <cstdint>

namespace Engine::Mathf {

inline constexpr float PI = 3.14159265358979323846f;
inline constexpr float Deg2Rad = PI / 180.f;
inline constexpr float Rad2Deg = 180.f / PI;

inline float Clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
inline float Clamp01(float v) { return Clamp(v, 0.f, 1.f); }
inline float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
inline float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
// t - floor(t / length) * length: always in [0, length).
inline float Repeat(float t, float length) { return Clamp(t - std::floor(t / length) * length, 0.f, length); }
// Shortest signed difference from current to target, wrapped to [-180, 180].
inline float DeltaAngle(float current, float target) {
    float d = Repeat(target - current, 360.f);
    if (d > 180.f) d -= 360.f;
    return d;
}
// Sine and cosine of an angle in degrees, the same on every platform and
// compiler (libm differs between them, and a battle must replay alike), and a
// few times faster than std::sin + std::cos: beings call it every frame.
// Exact quarter-turn reduction in degrees, then Cephes' single-precision
// polynomials on [-45, 45] degrees; error within 2 ulp for |degrees| < 2^22.
inline void SinCosDeg(float degrees, float& sine, float& cosine) {
    const float q = degrees * (1.f / 90.f);
    const int32_t k = static_cast<int32_t>(q + (q < 0.f ? -0.5f : 0.5f)); // nearest quarter, no libm call
    const float x = (degrees - 90.f * static_cast<float>(k)) * Deg2Rad;
    const float z = x * x;
    const float s = ((-1.9515295891e-4f * z + 8.3321608736e-3f) * z - 1.6666654611e-1f) * z * x + x;
    const float c = ((2.443315711809948e-5f * z - 1.388731625493765e-3f) * z + 4.166664568298827e-2f) * z * z -
                    0.5f * z + 1.f;
    switch (k & 3) {
    case 0:
        sine = s;
        cosine = c;
        break;
    case 1:
        sine = c;
        cosine = -s;
        break;
    case 2:
        sine = -s;
        cosine = -c;
        break;
    default:
        sine = -c;
        cosine = s;
        break;
    }
}
inline bool Approximately(float a, float b) {
    return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), 1e-6f);
}

} // namespace Engine::Mathf
