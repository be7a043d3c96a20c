/*
 * Checks the quaternion and vector arithmetic by turning known directions and comparing where they
 * land. Most checks compare results, not quaternion components, because a quaternion and its
 * negative are the same rotation. Angles are in degrees, and Euler applies roll first, then pitch,
 * then yaw. Many cases sit where a formula breaks down: straight down, opposite directions and
 * zero vectors.
 */
#include <gtest/gtest.h>

#include "engine/core/quaternion.h"
#include "engine/core/vector.h"

namespace dravelin {
namespace {

constexpr float kTolerance = 1e-4f;

void ExpectNear(Vec3 actual, Vec3 expected) {
    EXPECT_NEAR(actual.x, expected.x, kTolerance);
    EXPECT_NEAR(actual.y, expected.y, kTolerance);
    EXPECT_NEAR(actual.z, expected.z, kTolerance);
}

TEST(Quaternion, EulerTurnsRollThenPitchThenYaw) {
    struct Case {
        Vec3 degrees, input, output;
    };
    // Two-angle cases tell the orders apart. With {90, 0, 90}, roll takes right to up and pitch
    // then takes up to forward; pitch first would leave right alone, and the roll would end at up.
    const Case cases[] = {
        {{0, 90, 0}, kForward, kRight},   // Yaw to the right.
        {{90, 0, 0}, kForward, -kUp},     // Pitch nose down.
        {{0, 0, 90}, kRight, kUp},        // Roll.
        {{90, 90, 0}, kForward, -kUp},    // Pitch before yaw: a yaw after pointing down changes nothing.
        {{90, 0, 90}, kRight, kForward},  // Roll before pitch.
        {{0, 90, 90}, kRight, kUp},       // Roll before yaw.
        {{0, -90, 0}, kForward, -kRight},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.degrees.x << " " << c.degrees.y << " " << c.degrees.z);
        ExpectNear(Quat::Euler(c.degrees) * c.input, c.output);
    }
    EXPECT_EQ(Quat() * Vec3(1, 2, 3), Vec3(1, 2, 3));
}

TEST(Quaternion, EulerAnglesInvertEuler) {
    const Vec3 cases[] = {{0, 0, 0}, {10, 20, 30}, {350, 200, 5}, {45, 359, 180}, {80, 90, 270}};
    for (Vec3 degrees : cases) {
        SCOPED_TRACE(testing::Message() << degrees.x << " " << degrees.y << " " << degrees.z);
        const Vec3 back = Quat::Euler(degrees).EulerAngles();
        ExpectNear(back, degrees);
    }
    // Straight down: yaw and roll share an axis, yet the rotation must survive the trip.
    const Quat down = Quat::Euler(90, 30, 40);
    const Vec3 back = down.EulerAngles();
    // The sine is flat near 90 degrees, where a float error of 6e-8 already moves the angle by
    // about 0.02, so kTolerance would be too strict.
    EXPECT_NEAR(back.x, 90, 0.1f);
    EXPECT_LT(AngleDegrees(Quat::Euler(back), down), 0.1f);
    for (float angle : {back.x, back.y, back.z}) {
        EXPECT_GE(angle, 0);
        EXPECT_LT(angle, 360);
    }
    // Adding 360 to so small a negative angle rounds to exactly 360 in a float, which is outside
    // the range; it must come out as 0.
    EXPECT_EQ(Quat::Euler(0, -1e-9f, 0).EulerAngles().y, 0);
}

TEST(Quaternion, LookRotationAndFromTo) {
    const Vec3 directions[] = {kForward, -kForward, kRight, Vec3{1, 2, 3}, Vec3{0, -5, 0.001f}, kUp};
    for (Vec3 direction : directions) {
        SCOPED_TRACE(testing::Message() << direction.x << " " << direction.y << " " << direction.z);
        const Quat look = Quat::LookRotation(direction);
        ExpectNear(look * kForward, direction.Normalized());
        // Looking straight up leaves the camera's own up level, with y at 0, hence the small
        // allowance below zero.
        EXPECT_GE((look * kUp).y, -kTolerance) << "the camera must not roll over";
        ExpectNear(Quat::FromTo(kRight, direction) * kRight, direction.Normalized());
        // Opposite directions have a zero cross product and so no axis of their own; a half turn
        // about any perpendicular one passes.
        ExpectNear(Quat::FromTo(direction, -direction) * direction, -direction);
    }
    ExpectNear(Quat::LookRotation(kRight) * kUp, kUp);
    EXPECT_EQ(Quat::LookRotation({}), Quat());
}

TEST(Quaternion, SlerpTakesTheShortWay) {
    const Quat yaw = Quat::Euler(0, 90, 0);
    EXPECT_NEAR(AngleDegrees(Slerp(Quat(), yaw, 0.5f), Quat::Euler(0, 45, 0)), 0, 0.01f);
    // The same end written with the opposite sign.
    const Quat negated{-yaw.x, -yaw.y, -yaw.z, -yaw.w};
    // The dot product with the identity is now about -0.707. Blending without flipping the sign
    // would go 270 degrees the other way round and be at -135 halfway, not 45.
    EXPECT_NEAR(AngleDegrees(Slerp(Quat(), negated, 0.5f), Quat::Euler(0, 45, 0)), 0, 0.01f);
    // A fraction past 1 stops at the end.
    EXPECT_NEAR(AngleDegrees(Slerp(Quat(), yaw, 2), yaw), 0, 0.01f);
    EXPECT_NEAR(AngleDegrees(Quat(), Quat::Euler(0, 0, 270)), 90, 0.01f);
    ExpectNear((yaw * yaw.Inverse()) * kForward, kForward);
    // The right-hand factor acts first: pitch turns forward to down, which yaw leaves alone.
    // Swapped, the result would be kRight.
    ExpectNear((Quat::Euler(0, 90, 0) * Quat::Euler(90, 0, 0)) * kForward, -kUp);
}

TEST(Vector, SlerpMoveTowardsAndAngles) {
    // Length is blended along with direction: halfway between 1 and 3 is 2.
    ExpectNear(Slerp(kRight, kForward * 3, 0.5f), Vec3{1, 0, 1}.Normalized() * 2);
    // No single arc joins opposite vectors, so only the unit length and the right angle to the
    // start are checked.
    ExpectNear(Slerp(kRight, -kRight, 0.5f).Normalized() * 1, Slerp(kRight, -kRight, 0.5f));
    EXPECT_NEAR(Dot(Slerp(kRight, -kRight, 0.5f), kRight), 0, kTolerance);
    // A zero vector has no direction to turn from, so the result just grows along the other: 0.25
    // of 2 is 0.5.
    ExpectNear(Slerp({}, kUp * 2, 0.25f), kUp * 0.5f);
    ExpectNear(Slerp(kRight, kUp, 7), kUp);

    ExpectNear(MoveTowards(Vec3{}, Vec3{10, 0, 0}, 3), Vec3{3, 0, 0});
    // The target is nearer than the step, so the move ends exactly on it and does not overshoot.
    EXPECT_EQ(MoveTowards(Vec3{}, Vec3{1, 0, 0}, 3), (Vec3{1, 0, 0}));
    EXPECT_EQ(MoveTowards(Vec2{}, Vec2{0, 4}, 1), (Vec2{0, 1}));

    EXPECT_NEAR(AngleDegrees(kRight, kForward), 90, kTolerance);
    EXPECT_NEAR(AngleDegrees(kRight, -kRight * 5), 180, kTolerance);
    EXPECT_EQ(AngleDegrees(Vec3{}, kUp), 0);
}

}  // namespace
}  // namespace dravelin
