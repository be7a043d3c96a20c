#pragma once

#include "engine/core/event.h"

namespace dravelin {

// How a player without a keyboard steers.
enum class MobileController { TouchScreen, Gyro, SteeringWheel, Joystick };
enum class SpeedUnits { Kmh, Mph };

// The driving settings of this run. The tilt sensitivity is not stored: each launch starts from the default.
class VehicleSettings {
public:
    static constexpr float kDefaultTiltSensitivity = 2.5f;
    static constexpr float kMphPerKmh = 0.62f;

    static bool MobileControlsEnabled() { return mobileControls_; }
    static void SetMobileControlsEnabled(bool enabled) { mobileControls_ = enabled; }
    static MobileController Controller() { return controller_; }
    static void SetController(MobileController controller);
    static SpeedUnits Units() { return units_; }
    static void SetUnits(SpeedUnits units) { units_ = units; }
    static float TiltSensitivity() { return tiltSensitivity_; }
    static void SetTiltSensitivity(float sensitivity) { tiltSensitivity_ = sensitivity; }

    // A speed in km/h in the chosen units.
    static float ShownSpeed(float kmh) { return units_ == SpeedUnits::Mph ? kmh * kMphPerKmh : kmh; }

    static inline Event<MobileController> ControllerChanged;

private:
    static inline bool mobileControls_ = true;
    static inline MobileController controller_ = MobileController::TouchScreen;
    static inline SpeedUnits units_ = SpeedUnits::Kmh;
    static inline float tiltSensitivity_ = kDefaultTiltSensitivity;
};

}  // namespace dravelin
