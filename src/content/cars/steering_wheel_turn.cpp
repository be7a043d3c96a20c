#include "content/cars/steering_wheel_turn.h"

#include "engine/scene/scene_object.h"
#include "vehicle/car_controller.h"

namespace dravelin {

void SteeringWheelTurn::OnStart() {
    rest_ = Object().LocalRotation();
}

void SteeringWheelTurn::OnLateUpdate() {
    if (!car) return;
    // Steering right turns the wheel's top to the right, clockwise as the driver sees it.
    Object().SetLocalRotation(rest_ * Quat::Euler(0, 0, -car->SteerInput() * kDegreesAtFullLock));
}

}  // namespace dravelin
