/*
 * Loads a small race scene with a chosen stored view and checks which view the camera takes, where
 * it stands, and how wide it sees. CameraRace does the setup in a fixed order: the stored count
 * and the current car come first, then the scene is registered and loaded, so that camera and car
 * start from those values. The tests then step through the opening glide, the following views, the
 * end of the run, the shift of the world's origin and the nitrous. Waits of two seconds are there
 * to get past the glide.
 */
#include "game/car/car_camera.h"

#include <gtest/gtest.h>

#include "../race/race_fixture.h"
#include "engine/core/time.h"
#include "engine/scene/lookup.h"
#include "game/car/camera_anchor.h"
#include "game/car/car_body_controller.h"
#include "game/race/fix_floating_origin.h"
#include "game/race/vehicle_car_link.h"
#include "vehicle/car_builder.h"
#include "vehicle/car_catalogue.h"
#include "vehicle/car_controller.h"
#include "vehicle/vehicle_manager.h"

namespace dravelin::test {
namespace {

using CameraMode = ZD_CarCamera::CameraMode;

// A race whose camera starts from the stored count; the car carries a hood anchor only when asked.
ZD_CarCamera& CameraRace(int storedCount, bool hoodAnchor) {
    Database::Instance().SetCurrentCamera(storedCount);
    SetUpRace(ZD_GamePlayHandler::Mode::OneWay);
    if (hoodAnchor) {
        Template::Register("Hooded", [](SceneObject& root) {
            root.Add<BoxCollider>().SetSize({1.8f, 1.4f, 4.2f});
            Rigidbody& body = root.Add<Rigidbody>();
            // The scene has no floor, so with gravity the car would drop away from its spawn
            // height.
            body.SetUseGravity(false);
            body.SetInterpolation(Rigidbody::Interpolation::Interpolate);
            root.Add<StandInCar>();
            root.AddChild("Hood", {0, 1.1f, 0.5f}).Add<CameraAnchor>();
            // The cockpit view has no CameraAnchor here; it is found by the name of this child.
            root.AddChild("Cabin").AddChild("Cockpit Camera", {-0.4f, 1, -0.2f});
        });
        Database::Instance().SetCurrentCar("Hooded");
    }
    Scenes::Register({"Camera Highway", 2, [] {
                          SceneObject& camera = SceneObject::Create("Main Camera");
                          camera.Add<Camera>();
                          camera.Add<ZD_CarCamera>();
                          SceneObject::Create("Floating Origin").Add<ZD_FixFloatingOrigin>();
                          ZD_GamePlayHandler& race = SceneObject::Create("Race").Add<ZD_GamePlayHandler>();
                          race.spawnLocation = SceneObject::Create("Spawn");
                          race.spawnLocation->SetPosition({0, 0.7f, 0});
                      }});
    Scenes::Load("Camera Highway");
    RunFrames(2);
    return *FindFirst<ZD_CarCamera>();
}

TEST(CarCamera, TheStoredCountPicksTheViewAndTheButtonCyclesAndStoresIt) {
    // A stored 7 lies past the last step of the cycle and gives 0, not a remainder such as 7 mod 5
    // = 2.
    ZD_CarCamera& camera = CameraRace(7, true);
    EXPECT_EQ(camera.cameraSwitchCount, 0);
    EXPECT_EQ(camera.cameraMode, CameraMode::NTPS);
    // Five presses from count 0 go through every view and end where they began.
    const CameraMode cycle[] = {CameraMode::TPS, CameraMode::RFPS, CameraMode::FPS, CameraMode::Top, CameraMode::NTPS};
    for (const CameraMode expected : cycle) {
        // The camera button asks the car simulation, which passes it on.
        VehicleManager::ChangeCamera();
        EXPECT_EQ(camera.cameraMode, expected);
        // Checked at each press, so the record follows the view at once and not only when the race
        // ends.
        EXPECT_EQ(Database::Instance().CurrentCamera(), camera.cameraSwitchCount);
    }
    EXPECT_TRUE(camera.audioListener);
}

TEST(CarCamera, AViewTheCarCannotGiveIsPassedOver) {
    // The hood view with no hood anchor: the count goes 3, 4, 0, and the record keeps 0.
    ZD_CarCamera& camera = CameraRace(3, false);
    RunSeconds(2);
    EXPECT_EQ(camera.cameraSwitchCount, 0);
    EXPECT_EQ(camera.cameraMode, CameraMode::NTPS);
    EXPECT_EQ(Database::Instance().CurrentCamera(), 0);
}

TEST(CarCamera, GlidesOpensThenFollowsAndRidesTheHood) {
    ZD_CarCamera& camera = CameraRace(0, true);
    const float startZ = camera.Object().Position().z;
    // 30 frames at 60 a second make half a second, hence 1.5 m of glide.
    RunFrames(30);
    // The opening glide: 3 m a second along the road.
    EXPECT_NEAR(camera.Object().Position().z - startZ, 3 * 0.5f, 0.1f);
    // Outlasts the opening glide, so the following view has taken over.
    RunSeconds(2);
    // Behind the car: 2 m up, 8.5 / 1.75 m behind.
    const Vec3 car = Player().Object().Position();
    EXPECT_NEAR(camera.Object().Position().y, 2, 1e-3f);
    // 8.5 / 1.75 is about 4.86 m. The tolerance of a millimetre means the camera keeps this gap
    // without lagging behind the car.
    EXPECT_NEAR(car.z - camera.Object().Position().z, 8.5f / 1.75f, 1e-3f);
    EXPECT_NEAR(camera.audioListener->Position().x, car.x, 1e-3f);

    // The marked hood anchor, and the cockpit that the model names.
    camera.ChangeCamera();
    // Two changes take the count from 0 by way of TPS to RFPS, the cockpit.
    camera.ChangeCamera();
    RunFrames(1);
    EXPECT_EQ(camera.cameraMode, CameraMode::RFPS);
    const Vec3 cockpit = Player().Object().FindChild("Cabin/Cockpit Camera")->Position();
    EXPECT_NEAR((camera.Object().Position() - cockpit).Length(), 0, 1e-3f);
    camera.ChangeCamera();
    RunFrames(1);
    EXPECT_EQ(camera.cameraMode, CameraMode::FPS);
    const Vec3 hood = Player().Object().FindChild("Hood")->Position();
    EXPECT_NEAR((camera.Object().Position() - hood).Length(), 0, 1e-3f);
}

TEST(CarCamera, TheOpeningGlideShowsTheBodyEvenBeforeTheCockpitView) {
    Template::Register("Bodied", [](SceneObject& root) {
        root.Add<BoxCollider>().SetSize({1.8f, 1.4f, 4.2f});
        root.Add<Rigidbody>().SetUseGravity(false);
        root.Add<StandInCar>();
        CarBodyController& body = root.Add<CarBodyController>();
        body.m_CarBodyExterior = root.AddChild("Exterior");
        body.m_CarBodyInterior = root.AddChild("Interior");
        // Gives the interior the anchor that the cockpit view looks for; a view without its anchor
        // would be passed over.
        body.m_CarBodyInterior->AddChild(std::string(CameraAnchor::kSecondHoodName));
    });
    // The cockpit view is stored; the race is loaded again with the bodied car.
    CameraRace(CarBodyController::kInteriorCameraCount, false);
    Database::Instance().SetCurrentCar("Bodied");
    // CameraRace has stored the count and registered the scene, but loaded it with another car.
    // The second load is what brings in the bodied one.
    Scenes::Load("Camera Highway");
    RunFrames(2);
    const SceneObject& car = Player().Object();
    // The count already asks for the cockpit, but the glide looks at the car from outside and
    // needs the body.
    EXPECT_TRUE(car.FindChild("Exterior")->IsActiveSelf()) << "the glide";
    EXPECT_FALSE(car.FindChild("Interior")->IsActiveSelf());
    RunSeconds(2);
    EXPECT_EQ(FindFirst<ZD_CarCamera>()->cameraMode, CameraMode::RFPS);
    EXPECT_FALSE(car.FindChild("Exterior")->IsActiveSelf()) << "the cockpit";
    EXPECT_TRUE(car.FindChild("Interior")->IsActiveSelf());
}

TEST(CarCamera, AfterTheRunItGlidesOnUnlessTheClockSlows) {
    ZD_CarCamera& camera = CameraRace(0, false);
    RunCountdown();
    RunSeconds(1);
    Player().GameOver();
    RunFrames(2);
    const float step = camera.currentT;
    // currentT is the distance covered in one frame: 100 km/h is 27.8 m/s, which at 60 frames a
    // second gives about 0.46 m.
    EXPECT_NEAR(step, 100 / 3.6f / 60, 0.05f);
    const float z = camera.Object().Position().z;
    RunFrames(10);
    // Ten frames at an unchanged step, about 4.6 m in all, so the glide does not slow down by
    // itself.
    EXPECT_NEAR(camera.Object().Position().z - z, 10 * step, 1e-3f);
    Time::SetScale(0.5f);
    const float slowed = camera.Object().Position().z;
    RunFrames(10);
    // Half speed does not halve the glide, it stops it: the position has to stay the same.
    EXPECT_FLOAT_EQ(camera.Object().Position().z, slowed);
}

TEST(CarCamera, TheWorldShiftMovesTheCameraWithoutAJump) {
    ZD_CarCamera& camera = CameraRace(4, false);  // the top view, which eases from its past positions
    // Stops shortly before the shift, so that it falls within the 30 frames recorded below.
    RunUntil([] { return Player().Object().Position().z > 990; }, 60);
    std::vector<float> gaps;
    for (int frame = 0; frame < 30; ++frame) {
        RunFrames(1);
        gaps.push_back(Player().Object().Position().z - camera.Object().Position().z);
    }
    // Proves that the shift did take place; without it the comparison of gaps would show nothing.
    EXPECT_LT(Player().Object().Position().z, 100);
    // Moving the car without the camera, or without the past positions the view eases from, would
    // make one gap differ sharply from the one before.
    for (std::size_t i = 1; i < gaps.size(); ++i) EXPECT_NEAR(gaps[i], gaps[i - 1], 1e-2f) << i;
    EXPECT_GE(camera.currentT, 0);
}

TEST(CarCamera, TheNitrousWidensTheViewsBehind) {
    ZD_CarCamera& camera = CameraRace(0, false);
    camera.NOSCamera(1);
    EXPECT_FLOAT_EQ(camera.tpsFOV, 56);
    EXPECT_FLOAT_EQ(camera.topFOV, 53);
    // A 7 leaves the widened angle as it is: neither a further step nor a return to 50.
    camera.NOSCamera(7);
    EXPECT_FLOAT_EQ(camera.tpsFOV, 56);
    // The target changes at once, but the camera's own field of view eases towards it, hence the
    // wait and the tolerance.
    RunSeconds(5);
    EXPECT_NEAR(camera.cam->fieldOfView, 56, 0.05f);
    camera.NOSCamera(0);
    RunSeconds(5);
    EXPECT_NEAR(camera.cam->fieldOfView, 50, 0.05f);
}

TEST(CarCamera, FollowsTheNitrousOfThePlayersCarAlone) {
    ZD_CarCamera& camera = CameraRace(0, false);
    // An opponent's car of the simulation beside the race's stand-in: only the player's own car widens the view.
    SceneObject& other = SceneObject::Create("Other Car");
    BuildCar(other, CarCatalogue().front());
    other.Add<VehicleCarLink>();
    RunFrames(1);
    other.Get<CarController>()->NitrousChanged.Raise(true);
    // Still the resting angle, although a linked car in the same scene raised its event.
    EXPECT_FLOAT_EQ(camera.tpsFOV, 50);

    Template::Register("Real", [](SceneObject& root) { BuildCar(root, CarCatalogue().front()); });
    Database::Instance().SetCurrentCar("Real");
    Scenes::Load("Camera Highway");
    RunFrames(2);
    // Looked up again, because the earlier reference is to the camera of the scene that was
    // replaced.
    ZD_CarCamera& raced = *FindFirst<ZD_CarCamera>();
    CarController& car = *Player().Object().Get<CarController>();
    car.NitrousChanged.Raise(true);
    EXPECT_FLOAT_EQ(raced.tpsFOV, 56);
    car.NitrousChanged.Raise(false);
    EXPECT_FLOAT_EQ(raced.tpsFOV, 50);
}

}  // namespace
}  // namespace dravelin::test
