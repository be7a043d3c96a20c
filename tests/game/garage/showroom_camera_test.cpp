/*
 * Checks how the showroom camera limits its angle, waits for a first drag before it orbits, and
 * switches itself off when it has no target.
 */
#include "game/garage/showroom_camera.h"
#include "support/harness.h"

namespace dravelin {
namespace {

TEST(ShowroomCamera, ClampAngleComesBackByATurnThenClamps) {
    // 400 loses a turn to become 40 and is cut to 35; -370 gains one to become -10 and is raised
    // to 5. 2 and 36 need no turn, only the clamp.
    const struct { float in, out; } cases[] = {{400, 35}, {20, 20}, {-370, 5}, {2, 5}, {36, 35}};
    for (const auto& c : cases) EXPECT_FLOAT_EQ(ZD_ShowroomCamera::ClampAngle(c.in, 5, 35), c.out) << c.in;
}

TEST(ShowroomCamera, HoldsStillUntilTheFirstDragThenOrbitsTheTarget) {
    SceneObject& target = SceneObject::Create("Target");
    target.SetPosition({0, 0.5f, 0});
    SceneObject& eye = SceneObject::Create("Camera");
    eye.SetPosition({3, 2, -7});
    ZD_ShowroomCamera& camera = eye.Add<ZD_ShowroomCamera>();
    camera.target = &target;
    // Without smoothing, a single frame after the drag must be enough to put the eye at its full
    // distance.
    camera.smooth = false;
    test::RunSeconds(1);
    EXPECT_EQ(eye.Position(), (Vec3{3, 2, -7})) << "auto-rotation waits for a drag too";

    SceneObject& surface = SceneObject::Create("Drag");
    ZD_UIMobileDrag& drag = surface.Add<ZD_UIMobileDrag>();
    // The surface is not handed the camera, yet the angles change within this call, before another
    // frame runs.
    drag.OnDrag({100, -50});
    EXPECT_FLOAT_EQ(camera.orbitX, 20);
    EXPECT_FLOAT_EQ(camera.orbitY, 10);
    test::RunFrames(1);
    EXPECT_NEAR((eye.Position() - target.Position()).Length(), camera.distance, 1e-3f);
    const float before = camera.orbitX;
    test::RunSeconds(1);
    EXPECT_NEAR(camera.orbitX - before, camera.orbitSpeed, 0.2f) << "then it turns by itself";
}

TEST(ShowroomCamera, WithoutATargetItSaysSoOnceAndStops) {
    test::LogCapture log;
    ZD_ShowroomCamera& camera = SceneObject::Create("Camera").Add<ZD_ShowroomCamera>();
    test::RunFrames(3);
    EXPECT_EQ(log.Count("Camera target not found!"), 1);
    EXPECT_FALSE(camera.Enabled());
}

}  // namespace
}  // namespace dravelin
