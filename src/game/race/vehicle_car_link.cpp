/*
 * Passes the race's questions and orders for a car on to the CarController found on the same
 * object in OnCreate. Without one, the numbers read 0, the yes-or-no answers are false and the
 * setters do nothing.
 */
#include "game/race/vehicle_car_link.h"

#include "engine/physics/rigidbody.h"
#include "engine/scene/scene_object.h"

namespace dravelin {

void VehicleCarLink::OnCreate() {
    car_ = Object().Get<CarController>();
}

float VehicleCarLink::Speed() const {
    return car_ ? car_->Speed() : 0;
}

bool VehicleCarLink::CanControl() const {
    return car_ && car_->CanControl();
}

void VehicleCarLink::SetCanControl(bool canControl) {
    if (car_) car_->SetCanControl(canControl);
}

bool VehicleCarLink::EngineRunning() const {
    return car_ && car_->EngineRunning();
}

void VehicleCarLink::SetEngineRunning(bool running) {
    if (car_) car_->SetEngineRunning(running);
}

bool VehicleCarLink::HighBeam() const {
    return car_ && car_->HighBeamHeadLightsOn();
}

void VehicleCarLink::SetLowBeam(bool on) {
    if (car_) car_->SetLowBeam(on);
}

void VehicleCarLink::SetHighBeam(bool on) {
    if (car_) car_->SetHighBeam(on);
}

Vec3 VehicleCarLink::CenterOfMass() const {
    // A centre of mass object set on the car takes precedence over the body's computed centre;
    // with no controller the object's own position stands in.
    if (car_ && car_->centerOfMass) return car_->centerOfMass->Position();
    return car_ ? car_->Body().WorldCenterOfMass() : Object().Position();
}

float VehicleCarLink::MaxSteerAngle() const {
    return car_ ? car_->steerAngle : 0;
}

}  // namespace dravelin
