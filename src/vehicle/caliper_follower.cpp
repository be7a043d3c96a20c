/*
 * Places the caliper on each late update, relative to the seat taken at start.
 */
#include "vehicle/caliper_follower.h"

#include "engine/scene/scene_object.h"
#include "vehicle/car_wheel.h"

namespace dravelin {

void CaliperFollower::OnStart() {
    seat_ = Object().LocalPosition();
}

void CaliperFollower::OnLateUpdate() {
    if (!wheel) return;
    // Measured from seat_, not from the current position, so drops do not add up: an extension of
    // 0.1 puts it 0.1 below the seat.
    Object().SetLocalPosition(seat_ - Vec3{0, wheel->Extension(), 0});
    Object().SetLocalRotation(Quat::Euler(0, wheel->SteerDegrees(), 0));
}

}  // namespace dravelin
