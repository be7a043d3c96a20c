/*
 * Moves, turns and measures vectors. Both MoveTowards overloads share one template, while Slerp
 * splits its inputs into length and direction, turns the direction with Rotate and borrows an axis
 * from Perpendicular when the inputs give none. Lengths near zero are handled apart, before
 * anything divides by them.
 */
#include "engine/core/vector.h"

namespace dravelin {
namespace {

constexpr float kTinyLength = 1e-6f;

template <class Vector>
Vector MoveVectorTowards(Vector from, Vector to, float maxStep) {
    const Vector step = to - from;
    const float length = step.Length();
    // Returns `to` itself when it is within reach, so a step does not overshoot: from (0, 0) to
    // (3, 4) with step 1 gives (0.6, 0.8).
    return length <= maxStep || length < kTinyLength ? to : from + step / length * maxStep;
}

// Turns `v` about the unit `axis` by `radians`.
Vec3 Rotate(Vec3 v, Vec3 axis, float radians) {
    const float c = std::cos(radians), s = std::sin(radians);
    return v * c + Cross(axis, v) * s + axis * (Dot(axis, v) * (1 - c));
}

// Some direction at right angles to a unit vector.
Vec3 Perpendicular(Vec3 unit) {
    // An axis nearly parallel to `unit` would give a cross product near zero.
    const Vec3 other = std::abs(unit.x) < 0.9f ? kRight : kUp;
    return Cross(unit, other).Normalized();
}

}  // namespace

Vec2 MoveTowards(Vec2 from, Vec2 to, float maxStep) {
    return MoveVectorTowards(from, to, maxStep);
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep) {
    return MoveVectorTowards(from, to, maxStep);
}

Vec3 Slerp(Vec3 from, Vec3 to, float fraction) {
    fraction = Clamp01(fraction);
    const float fromLength = from.Length(), toLength = to.Length();
    if (fromLength < kTinyLength || toLength < kTinyLength) return Lerp(from, to, fraction);
    const Vec3 fromUnit = from / fromLength, toUnit = to / toLength;
    // Rounding can push the cosine just past 1, where acos gives NaN.
    const float cosine = Clamp(Dot(fromUnit, toUnit), -1, 1);
    const Vec3 cross = Cross(fromUnit, toUnit);
    // Opposite directions leave no axis, so any perpendicular serves; for equal ones the angle is
    // about 0.
    const Vec3 axis = cross.LengthSquared() > 1e-12f ? cross.Normalized() : Perpendicular(fromUnit);
    const Vec3 direction = Rotate(fromUnit, axis, std::acos(cosine) * fraction);
    return direction * dravelin::Lerp(fromLength, toLength, fraction);
}

float AngleDegrees(Vec3 a, Vec3 b) {
    const float lengths = a.Length() * b.Length();
    if (lengths < 1e-12f) return 0;
    return std::acos(Clamp(Dot(a, b) / lengths, -1, 1)) * kDegreesPerRadian;
}

}  // namespace dravelin
