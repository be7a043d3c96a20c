#pragma once

#include "vehicle/driver_inputs.h"

namespace dravelin {

// What the on-screen controls hold now. They write it; the player's input source reads it.
struct MobileInputs {
    bool gas = false;
    bool brake = false;
    bool left = false;
    bool right = false;
    bool handbrake = false;
    bool nitrous = false;
    float steeringWheel = 0;  // -1..1
    float joystick = 0;       // -1..1

    static MobileInputs& Current();
};

// The player's driving: the keyboard, and the on-screen controls of the chosen mobile controller. Keys: up or w,
// down or s, left or a, right or d, space for the handbrake, left shift for nitrous.
class PlayerInput : public InputSource {
public:
    static constexpr float kTiltFollowRate = 5;  // Of the difference per second.

    DriverInputs Read(const CarController& car) override;
    // The tilt steering now, after its smoothing.
    float Tilt() const { return tilt_; }

private:
    float tilt_ = 0;
};

// Inputs received from elsewhere, such as an online opponent's machine: they stand until the next arrive.
class ReceivedInput : public InputSource {
public:
    DriverInputs Read(const CarController&) override { return inputs; }
    DriverInputs inputs;
};

}  // namespace dravelin
