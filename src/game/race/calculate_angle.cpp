/*
 * Compares directions: a signed angle between two headings, and the side on which a target lies.
 */
#include "game/race/calculate_angle.h"

#include <cmath>

#include "engine/core/maths.h"
#include "engine/core/vector.h"

namespace dravelin {
namespace {

float Heading(Quat rotation) {
    const Vec3 forward = rotation * kForward;
    return std::atan2(forward.x, forward.z) * kDegreesPerRadian;
}

}  // namespace

float ZD_CalculateAngle::CalculateAngle(Quat a, Quat b) {
    float difference = std::fmod(Heading(b) - Heading(a), 360.0f);
    // fmod keeps the sign, so turning from 170 to -170 gives -340, which becomes 20, the short way
    // round.
    if (difference < 0) difference += 360;
    return difference > 180 ? difference - 360 : difference;
}

float ZD_CalculateAngle::ChaseAngle(Vec3 forward, Vec3 target, Vec3 up) {
    const float side = Dot(Cross(forward, target), up);
    return side > 0 ? 1.0f : side < 0 ? -1.0f : 0.0f;
}

}  // namespace dravelin
