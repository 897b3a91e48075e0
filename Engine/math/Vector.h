/*
 * Float vectors in two and three components, with arithmetic, length, dot product and
 * interpolation computed component by component. Binary operators return new values, while the
 * compound ones change the left side and return it for chaining. Length-based helpers build on
 * SqrMagnitude, and Distance is the Magnitude of a difference. The two types meet in an implicit
 * widening to Vector3 with z = 0 and in XY, which drops z again.
 */
#pragma once
// Engine value types for positions and directions. Plain aggregates, header only,
// so every layer can use them without pulling in anything heavy.
#include <cmath>

namespace Engine {

struct Vector2 {
    float x = 0.f, y = 0.f;
    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}

    constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vector2 operator-() const { return {-x, -y}; }
    constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
    // The divisor is not checked: s must be non-zero, or the components become infinite or NaN.
    constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
    Vector2& operator+=(Vector2 o) {
        x += o.x;
        y += o.y;
        return *this;
    }
    Vector2& operator-=(Vector2 o) {
        x -= o.x;
        y -= o.y;
        return *this;
    }
    Vector2& operator*=(float s) {
        x *= s;
        y *= s;
        return *this;
    }
    // Exact comparison per component with no tolerance, so results of rounded arithmetic may
    // differ, and a NaN component makes a vector unequal even to itself.
    constexpr bool operator==(const Vector2&) const = default;

    // Needs no square root, so it stays constexpr and suits comparisons against a squared limit.
    constexpr float SqrMagnitude() const { return x * x + y * y; }
    float Magnitude() const { return std::sqrt(SqrMagnitude()); }
    // Zero vector when the length is 1e-5 or less (avoids blowing up tiny vectors).
    Vector2 Normalized() const {
        float m = Magnitude();
        // (3, 4) has m = 5 and gives (0.6, 0.8). A NaN length fails the comparison too and yields
        // zero.
        return m > 1e-5f ? Vector2{x / m, y / m} : Vector2{};
    }
    static constexpr float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
    static float Distance(Vector2 a, Vector2 b) { return (a - b).Magnitude(); }
    // t is not clamped, unlike Mathf::Lerp: from (0, 0) to (10, 0), t = 1.5 gives (15, 0).
    static constexpr Vector2 Lerp(Vector2 a, Vector2 b, float t) { return a + (b - a) * t; }
    static constexpr Vector2 Zero() { return {0.f, 0.f}; }
    static constexpr Vector2 One() { return {1.f, 1.f}; }
};

constexpr Vector2 operator*(float s, Vector2 v) { return v * s; }

struct Vector3 {
    float x = 0.f, y = 0.f, z = 0.f;
    constexpr Vector3() = default;
    constexpr Vector3(float x_, float y_, float z_ = 0.f) : x(x_), y(y_), z(z_) {}
    // Lets a Vector2 stand where a Vector3 is expected, so adding one to a Vector3 leaves z
    // unchanged.
    constexpr Vector3(Vector2 v) : x(v.x), y(v.y), z(0.f) {} // NOLINT: implicit like the engine types games expect

    constexpr Vector2 XY() const { return {x, y}; }
    constexpr Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vector3 operator-() const { return {-x, -y, -z}; }
    constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
    Vector3& operator+=(Vector3 o) {
        x += o.x;
        y += o.y;
        z += o.z;
        return *this;
    }
    Vector3& operator-=(Vector3 o) {
        x -= o.x;
        y -= o.y;
        z -= o.z;
        return *this;
    }
    Vector3& operator*=(float s) {
        x *= s;
        y *= s;
        z *= s;
        return *this;
    }
    constexpr bool operator==(const Vector3&) const = default;

    constexpr float SqrMagnitude() const { return x * x + y * y + z * z; }
    float Magnitude() const { return std::sqrt(SqrMagnitude()); }
    Vector3 Normalized() const {
        float m = Magnitude();
        return m > 1e-5f ? Vector3{x / m, y / m, z / m} : Vector3{};
    }
    static constexpr float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    static float Distance(Vector3 a, Vector3 b) { return (a - b).Magnitude(); }
    static constexpr Vector3 Lerp(Vector3 a, Vector3 b, float t) { return a + (b - a) * t; }
    static constexpr Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    // Scales v down to maxLength when longer.
    static Vector3 ClampMagnitude(Vector3 v, float maxLength) {
        // Compared squared, so vectors already short enough return unchanged without a square
        // root.
        float sq = v.SqrMagnitude();
        if (sq <= maxLength * maxLength) return v;
        // (3, 4, 0) with maxLength 2: 25 > 4, so (0.6, 0.8, 0) * 2 = (1.2, 1.6, 0).
        return v.Normalized() * maxLength;
    }
    static constexpr Vector3 Zero() { return {0.f, 0.f, 0.f}; }
    static constexpr Vector3 One() { return {1.f, 1.f, 1.f}; }
};

constexpr Vector3 operator*(float s, Vector3 v) { return v * s; }

} // namespace Engine
