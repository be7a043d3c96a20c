#pragma once

#include "engine/core/quaternion.h"
#include "engine/core/vector.h"

namespace dravelin {

// How the visible body of a car leans under braking and acceleration, and how much of the real vehicle's large pitch
// and roll it hides. Angles in degrees; positive pitch is nose down.
struct BodyVisualSettings {
    bool useBodyPitchFeedback = true;
    float bodyPitchFromAcceleration = 0.038f;  // degrees per m/s²
    float maxBodyPitchFromAcceleration = 0.56f;
    float bodyPitchFromBrakeInput = 1.25f;
    float bodyPitchFromThrottleInput = 0.03f;
    float maxBodyPitchAngle = 2.4f;           // Used clamped to 0.25..0.95.
    float bodyPitchResponse = 5.5f;           // per second
    float bodyPitchAccelerationResponse = 4;  // per second
    bool useBodyRollVisualLimit = true;
    float bodyRollVisualLimitStartAngle = 11;    // Used as at least 0.1.
    float bodyRollVisualLimitStrength = 0.35f;   // Used as at least 0.35.
    float maxBodyRollVisualCompensation = 5;     // Used as at least 5.
    float bodyPitchVisualLimitStartAngle = 8;    // Used clamped to 0.65..2.2.
    float bodyPitchVisualLimitStrength = 0.35f;  // Used as at least 1.
    float maxBodyPitchVisualCompensation = 4;    // Used as at least 80.
};

// The lean of the body, followed from frame to frame.
struct BodyPitch {
    float previousLocalForwardSpeed = 0;  // m/s
    float smoothedLocalAcceleration = 0;  // m/s²
    float bodyPitchAngle = 0;

    // One frame of `seconds` at this forward speed and these pedals (0..1). Nothing happens in a frame of no time.
    void Step(const BodyVisualSettings& settings, float forwardSpeed, float brake, float throttle, float seconds);
};

// The lean the pedals and the acceleration ask for.
float BodyPitchTarget(const BodyVisualSettings& settings, float brake, float throttle, float acceleration);

// The vehicle's rotation with the part of its pitch and roll beyond the limits taken away.
Quat GetBodyVisualVehicleRotation(const BodyVisualSettings& settings, Quat vehicle);

}  // namespace dravelin
