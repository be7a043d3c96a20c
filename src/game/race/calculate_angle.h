#pragma once

#include "engine/core/quaternion.h"

namespace dravelin {

struct ZD_CalculateAngle {
    // Degrees from a's heading to b's, each the forward axis turned and read on the ground, in (-180, 180].
    static float CalculateAngle(Quat a, Quat b);
    // Which way the target lies from the forward direction about the up axis: 1, -1, or 0 when straight.
    static float ChaseAngle(Vec3 forward, Vec3 target, Vec3 up);
};

}  // namespace dravelin
