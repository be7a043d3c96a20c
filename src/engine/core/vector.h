/*
 * Gives the engine's two- and three-component float vectors, with arithmetic by component and the
 * usual products, blends and distances. They are plain values: operators return new vectors, and
 * the compound ones assign the result of the plain ones. The arithmetic is constexpr, while
 * functions that need a square root are not.
 */
#pragma once

#include "engine/core/maths.h"

namespace dravelin {

struct Vec2 {
    float x = 0, y = 0;

    // Exact, without tolerance; a NaN component makes a vector unequal even to itself.
    constexpr bool operator==(const Vec2&) const = default;
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator+(Vec2 v) const { return {x + v.x, y + v.y}; }
    constexpr Vec2 operator-(Vec2 v) const { return {x - v.x, y - v.y}; }
    // Component by component, not a dot product: (2, 3) * (4, 5) is (8, 15).
    constexpr Vec2 operator*(Vec2 v) const { return {x * v.x, y * v.y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    // No check for zero: a zero divisor gives infinities or NaN.
    constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
    constexpr Vec2& operator+=(Vec2 v) { return *this = *this + v; }
    constexpr Vec2& operator-=(Vec2 v) { return *this = *this - v; }

    float Length() const { return std::sqrt(x * x + y * y); }
    // Zero stays zero.
    Vec2 Normalized() const { return Length() > 1e-12f ? *this / Length() : Vec2{}; }
};

// Left-handed: x right, y up, z forward. Metres.
struct Vec3 {
    float x = 0, y = 0, z = 0;

    constexpr bool operator==(const Vec3&) const = default;
    constexpr Vec3 operator-() const { return {-x, -y, -z}; }
    constexpr Vec3 operator+(Vec3 v) const { return {x + v.x, y + v.y, z + v.z}; }
    constexpr Vec3 operator-(Vec3 v) const { return {x - v.x, y - v.y, z - v.z}; }
    constexpr Vec3 operator*(Vec3 v) const { return {x * v.x, y * v.y, z * v.z}; }
    constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vec3 operator/(float s) const { return {x / s, y / s, z / s}; }
    constexpr Vec3& operator+=(Vec3 v) { return *this = *this + v; }
    constexpr Vec3& operator-=(Vec3 v) { return *this = *this - v; }
    constexpr Vec3& operator*=(float s) { return *this = *this * s; }

    // Needs no square root, so it suits comparisons against a squared limit, as in Normalized.
    constexpr float LengthSquared() const { return x * x + y * y + z * z; }
    float Length() const { return std::sqrt(LengthSquared()); }
    // Zero stays zero.
    Vec3 Normalized() const { return LengthSquared() > 1e-24f ? *this / Length() : Vec3{}; }
    bool IsFinite() const { return std::isfinite(x) && std::isfinite(y) && std::isfinite(z); }
};

inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kForward{0, 0, 1};
inline constexpr Vec3 kUnitScale{1, 1, 1};

constexpr Vec2 operator*(float s, Vec2 v) {
    return v * s;
}

constexpr Vec3 operator*(float s, Vec3 v) {
    return v * s;
}

constexpr float Dot(Vec2 a, Vec2 b) {
    return a.x * b.x + a.y * b.y;
}

constexpr float Dot(Vec3 a, Vec3 b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

// At right angles to both inputs, and zero when they are parallel. Order matters: Cross(kRight,
// kUp) is kForward, and swapped it is the opposite.
constexpr Vec3 Cross(Vec3 a, Vec3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

// Taken per component, so the result may equal neither input: (1, 5, 0) and (3, 4, 0) give (1, 4,
// 0).
constexpr Vec3 Min(Vec3 a, Vec3 b) {
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::min(a.z, b.z)};
}

constexpr Vec3 Max(Vec3 a, Vec3 b) {
    return {std::max(a.x, b.x), std::max(a.y, b.y), std::max(a.z, b.z)};
}

// The fraction is held to 0..1, so 1.5 ends at `to` instead of passing it.
constexpr Vec2 Lerp(Vec2 from, Vec2 to, float fraction) {
    return from + (to - from) * Clamp01(fraction);
}

constexpr Vec3 Lerp(Vec3 from, Vec3 to, float fraction) {
    return from + (to - from) * Clamp01(fraction);
}

inline float Distance(Vec2 a, Vec2 b) {
    return (a - b).Length();
}

inline float Distance(Vec3 a, Vec3 b) {
    return (a - b).Length();
}

Vec2 MoveTowards(Vec2 from, Vec2 to, float maxStep);
Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep);
// Turns the direction and blends the length.
Vec3 Slerp(Vec3 from, Vec3 to, float fraction);
// 0 when either has no length.
float AngleDegrees(Vec3 a, Vec3 b);

}  // namespace dravelin
