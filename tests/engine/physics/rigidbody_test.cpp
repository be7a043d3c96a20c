/*
 * Checks how bodies move: falling and resting, forces, drag, limits, constraints, kinematic
 * pushing, interpolation, shifting the world and repeatable runs. Bodies are built with the
 * fixture's helpers, set up, and then carried on by RunFrames, RunSeconds or FrameLoop::RunFrame.
 * Two clocks matter throughout: frames, and the fixed steps of Time::kPhysicsStep in which the
 * simulation moves. Body and object each have a position, and with interpolation the two differ
 * between steps.
 */
#include "engine/physics/rigidbody.h"

#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "engine/scene/frame_loop.h"
#include "physics_fixture.h"

namespace dravelin::test {
namespace {

TEST(Rigidbody, FallingBoxComesToRestOnTheGround) {
    MakeBlock("Ground", {0, -0.5f, 0}, {10, 1, 10});
    Rigidbody& crate = MakeCrate("Crate", {0, 3, 0});
    RunSeconds(4);
    EXPECT_NEAR(crate.Object().Position().y, 0.5f, 0.02f);
    EXPECT_LT(crate.Velocity().Length(), 0.05f);
    EXPECT_LT(AngleDegrees(crate.Object().Rotation(), Quat{}), 1.0f);
    EXPECT_TRUE(crate.IsSleeping());
    // The impulse has to wake the body at once, with no step in between.
    crate.AddForce({0, 0, 1}, ForceMode::Impulse);
    EXPECT_FALSE(crate.IsSleeping());
}

TEST(Rigidbody, ABodyThatGetsItsColliderLaterStillLands) {
    MakeBlock("Ground", {0, -0.5f, 0}, {10, 1, 10});
    SceneObject& car = SceneObject::Create("Car");
    car.SetPosition({0, 2, 0});
    Rigidbody& body = car.Add<Rigidbody>();
    // A query makes the body before the collider on its child exists.
    Physics::Raycast({0, 5, 0}, {0, -1, 0});
    car.AddChild("Body").Add<BoxCollider>().SetCenter({0, 0.5f, 0});
    RunSeconds(2);
    // The box reaches from 0 to 1 above the car's origin, so lying on the ground puts the origin
    // at 0. The body would fall on if it stayed as it was made, without a collider.
    EXPECT_NEAR(car.Position().y, 0, 0.05f);
    EXPECT_LT(body.Velocity().Length(), 0.05f);
}

TEST(Rigidbody, FastBodyDoesNotPassThroughAThinWall) {
    MakeBlock("Wall", {0, 0, 10}, {10, 10, 0.5f});
    // Steps of 2 m would jump from 8.9 to 10.9, right over the wall.
    Rigidbody& bullet = MakeCrate("Bullet", {0, 0, 0.9f}, {0.4f, 0.4f, 0.4f});
    bullet.SetUseGravity(false);
    bullet.SetVelocity({0, 0, 100});
    RunSeconds(1);
    // The wall's near face is at 9.75. In the poses at 8.9 and 10.9 the box, 0.2 to each side,
    // touches no part of the wall, so the path between steps has to be tested too.
    EXPECT_LT(bullet.Object().Position().z, 10 - 0.25f);
}

TEST(Rigidbody, ForceModesScaleByMassAndStep) {
    struct Case {
        ForceMode mode;
        float expectedSpeed;  // After one step, for 10 units on 2 kg.
    };
    // With a step of 0.02 s the four speeds are 0.1, 0.2, 5 and 10 m/s: mass divides in Force and
    // Impulse, the step multiplies in Force and Acceleration.
    const Case cases[] = {
        {ForceMode::Force, 10.0f / 2 * Time::kPhysicsStep},
        {ForceMode::Acceleration, 10.0f * Time::kPhysicsStep},
        {ForceMode::Impulse, 10.0f / 2},
        {ForceMode::VelocityChange, 10.0f},
    };
    for (const Case& c : cases) {
        Rigidbody& body = MakeCrate("Body", {0, 10, 0});
        body.SetMass(2);
        body.SetUseGravity(false);
        RunFrames(1);
        body.AddForce({10, 0, 0}, c.mode);
        // Frames and steps do not keep time with each other, so the test waits for the step that
        // takes the force in instead of counting frames.
        RunUntil([&] { return body.Velocity().x != 0; }, 1);
        EXPECT_NEAR(body.Velocity().x, c.expectedSpeed, 1e-4f) << static_cast<int>(c.mode);
        body.Object().Destroy();
        RunFrames(1);
    }
}

TEST(Rigidbody, DragAndTheAngularLimitSlowTheBody) {
    Rigidbody& body = MakeCrate("Body", {0, 10, 0});
    body.SetUseGravity(false);
    body.SetDrag(1);
    body.SetAngularDrag(0);
    body.SetMaxAngularVelocity(2.5f);
    body.SetVelocity({10, 0, 0});
    body.SetAngularVelocity({0, 6, 0});
    RunSeconds(1);
    // Drag takes its share in each step: 10 * 0.98^50 is about 3.64, where a smooth decay would
    // leave 3.68.
    EXPECT_NEAR(body.Velocity().x, 10 * std::pow(1 - Time::kPhysicsStep, 50.0f), 1e-3f);
    EXPECT_NEAR(body.AngularVelocity().y, 2.5f, 1e-4f);
}

TEST(Rigidbody, ConstraintsHoldAgainstGravityAndTorque) {
    Rigidbody& body = MakeCrate("Car", {0, 2, 0}, {2, 1, 4});
    // Moving along x and z and turning about y stay free; the checks on x and on angles.y show
    // that these are not held by mistake.
    body.SetConstraints(BodyConstraints::FreezePositionY | BodyConstraints::FreezeRotationX |
                        BodyConstraints::FreezeRotationZ);
    for (int step = 0; step < 50; ++step) {
        // Off the centre and tilted, so it would pitch, roll and fall if it could.
        body.AddForceAtPosition({30, 30, 0}, body.WorldCenterOfMass() + Vec3{1, 1, 1});
        RunFrames(1);
    }
    const Vec3 angles = body.Object().Rotation().EulerAngles();
    EXPECT_FLOAT_EQ(body.Object().Position().y, 2);
    EXPECT_GT(body.Object().Position().x, 1);
    // DeltaAngle takes the short way round, so 359.9999 counts as almost 0.
    EXPECT_NEAR(DeltaAngle(0, angles.x), 0, 1e-3f);
    EXPECT_NEAR(DeltaAngle(0, angles.z), 0, 1e-3f);
    EXPECT_GT(std::abs(DeltaAngle(0, angles.y)), 1);
}

TEST(Rigidbody, MovingTheTransformMovesTheBody) {
    MakeBlock("Ground", {0, -0.5f, 0}, {100, 1, 100});
    Rigidbody& crate = MakeCrate("Crate", {0, 0.5f, 0});
    RunSeconds(1);
    crate.Object().SetPosition({20, 0.5f, 5});
    // Queries see it at once, and the simulation goes on from there.
    const auto hit = Physics::Raycast({20, 10, 5}, -kUp);
    ASSERT_TRUE(hit);
    EXPECT_EQ(&hit->collider->Object(), &crate.Object());
    RunSeconds(0.5);
    EXPECT_NEAR(crate.Position().x, 20, 0.01f);
    EXPECT_NEAR(crate.Object().Position().z, 5, 0.01f);
    EXPECT_NEAR(crate.Object().Position().y, 0.5f, 0.02f);
}

TEST(Rigidbody, KinematicBodyFollowsItsTransformAndPushes) {
    SceneObject& pusher = MakeBlock("Pusher", {0, 1, 0}, {1, 2, 4});
    pusher.Add<Rigidbody>().SetKinematic(true);
    Rigidbody& crate = MakeCrate("Crate", {2, 1, 0});
    crate.SetUseGravity(false);
    for (int frame = 0; frame < 60; ++frame) {
        pusher.SetPosition(pusher.Position() + Vec3{0.1f, 0, 0});
        RunFrames(1);
    }
    EXPECT_NEAR(pusher.Position().x, 6, 1e-4f);
    // The faces are 1 m apart at first, so the pusher reaches the crate after ten frames. Touching
    // boxes have their centres 1 m apart, which puts the crate at about 7 or beyond; 6.4 leaves
    // slack.
    EXPECT_GT(crate.Object().Position().x, 6.4f);
    EXPECT_GT(crate.Velocity().x, 1);
}

TEST(Rigidbody, InterpolationIsSmoothAt144FramesASecond) {
    Rigidbody& body = MakeCrate("Body", {0, 10, 0});
    body.SetUseGravity(false);
    body.SetInterpolation(Rigidbody::Interpolation::Interpolate);
    body.SetVelocity({10, 0, 0});
    constexpr double kFrame = 1.0 / 144;
    // The shown pose runs a step behind, from the second step on.
    for (int frame = 0; frame < 10; ++frame) FrameLoop::RunFrame(kFrame);
    std::vector<float> shown;
    for (int frame = 0; frame < 144; ++frame) {
        FrameLoop::RunFrame(kFrame);
        shown.push_back(body.Object().Position().x);
        // The body itself is only ever at a step's pose.
        const float steps = body.Position().x / (10 * Time::kPhysicsStep);
        // A step moves the body 10 * 0.02 = 0.2 m, so its own position divided by that is a whole
        // number.
        EXPECT_NEAR(steps, std::round(steps), 1e-3f);
    }
    for (std::size_t i = 1; i < shown.size(); ++i) {
        // A frame should show 10 / 144, about 0.069 m. Without interpolation the shown place would
        // hold for two or three frames and then jump by 0.2 m.
        EXPECT_NEAR(shown[i] - shown[i - 1], 10 * kFrame, 0.01f) << "frame " << i;
    }
}

TEST(Rigidbody, WorldShiftKeepsMotionAndMakesNoContact) {
    SceneObject& ground = MakeBlock("Ground", {0, -0.5f, 0}, {20, 1, 4000});
    Recorder& groundEars = ground.Add<Recorder>();
    Rigidbody& resting = MakeCrate("Resting", {3, 0.5f, 0});
    Rigidbody& moving = MakeCrate("Moving", {-3, 0.5f, 1000});
    moving.SetInterpolation(Rigidbody::Interpolation::Interpolate);
    RunSeconds(1);
    moving.SetVelocity({0, 0, 20});
    RunSeconds(0.5);
    // Counted after the crates have settled, so a change in the numbers would come from the shift.
    const std::size_t entersBefore = groundEars.enters.size();
    const int exitsBefore = groundEars.exits;
    const Vec3 velocity = moving.Velocity();
    const Vec3 shownBefore = moving.Object().Position();

    Physics::ShiftWorld({0, 0, -1000});
    EXPECT_NEAR(moving.Object().Position().z, shownBefore.z - 1000, 1e-3f);
    RunFrames(1);

    EXPECT_EQ(moving.Velocity(), velocity);
    // One frame at 20 m/s adds 20 / 60, about 0.33 m, to the shift.
    EXPECT_NEAR(moving.Object().Position().z, shownBefore.z - 1000 + velocity.z / 60, 0.05f);
    EXPECT_NEAR(resting.Object().Position().z, -1000, 1e-3f);
    EXPECT_NEAR(ground.Position().z, -1000, 1e-3f);
    RunSeconds(0.5);
    EXPECT_EQ(groundEars.enters.size(), entersBefore);
    EXPECT_EQ(groundEars.exits, exitsBefore);
    EXPECT_NEAR(resting.Object().Position().y, 0.5f, 0.02f);
}

// Positions and rotations of a tumbling pile, bit for bit.
std::vector<float> RunPile() {
    MakeBlock("Ground", {0, -0.5f, 0}, {30, 1, 30});
    std::vector<Ref<Rigidbody>> crates;
    for (int i = 0; i < 12; ++i) {
        // The remainders set the crates off from each other so that they tumble: number 5 starts
        // at (0.6, 6.5, 0.2).
        Rigidbody& crate = MakeCrate("Crate", {0.3f * (i % 3), 1.0f + 1.1f * i, 0.2f * (i % 4)});
        crate.Object().SetRotation(Quat::Euler(7.0f * i, 11.0f * i, 3.0f * i));
        crate.SetAngularVelocity({0.1f * i, 0, 0});
        crates.push_back(&crate);
    }
    RunSeconds(3);
    std::vector<float> state;
    for (const Ref<Rigidbody>& crate : crates) {
        const Vec3 position = crate->Object().Position();
        const Quat rotation = crate->Object().Rotation();
        state.insert(state.end(), {position.x, position.y, position.z, rotation.x, rotation.y, rotation.z, rotation.w});
    }
    // The poses are copied by now; clearing the world keeps this pile out of the next run.
    FrameLoop::DestroyEverything();
    return state;
}

TEST(Rigidbody, TwoIdenticalRunsAgreeToTheLastDigit) {
    const std::vector<float> first = RunPile();
    const std::vector<float> second = RunPile();
    ASSERT_EQ(first.size(), second.size());
    for (std::size_t i = 0; i < first.size(); ++i) EXPECT_EQ(first[i], second[i]) << i;
}

}  // namespace
}  // namespace dravelin::test
