/*
 * Works out how far a car's visible body leans and how much of the real vehicle's tilt it shows.
 * BodyPitch::Step turns speed changes and pedals into a smoothed angle, with BodyPitchTarget
 * giving the angle to move towards. GetBodyVisualVehicleRotation is independent of that state: it
 * reduces pitch and roll beyond a start angle. The caller combines both results.
 */
#include "game/car/body_visuals.h"

#include <algorithm>
#include <cmath>

#include "engine/core/maths.h"

namespace dravelin {
namespace {

constexpr float kMinPitchLimit = 0.25f;
constexpr float kMaxPitchLimit = 0.95f;
constexpr float kMinPitchStart = 0.65f;
constexpr float kMaxPitchStart = 2.2f;
constexpr float kMinPitchStrength = 1;
constexpr float kMinPitchCompensation = 80;
constexpr float kMinRollStart = 0.1f;
constexpr float kMinRollStrength = 0.35f;
constexpr float kMinRollCompensation = 5;
// Below this squared length the forward direction points straight up or down and has no heading.
constexpr float kNoHeading = 0.0001f;

// Brings an angle from 0..360 to a signed one, so 350 becomes -10 and a slight tilt the other way
// is not read as a huge one.
float SignedDegrees(float degrees) {
    return degrees > 180 ? degrees - 360 : degrees;
}

float SignOf(float value) {
    return value >= 0 ? 1.0f : -1.0f;
}

}  // namespace

float BodyPitchTarget(const BodyVisualSettings& s, float brake, float throttle, float acceleration) {
    const float accelerationShare = std::clamp(s.bodyPitchFromAcceleration * acceleration,
                                               -s.maxBodyPitchFromAcceleration, s.maxBodyPitchFromAcceleration);
    const float limit = std::clamp(s.maxBodyPitchAngle, kMinPitchLimit, kMaxPitchLimit);
    return std::clamp(brake * s.bodyPitchFromBrakeInput - throttle * s.bodyPitchFromThrottleInput - accelerationShare,
                      -limit, limit);
}

void BodyPitch::Step(const BodyVisualSettings& s, float forwardSpeed, float brake, float throttle, float seconds) {
    if (seconds <= 0) return;
    if (!s.useBodyPitchFeedback) {
        // The speed is still followed while feedback is off, so switching it on again does not
        // read the whole change since then as one frame's acceleration.
        previousLocalForwardSpeed = forwardSpeed;
        smoothedLocalAcceleration = 0;
        bodyPitchAngle += Clamp01(seconds * std::max(s.bodyPitchResponse, 1.0f)) * (0 - bodyPitchAngle);
        return;
    }
    const float rawAcceleration = (forwardSpeed - previousLocalForwardSpeed) / seconds;
    previousLocalForwardSpeed = forwardSpeed;
    // Slowing from 20 to 19.8 m/s in 0.02 s is -10 m/s² raw; at a response of 4 the smoothed value
    // moves 0.08 of the way, from 0 to -0.8. Clamp01 stops a long frame from overshooting.
    smoothedLocalAcceleration +=
        (rawAcceleration - smoothedLocalAcceleration) * Clamp01(seconds * s.bodyPitchAccelerationResponse);
    const float target = BodyPitchTarget(s, brake, throttle, smoothedLocalAcceleration);
    bodyPitchAngle += Clamp01(seconds * s.bodyPitchResponse) * (target - bodyPitchAngle);
}

Quat GetBodyVisualVehicleRotation(const BodyVisualSettings& s, Quat vehicle) {
    const Vec3 forward = vehicle * kForward;
    const Vec3 level{forward.x, 0, forward.z};
    if (level.LengthSquared() < kNoHeading) return vehicle;
    // Measured against a level rotation with the same heading, so yaw drops out and pitch and roll
    // remain.
    const Vec3 angles = (Quat::LookRotation(level, kUp).Inverse() * vehicle).EulerAngles();
    const float pitch = SignedDegrees(angles.x);
    const float roll = SignedDegrees(angles.z);

    // By default a pitch of 6 degrees exceeds the clamped start of 2.2 by 3.8, and at strength 1
    // all of that is removed, leaving 2.2.
    const float pitchCorrection = std::min(
        std::max(s.bodyPitchVisualLimitStrength, kMinPitchStrength) *
            std::max(std::abs(pitch) - std::clamp(s.bodyPitchVisualLimitStartAngle, kMinPitchStart, kMaxPitchStart),
                     0.0f),
        std::max(s.maxBodyPitchVisualCompensation, kMinPitchCompensation));
    float rollExcess = std::abs(roll) - std::max(s.bodyRollVisualLimitStartAngle, kMinRollStart);
    if (rollExcess < 0 || !s.useBodyRollVisualLimit) rollExcess = 0;
    // By default a roll of 21 degrees is 10 over the start and loses 3.5; a roll of 31 would lose
    // 7 but is capped at 5.
    const float rollCorrection = std::min(std::max(s.bodyRollVisualLimitStrength, kMinRollStrength) * rollExcess,
                                          std::max(s.maxBodyRollVisualCompensation, kMinRollCompensation));
    if (pitchCorrection == 0 && rollCorrection == 0) return vehicle;

    // The axes are the vehicle's own, expressed in world space, so the corrections multiply from
    // the left.
    const Quat undoPitch = Quat::AngleAxis(-SignOf(pitch) * pitchCorrection, vehicle * kRight);
    const Quat undoRoll = Quat::AngleAxis(-SignOf(roll) * rollCorrection, vehicle * kForward);
    return undoRoll * undoPitch * vehicle;
}

}  // namespace dravelin
