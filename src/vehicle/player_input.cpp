/*
 * Merges the keyboard and the on-screen controls into one set of driver inputs per read. On-screen
 * values count only while mobile controls are enabled; steering then takes just the chosen
 * controller's value, while the pedals count under each of them.
 */
#include "vehicle/player_input.h"

#include "engine/core/maths.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "vehicle/vehicle_settings.h"

namespace dravelin {
namespace {

float Held(bool held) {
    return held ? 1.0f : 0.0f;
}

float Key(const char* first, const char* second) {
    return Held(Input::GetKey(first) || Input::GetKey(second));
}

}  // namespace

MobileInputs& MobileInputs::Current() {
    static MobileInputs inputs;
    return inputs;
}

DriverInputs PlayerInput::Read(const CarController&) {
    const MobileInputs& screen = MobileInputs::Current();
    const MobileController controller = VehicleSettings::Controller();
    const bool mobile = VehicleSettings::MobileControlsEnabled();

    if (mobile && controller == MobileController::Gyro) {
        // Closes a share of the gap: at 0.02 s a step, 5 * 0.02 moves the tilt a tenth of the way.
        tilt_ = Lerp(tilt_, Input::Tilt() * VehicleSettings::TiltSensitivity(), kTiltFollowRate * Time::Delta());
    } else {
        // Tilt steering starts from the middle when it is chosen again.
        tilt_ = 0;
    }
    float steer = Key("right", "d") - Key("left", "a");
    if (mobile) {
        switch (controller) {
            case MobileController::TouchScreen:
                steer += Held(screen.right) - Held(screen.left);
                break;
            case MobileController::Gyro:
                steer += tilt_;
                break;
            case MobileController::SteeringWheel:
                steer += screen.steeringWheel;
                break;
            case MobileController::Joystick:
                steer += screen.joystick;
                break;
        }
    }
    DriverInputs inputs;
    inputs.throttle = std::max(Key("up", "w"), Held(mobile && screen.gas));
    inputs.brake = std::max(Key("down", "s"), Held(mobile && screen.brake));
    // Keys and screen add up before the clamp: 1 from a key and 0.5 from the joystick give 1, and
    // -1 with 0.5 gives -0.5.
    inputs.steer = Clamp(steer, -1, 1);
    inputs.handbrake = std::max(Held(Input::GetKey("space")), Held(mobile && screen.handbrake));
    inputs.boost = std::max(Key("left shift", "right shift"), Held(mobile && screen.nitrous));
    return inputs;
}

}  // namespace dravelin
