#pragma once
// Plain value types of the battle records (positions, rotations, colours). The views
// convert them to the engine's types; the rules only need these few operations.
#include <cmath>

namespace GameLogic {

struct Vec2 {
    float x = 0.f, y = 0.f;
};

struct Vec3 {
    float x = 0.f, y = 0.f, z = 0.f;
    Vec3 operator+(const Vec3& o) const { return {x + o.x, y + o.y, z + o.z}; }
    Vec3 operator-(const Vec3& o) const { return {x - o.x, y - o.y, z - o.z}; }
    bool operator==(const Vec3&) const = default;
    float SqrMagnitude() const { return x * x + y * y + z * z; }
    float Magnitude() const { return std::sqrt(SqrMagnitude()); }
};

inline float Distance(const Vec3& a, const Vec3& b) { return (a - b).Magnitude(); }

struct Quat {
    float x = 0.f, y = 0.f, z = 0.f, w = 1.f; // identity
    static Quat FromZDegrees(float degrees) {
        const float half = degrees * 3.14159265358979f / 360.f;
        return {0.f, 0.f, std::sin(half), std::cos(half)};
    }
    // Rotation about z in degrees, in (-180, 180].
    float ZDegrees() const { return std::atan2(z, w) * 360.f / 3.14159265358979f; }
};

struct RGBA {
    float r = 0.f, g = 0.f, b = 0.f, a = 0.f;
    bool operator==(const RGBA&) const = default;
};

// "#RRGGBB" (alpha 1) or "#RRGGBBAA"; unreadable text gives transparent black.
RGBA ParseHexColor(const char* text);

} // namespace GameLogic
