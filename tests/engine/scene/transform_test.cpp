/*
 * Tests how a scene object's world pose follows from its own local pose and those of its
 * ancestors, and how that pose is kept up to date. Setting a world value is solved backwards into
 * a local one, and reading one composes the chain of parents. A version number goes with each
 * world pose, so that a reader can tell whether it has moved since the last look.
 */
#include <gmock/gmock.h>

#include "engine/scene/frame_loop.h"
#include "engine/scene/scene_object.h"

namespace dravelin::test {
namespace {

// Compares by the length of the difference, so rounding in the rotations does not fail a test.
MATCHER_P(Near, expected, "") {
    return (arg - expected).Length() < 1e-4f;
}

class Poses : public testing::Test {
protected:
    void TearDown() override { FrameLoop::DestroyEverything(); }
};

// Scale applies first, then rotation, then position. The mirror's (0, 1, 1) doubles to (0, 2, 2),
// the turn takes z to x and gives (2, 2, 0), and the car's position makes it (12, 2, 0).
TEST_F(Poses, WorldPoseComposesParentPoseRotationAndScale) {
    SceneObject& car = SceneObject::Create("Car");
    car.SetLocalPosition({10, 0, 0});
    car.SetLocalRotation(Quat::AngleAxis(90, kUp));
    car.SetLocalScale({2, 2, 2});
    SceneObject& mirror = car.AddChild("Mirror", {0, 1, 1});
    mirror.SetLocalScale({1, 3, 1});

    EXPECT_THAT(mirror.Position(), Near(Vec3{12, 2, 0}));
    EXPECT_THAT(mirror.Forward(), Near(kRight));
    EXPECT_THAT(mirror.Scale(), Near(Vec3{2, 6, 2}));
    EXPECT_THAT(car.PointToLocal(car.PointToWorld({1, 2, 3})), Near(Vec3{1, 2, 3}));
    EXPECT_THAT(car.DirectionToLocal(kForward), Near(Vec3{-1, 0, 0}));

    // The box is scaled to x from -2 to 2, y from 0 to 2 and z from -4 to 4. The turn swaps x and
    // z, so the world box reaches 4 along x around 10, from 6 to 14, and 2 along z.
    const Bounds box = car.BoundsToWorld({{-1, 0, -2}, {1, 1, 2}});
    EXPECT_THAT(box.min, Near(Vec3{6, 0, -2}));
    EXPECT_THAT(box.max, Near(Vec3{14, 2, 2}));

    // From the car the world origin lies at (-10, 0, 0). Undoing the turn makes that (0, 0, -10),
    // and undoing the scale of 2 gives (0, 0, -5).
    mirror.SetPosition({0, 0, 0});
    EXPECT_THAT(mirror.LocalPosition(), Near(Vec3{0, 0, -5}));
    EXPECT_THAT(mirror.Position(), Near(Vec3{0, 0, 0}));
    mirror.SetRotation({});
    EXPECT_THAT(mirror.Forward(), Near(kForward));
}

// Versions are compared for being different and never for a certain step, so the number of changes
// per move is left open.
TEST_F(Poses, AMoveReachesEveryDescendantAndOnlyThem) {
    SceneObject& road = SceneObject::Create("Road");
    SceneObject& car = road.AddChild("Car", {0, 0, 5});
    SceneObject& wheel = car.AddChild("Wheel", {1, 0, 0});
    SceneObject& sign = road.AddChild("Sign", {3, 0, 0});
    const std::uint32_t wheelVersion = wheel.PoseVersion();
    const std::uint32_t signVersion = sign.PoseVersion();
    EXPECT_EQ(wheel.PoseVersion(), wheelVersion) << "reading does not change it";

    // Read the child first, then move the grandparent: the cached pose of the wheel must not survive.
    EXPECT_THAT(wheel.Position(), Near(Vec3{1, 0, 5}));
    car.SetLocalPosition({0, 0, 6});
    road.SetLocalPosition({0, 1, 0});
    EXPECT_THAT(wheel.Position(), Near(Vec3{1, 1, 6}));
    EXPECT_NE(wheel.PoseVersion(), wheelVersion);

    const std::uint32_t afterMove = wheel.PoseVersion();
    // A turn of a parent moves the wheel as much as a shift does: its offset (1, 0, 0) flips to
    // (-1, 0, 0) around the car.
    car.SetLocalRotation(Quat::AngleAxis(180, kUp));
    EXPECT_THAT(wheel.Position(), Near(Vec3{-1, 1, 6}));
    EXPECT_NE(wheel.PoseVersion(), afterMove);
    EXPECT_THAT(sign.Position(), Near(Vec3{3, 1, 0}));
    EXPECT_NE(sign.PoseVersion(), signVersion) << "the road moved under it";

    const std::uint32_t signSettled = sign.PoseVersion();
    car.SetLocalPosition({0, 0, 0});
    EXPECT_EQ(sign.PoseVersion(), signSettled) << "a sibling's move is not its own";
}

TEST_F(Poses, ReparentingKeepsTheWorldPoseOrTheLocalOne) {
    SceneObject& trailer = SceneObject::Create("Trailer");
    trailer.SetPose({0, 0, 10}, Quat::AngleAxis(90, kUp));
    trailer.SetLocalScale({2, 2, 2});
    SceneObject& box = SceneObject::Create("Box");
    box.SetLocalPosition({4, 0, 10});

    const std::uint32_t before = box.PoseVersion();
    // By default the world pose stays and the local one is recomputed. The box lies 4 along x from
    // the trailer, which is 4 along the trailer's own z and, after its scale of 2, becomes (0, 0,
    // 2).
    box.SetParent(&trailer);
    EXPECT_THAT(box.Position(), Near(Vec3{4, 0, 10}));
    EXPECT_THAT(box.Scale(), Near(kUnitScale));
    EXPECT_THAT(box.LocalPosition(), Near(Vec3{0, 0, 2}));
    EXPECT_EQ(box.SiblingIndex(), 0);

    // With false the local pose stays instead, so (0, 0, 2) is now read as a world position and
    // the box jumps.
    box.SetParent(nullptr, false);
    EXPECT_THAT(box.Position(), Near(Vec3{0, 0, 2}));
    EXPECT_NE(box.PoseVersion(), before);
}

}  // namespace
}  // namespace dravelin::test
