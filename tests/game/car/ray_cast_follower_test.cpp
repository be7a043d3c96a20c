/*
 * Checks that a follower is laid on the ground below its car and takes over only the chosen axes
 * of the car's rotation. A traffic car's follower is detached from its parent, yet must still
 * disappear with the car.
 */
#include "game/car/ray_cast_follower.h"

#include <gtest/gtest.h>

#include "engine/physics/box_collider.h"
#include "engine/scene/scene_object.h"
#include "support/harness.h"

namespace dravelin::test {
namespace {

SceneObject& Ground() {
    SceneObject& floor = SceneObject::Create("Floor");
    floor.SetPosition({0, -0.5f, 0});
    floor.Add<BoxCollider>().SetSize({50, 1, 50});
    return floor;
}

TEST(RayCastFollower, PutsTheFollowerOnTheGroundTurnedOnTheChosenAxes) {
    Ground();
    SceneObject& car = SceneObject::Create("Car");
    car.SetPose({2, 3, 1}, Quat::Euler(10, 40, 5));
    SceneObject& shade = SceneObject::Create("Shade");
    // Starts hidden, so the test shows that the component itself switches it on.
    shade.SetActive(false);
    car.Add<RayCastFollower>().Following = &shade;
    RunFrames(1);
    EXPECT_TRUE(shade.IsActiveSelf());
    EXPECT_NEAR(shade.Position().x, 2, 1e-4f);
    // The floor's top is at y = 0, so the follower rests 0.2 m above it.
    EXPECT_NEAR(shade.Position().y, 0.2f, 1e-3f);
    // Heading from the car; pitch and roll stay those of its first pose.
    car.SetRotation(Quat::Euler(20, 70, 15));
    RunFrames(1);
    // The 70 is the car's new heading, while 10 and 5 date from its first pose.
    EXPECT_NEAR(AngleDegrees(shade.Rotation(), Quat::Euler(10, 70, 5)), 0, 0.05f);

    // Off the ground, nothing changes.
    car.SetPosition({200, 3, 1});
    RunFrames(1);
    EXPECT_NEAR(shade.Position().x, 2, 1e-4f);
}

TEST(RayCastFollower, ATrafficCarsFollowerTravelsAloneAndGoesWithIt) {
    Ground();
    SceneObject& car = SceneObject::Create("Traffic Car");  // A long name passes on pitch and roll too.
    SceneObject& shade = car.AddChild("Shade");
    auto& follower = car.Add<RayCastFollower>();
    follower.Following = &shade;
    follower.isTrollCars = true;
    RunFrames(1);
    EXPECT_TRUE(follower.rotationX && follower.rotationZ);
    EXPECT_FALSE(shade.Parent());
    const Ref<SceneObject> kept = &shade;
    car.Destroy();
    RunFrames(1);
    // Once detached, the shade is no longer destroyed as a child; the empty reference shows that
    // the follower took care of it.
    EXPECT_FALSE(kept);
}

}  // namespace
}  // namespace dravelin::test
