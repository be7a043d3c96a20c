/*
 * Builds rotations from angles, axes and directions, turns them back into Euler angles, and blends
 * or compares two of them. A direction that normalises to zero gives the identity. LookRotation
 * goes through a matrix basis, and falls back on FromTo when the up vector leaves the sideways
 * direction undefined.
 */
#include "engine/core/quaternion.h"

#include <algorithm>
#include <cmath>

namespace dravelin {
namespace {

constexpr float kTiny = 1e-6f;

float Dot(Quat a, Quat b) {
    return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
}

// Crossing with an axis almost parallel to `unit` would give a vector near zero, so kRight gives
// way to kUp once x reaches 0.9.
Vec3 AnyPerpendicular(Vec3 unit) {
    return Cross(unit, std::abs(unit.x) < 0.9f ? kRight : kUp).Normalized();
}

// From the columns of a rotation matrix: where x, y and z go.
Quat FromBasis(Vec3 right, Vec3 up, Vec3 forward) {
    // The trace is 4w² - 1, so s below is 4w. When it is not positive, the largest of x, y and z
    // takes that place, which keeps the divisor well away from zero. A half turn about y has trace
    // -1 and up.y = 1: s = sqrt(4) * 2 = 4, so y = 1 and w = 0.
    const float trace = right.x + up.y + forward.z;
    Quat q;
    if (trace > 0) {
        const float s = std::sqrt(trace + 1) * 2;
        q = {(up.z - forward.y) / s, (forward.x - right.z) / s, (right.y - up.x) / s, s / 4};
    } else if (right.x > up.y && right.x > forward.z) {
        const float s = std::sqrt(1 + right.x - up.y - forward.z) * 2;
        q = {s / 4, (up.x + right.y) / s, (forward.x + right.z) / s, (up.z - forward.y) / s};
    } else if (up.y > forward.z) {
        const float s = std::sqrt(1 + up.y - right.x - forward.z) * 2;
        q = {(up.x + right.y) / s, s / 4, (forward.y + up.z) / s, (forward.x - right.z) / s};
    } else {
        const float s = std::sqrt(1 + forward.z - right.x - up.y) * 2;
        q = {(forward.x + right.z) / s, (forward.y + up.z) / s, s / 4, (right.y - up.x) / s};
    }
    return q.Normalized();
}

// Into [0, 360); rounding must not leave 360 itself.
float WrapDegrees(float degrees) {
    const float wrapped = Wrap(degrees, 360);
    // An angle of -1e-6 wraps to 360 - 1e-6, which rounds to 360 in a float.
    return wrapped >= 360 ? 0 : wrapped;
}

}  // namespace

Quat Quat::Euler(float xDegrees, float yDegrees, float zDegrees) {
    return AngleAxis(yDegrees, kUp) * AngleAxis(xDegrees, kRight) * AngleAxis(zDegrees, kForward);
}

Quat Quat::AngleAxis(float degrees, Vec3 axis) {
    const Vec3 unit = axis.Normalized();
    if (unit == Vec3{}) return {};
    const float half = degrees * kRadiansPerDegree / 2;
    const float s = std::sin(half);
    return {unit.x * s, unit.y * s, unit.z * s, std::cos(half)};
}

Quat Quat::LookRotation(Vec3 forward, Vec3 up) {
    const Vec3 f = forward.Normalized();
    if (f == Vec3{}) return {};
    const Vec3 right = Cross(up, f);
    if (right.LengthSquared() < kTiny * kTiny) return FromTo(kForward, f);
    const Vec3 r = right.Normalized();
    // The second axis is computed afresh because the given `up` need not be perpendicular to
    // `forward`.
    return FromBasis(r, Cross(f, r), f);
}

Quat Quat::FromTo(Vec3 from, Vec3 to) {
    const Vec3 a = from.Normalized(), b = to.Normalized();
    if (a == Vec3{} || b == Vec3{}) return {};
    const float cosine = Dot(a, b);
    // For opposite directions the cross product and 1 + cosine both vanish; w = 0 makes a half
    // turn about any perpendicular axis.
    if (cosine < -1 + kTiny) {
        const Vec3 axis = AnyPerpendicular(a);
        return {axis.x, axis.y, axis.z, 0};
    }
    const Vec3 axis = Cross(a, b);
    // The axis has length sin(angle), and normalising it with 1 + cos(angle) yields the half-angle
    // sine and cosine. At 90 degrees both are 1 and become 0.707.
    return Quat{axis.x, axis.y, axis.z, 1 + cosine}.Normalized();
}

Quat Quat::Normalized() const {
    const float length = std::sqrt(Dot(*this, *this));
    if (length < kTiny) return {};
    return {x / length, y / length, z / length, w / length};
}

// The inverse of Euler: R = Ry * Rx * Rz, whose element (y, z) is -sin(pitch).
Vec3 Quat::EulerAngles() const {
    const Quat q = Normalized();
    // Rounding can push the sine just past 1, where asin gives NaN.
    const float sinPitch = Clamp(-2 * (q.y * q.z - q.w * q.x), -1, 1);
    float pitch = std::asin(sinPitch), yaw, roll;
    constexpr float kGimbalLock = 0.99999f;
    if (std::abs(sinPitch) < kGimbalLock) {
        yaw = std::atan2(2 * (q.x * q.z + q.w * q.y), 1 - 2 * (q.x * q.x + q.y * q.y));
        roll = std::atan2(2 * (q.x * q.y + q.w * q.z), 1 - 2 * (q.x * q.x + q.z * q.z));
    } else {
        // Yaw and roll turn about one axis here; all of the turn goes to yaw.
        yaw = std::atan2(-2 * (q.x * q.z - q.w * q.y), 1 - 2 * (q.y * q.y + q.z * q.z));
        roll = 0;
    }
    return {WrapDegrees(pitch * kDegreesPerRadian), WrapDegrees(yaw * kDegreesPerRadian),
            WrapDegrees(roll * kDegreesPerRadian)};
}

Quat Slerp(Quat from, Quat to, float fraction) {
    fraction = Clamp01(fraction);
    float cosine = Dot(from, to);
    // q and -q are the same rotation; flipping one end avoids the long way round.
    if (cosine < 0) {
        to = {-to.x, -to.y, -to.z, -to.w};
        cosine = -cosine;
    }
    float a = 1 - fraction, b = fraction;
    // Close to 1 the sine of the angle nears zero, so the plain linear weights stay and the final
    // normalising restores the length.
    if (cosine < 0.9995f) {
        const float angle = std::acos(cosine);
        const float s = std::sin(angle);
        a = std::sin(a * angle) / s;
        b = std::sin(b * angle) / s;
    }
    return Quat{a * from.x + b * to.x, a * from.y + b * to.y, a * from.z + b * to.z, a * from.w + b * to.w}
        .Normalized();
}

float AngleDegrees(Quat a, Quat b) {
    // The absolute value treats q and -q as equal, and the minimum keeps acos within its domain.
    const float cosine = std::min(std::abs(Dot(a.Normalized(), b.Normalized())), 1.0f);
    return 2 * std::acos(cosine) * kDegreesPerRadian;
}

}  // namespace dravelin
