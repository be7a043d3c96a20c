#include "game/car/body_visuals.h"

#include <gtest/gtest.h>

#include <cmath>

namespace dravelin::test {
namespace {

constexpr float kSteadySeconds = 10;
constexpr float kFrame = 1.0f / 60;

float SteadyPitch(float brake, float throttle) {
    BodyPitch pitch;
    const BodyVisualSettings settings;
    for (float t = 0; t < kSteadySeconds; t += kFrame) pitch.Step(settings, 30, brake, throttle, kFrame);
    return pitch.bodyPitchAngle;
}

// The roll and pitch that a level-headed rotation shows, in signed degrees.
Vec3 SignedAngles(Quat rotation) {
    Vec3 angles = rotation.EulerAngles();
    for (float* a : {&angles.x, &angles.y, &angles.z})
        if (*a > 180) *a -= 360;
    return angles;
}

TEST(BodyVisuals, PedalsLeanTheBodyWithinItsLimit) {
    EXPECT_NEAR(SteadyPitch(1, 0), 0.95f, 1e-3f);  // 1.25 asked, 0.95 allowed: nose down.
    EXPECT_NEAR(SteadyPitch(0, 1), -0.03f, 1e-3f);
    EXPECT_NEAR(SteadyPitch(0, 0), 0, 1e-6f);
    // Braking from speed adds the deceleration's share, still within the limit.
    EXPECT_NEAR(BodyPitchTarget({}, 0, 0, -10), 0.38f, 1e-4f);
    EXPECT_NEAR(BodyPitchTarget({}, 0, 0, -40), 0.56f, 1e-4f);
}

TEST(BodyVisuals, WithoutFeedbackTheLeanEasesAwayAndAFrameOfNoTimeChangesNothing) {
    BodyVisualSettings settings;
    BodyPitch pitch{.previousLocalForwardSpeed = 5, .smoothedLocalAcceleration = 3, .bodyPitchAngle = 0.9f};
    pitch.Step(settings, 50, 1, 0, 0);
    EXPECT_EQ(pitch.previousLocalForwardSpeed, 5);
    settings.useBodyPitchFeedback = false;
    for (int i = 0; i < 600; ++i) pitch.Step(settings, 20, 1, 0, kFrame);
    EXPECT_NEAR(pitch.bodyPitchAngle, 0, 1e-4f);
    EXPECT_EQ(pitch.smoothedLocalAcceleration, 0);
    EXPECT_EQ(pitch.previousLocalForwardSpeed, 20);
}

TEST(BodyVisuals, LargeRollAndPitchAreHiddenBeyondTheirLimits) {
    const BodyVisualSettings settings;
    const struct {
        float pitch, roll, shownPitch, shownRoll;
    } cases[] = {
        {0, 5, 0, 5},                          // Within the limits: as it is.
        {0, 21, 0, 17.5f},                     // 0.35 of the 10 degrees beyond 11 removed.
        {0, 40, 0, 35},                        // At most 5 degrees removed.
        {0, -21, 0, -17.5f}, {5, 0, 2.2f, 0},  // Everything beyond 2.2 degrees removed.
        {-5, 0, -2.2f, 0},
    };
    for (const auto& c : cases) {
        const Quat vehicle = Quat::Euler(0, 30, 0) * Quat::Euler(c.pitch, 0, c.roll);
        const Vec3 shown = SignedAngles(Quat::Euler(0, -30, 0) * GetBodyVisualVehicleRotation(settings, vehicle));
        EXPECT_NEAR(shown.x, c.shownPitch, 0.05f) << c.pitch << " " << c.roll;
        EXPECT_NEAR(shown.z, c.shownRoll, 0.05f) << c.pitch << " " << c.roll;
        EXPECT_NEAR(shown.y, 0, 0.05f);
    }
    // Pointing straight up there is no heading to level against.
    const Quat upright = Quat::Euler(-90, 0, 0);
    const Quat kept = GetBodyVisualVehicleRotation(settings, upright);
    EXPECT_NEAR(AngleDegrees(kept, upright), 0, 1e-3f);
}

}  // namespace
}  // namespace dravelin::test
