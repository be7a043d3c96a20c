/*
 * Puts a filter on a car's inputs that first turns the steer input into a correction towards a
 * heading and then forces slow cars forward. InstallOnEveryCar hooks it to the event of a car
 * starting, so it has to be called before the cars start.
 */
#include "game/race/race_driving.h"

#include <algorithm>

#include "engine/scene/scene_object.h"
#include "game/race/calculate_angle.h"
#include "game/race/gameplay_handler.h"
#include "vehicle/car_controller.h"

namespace dravelin {

void RaceDriving::Install(CarController& car) {
    car.SetInputFilter([](const CarController& driven, DriverInputs& inputs) {
        if (driven.CanControl() && !driven.ExternallyDriven() && inputs.handbrake <= 0) {
            // With a 40 degree lock, 65 percent is 26, capped to 24, so half steer asks for a
            // heading of 12 degrees. Being 12 degrees off it gives a steer of 0.48.
            const float heading = inputs.steer * std::min(kHeadingShareOfLock * driven.steerAngle, kMaxHeading);
            const float off = ZD_CalculateAngle::CalculateAngle(driven.Object().Rotation(), Quat::Euler(0, heading, 0));
            inputs.steer = off / kFullSteerDegrees * static_cast<float>(driven.Direction());
        }
        // Runs after the steering, which therefore still sees a pulled handbrake before it is
        // released here.
        if (ZD_GamePlayHandler::Instance() && driven.Speed() < kForcedDriveSpeed) {
            inputs.throttle = 1;
            inputs.brake = 0;
            inputs.handbrake = 0;
        }
    });
}

void RaceDriving::InstallOnEveryCar() {
    static bool installed = false;
    // A second subscription would install the filter twice on each car.
    if (installed) return;
    installed = true;
    CarController::Started.Subscribe([](CarController& car) { Install(car); });
}

}  // namespace dravelin
