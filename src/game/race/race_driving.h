#pragma once

namespace dravelin {

class CarController;

// The race's rules of driving, put into the car's input step:
//  - in a race scene every car below kForcedDriveSpeed drives on at full throttle, whoever drives it, during the
//    countdown too;
//  - the player steers towards a heading along the road rather than turning the wheel, unless the handbrake is on.
struct RaceDriving {
    static constexpr float kForcedDriveSpeed = 35;  // km/h
    // The heading at full steer: this share of the car's lock, and never more than kMaxHeading.
    static constexpr float kHeadingShareOfLock = 0.65f;
    static constexpr float kMaxHeading = 24;  // degrees
    // Degrees off the heading that ask for full steer.
    static constexpr float kFullSteerDegrees = 25;

    static void Install(CarController& car);
    // Installs it on every car from now on.
    static void InstallOnEveryCar();
};

}  // namespace dravelin
