#pragma once

#include "engine/core/vector.h"

namespace dravelin {

// A rotation; the default is none. `a * b` turns by b, then by a.
struct Quat {
    float x = 0, y = 0, z = 0, w = 1;

    // Applies z (roll), then x (pitch, positive is nose down), then y (yaw, positive is to the right).
    static Quat Euler(float xDegrees, float yDegrees, float zDegrees);
    static Quat Euler(Vec3 degrees) { return Euler(degrees.x, degrees.y, degrees.z); }
    static Quat AngleAxis(float degrees, Vec3 axis);
    static Quat LookRotation(Vec3 forward, Vec3 up = kUp);
    static Quat FromTo(Vec3 from, Vec3 to);

    constexpr bool operator==(const Quat&) const = default;
    constexpr Quat operator*(Quat q) const {
        return {w * q.x + x * q.w + y * q.z - z * q.y, w * q.y + y * q.w + z * q.x - x * q.z,
                w * q.z + z * q.w + x * q.y - y * q.x, w * q.w - x * q.x - y * q.y - z * q.z};
    }
    constexpr Vec3 operator*(Vec3 v) const {
        const Vec3 axis{x, y, z};
        const Vec3 twice = Cross(axis, v) * 2;
        return v + twice * w + Cross(axis, twice);
    }

    constexpr Quat Inverse() const { return {-x, -y, -z, w}; }
    Quat Normalized() const;
    // Each in [0, 360).
    Vec3 EulerAngles() const;
};

// The shorter way round.
Quat Slerp(Quat from, Quat to, float fraction);
float AngleDegrees(Quat a, Quat b);

}  // namespace dravelin
