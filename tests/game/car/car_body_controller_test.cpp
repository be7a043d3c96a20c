/*
 * Shows cars built from templates and a stored record, runs frames, and checks what the body
 * controller makes of them. Calipers follow the height of the rim, the chosen rim reaches the
 * record, the race camera's count decides between body and interior, and the brake leans the body.
 * The view tests change only the camera's count and then run a frame, because the controller acts
 * on the count during a frame and not at the moment it is set.
 */
#include "game/car/car_body_controller.h"

#include <gtest/gtest.h>

#include "engine/physics/box_collider.h"
#include "engine/render/camera.h"
#include "engine/render/mesh.h"
#include "engine/scene/lookup.h"
#include "engine/scene/scenes.h"
#include "game/car/car_camera.h"
#include "game/car/car_record.h"
#include "game/garage/car_fixture.h"
#include "game/garage/wheel_manager.h"
#include "vehicle/vehicle_tuning.h"

namespace dravelin::test {
namespace {

TEST(CarBody, InTheShowroomTheCalipersSitAtTheHeightOfTheRimShown) {
    Scenes::Register({std::string(car_record::kMainMenuScene), 1, [] {}});
    Scenes::Load(car_record::kMainMenuScene);
    RunFrames(1);
    SceneObject& floor = SceneObject::Create("Floor");
    // The box is 1 m high and centred at -0.5, so its top, where the wheels stand, is at y = 0.
    floor.SetPosition({0, -0.5f, 0});
    floor.Add<BoxCollider>().SetSize({50, 1, 50});
    StoreRecord(CarProperty{});
    SceneObject& car = ShowCar();
    SceneObject& caliper = Part(car, "Calipers/Caliper FL");
    // Taken before the rim and the travel change. Only x and z are later compared with it, as the
    // height is expected to differ.
    const Vec3 seat = caliper.Position();

    // A rim of another size than the car's own wheel.
    car.FindChild("Customisation/Rims")->Get<ZD_VehicleUpgrade_WheelManager>()->UpdateWheel(0, false);
    // More travel lifts the body, and the calipers with it, off the wheels.
    VehicleTuning::SetFrontSuspensionsDistances(*car.Get<CarController>(), 0.35f);
    VehicleTuning::SetRearSuspensionsDistances(*car.Get<CarController>(), 0.35f);
    // Gives the suspension time to settle at the new travel before any height is read.
    RunSeconds(2);
    const SceneObject& rim = *car.Get<CarController>()->FrontLeftWheelTransform();
    ASSERT_EQ(rim.Name(), "Rim 0(Clone)");
    // The union starts from the bounds of a real part, so no point outside the rim can shift its
    // centre. Including that part again in the loop changes nothing.
    Bounds drawn = rim.GetInChildren<MeshRenderer>()->Object().BoundsToWorld(
        rim.GetInChildren<MeshRenderer>()->mesh->LocalBounds());
    for (const Ref<MeshRenderer>& part : rim.GetAllInChildren<MeshRenderer>())
        drawn.Include(part->Object().BoundsToWorld(part->mesh->LocalBounds()));
    const Vec3 now = caliper.Position();
    EXPECT_NEAR(now.x, seat.x, 1e-3f);
    EXPECT_NEAR(now.z, seat.z, 1e-3f);
    // The height is measured against what is drawn of the rim, not against the wheel's transform,
    // so a rim whose mesh is off its pivot is covered too.
    EXPECT_NEAR(now.y, drawn.Center().y, 5e-3f);
}

TEST(CarBody, ShowingTheStockRimStoresItAsTheCurrentCarsRim) {
    CarProperty fitted;
    fitted.currentCarJant = 2;
    fitted.carJant = {2};
    StoreRecord(fitted);
    SceneObject& car = ShowCar();
    // Read after the car is shown, so that only writes made by the two calls below are counted.
    const int version = Database::Instance().LocalKayitVersiyon();
    CarBodyController& body = *car.Get<CarBodyController>();
    EXPECT_EQ(body.cJ, 2);
    body.CalOn(1);
    EXPECT_EQ(Database::Instance().CarCustomizationInfos().at(kTestCar).currentCarJant, 2);
    body.CalOn(-1);
    EXPECT_EQ(Database::Instance().CarCustomizationInfos().at(kTestCar).currentCarJant, -1);
    // One step for both calls: CalOn(1) left the record alone, and CalOn(-1) wrote it once.
    EXPECT_EQ(Database::Instance().LocalKayitVersiyon(), version + 1);
}

// A car under a race camera that shows the given step of its views.
SceneObject& CarSeenFrom(int cameraCount, const std::string& name = kTestCar) {
    SceneObject& eye = SceneObject::Create("Main Camera");
    eye.Add<Camera>();
    ZD_CarCamera& camera = eye.Add<ZD_CarCamera>();
    StoreRecord(CarProperty{}, name);
    SceneObject& car = ShowCar(name);
    // Set before the frame runs, so the car returned already shows the asked view.
    camera.cameraSwitchCount = cameraCount;
    RunFrames(1);
    return car;
}

// Asks for each renderer's own switch, inactive objects included. A part hidden only by
// deactivating its object would still count as drawn.
bool AnyDrawn(const SceneObject& part) {
    for (const Ref<MeshRenderer>& renderer : part.GetAllInChildren<MeshRenderer>(Search::WithInactive))
        if (renderer->Enabled()) return true;
    return false;
}

TEST(CarBody, TheCockpitViewShowsTheInteriorAndTheOtherViewsTheBody) {
    SceneObject& car = CarSeenFrom(CarBodyController::kInteriorCameraCount);
    SceneObject& exterior = Part(car, "Exterior");
    EXPECT_FALSE(exterior.IsActiveSelf());
    EXPECT_TRUE(Part(car, "Interior").IsActiveSelf());
    EXPECT_TRUE(Part(car, "Interior/Steering Wheel High").IsActive());

    // Going back from the cockpit view proves that hiding the body can be undone.
    FindFirst<ZD_CarCamera>()->cameraSwitchCount = 0;
    RunFrames(1);
    EXPECT_TRUE(exterior.IsActiveSelf());
    EXPECT_FALSE(Part(car, "Interior").IsActiveSelf());
    // Every part drawn as before: the body, and the spoilers still hidden.
    EXPECT_TRUE(Part(exterior, "Body Paint").Get<MeshRenderer>()->Enabled());
    EXPECT_TRUE(Part(exterior, "Steering Wheel Low").Get<MeshRenderer>()->Enabled());
}

TEST(CarBody, TheCoupeKeepsItsBodyInPlaceWithNothingOfItDrawn) {
    SceneObject& car = CarSeenFrom(CarBodyController::kInteriorCameraCount, "Coupe");
    SceneObject& exterior = Part(car, "Exterior");
    // This car hides its body by switching off the renderers. The object itself stays active,
    // unlike in the test above.
    EXPECT_TRUE(exterior.IsActiveSelf());
    EXPECT_FALSE(AnyDrawn(exterior));
    FindFirst<ZD_CarCamera>()->cameraSwitchCount = 1;
    RunFrames(1);
    EXPECT_TRUE(Part(exterior, "Body Paint").Get<MeshRenderer>()->Enabled());
}

TEST(CarBody, AnOpponentsCarAlwaysShowsItsBody) {
    CarBodyController::viewIsMine = [](const SceneObject&) { return false; };
    SceneObject& car = CarSeenFrom(0);
    car.Get<CarBodyController>()->isOnlineCar = true;
    // The count asks for the cockpit, yet the car must keep its body, since the view belongs to
    // someone else.
    FindFirst<ZD_CarCamera>()->cameraSwitchCount = CarBodyController::kInteriorCameraCount;
    RunFrames(2);
    // The hook is static. Left set, it would also decide the view for cars of later tests.
    CarBodyController::viewIsMine = nullptr;
    EXPECT_TRUE(Part(car, "Exterior").IsActiveSelf());
    EXPECT_FALSE(Part(car, "Interior").IsActiveSelf());
}

TEST(CarBody, BrakingLeansTheBodyNoseDown) {
    SceneObject& car = CarSeenFrom(0);
    CarBodyController& body = *car.Get<CarBodyController>();
    // The car stands, so only the pedal leans it.
    car.Get<CarController>()->SetInputFilter([](const CarController&, DriverInputs& inputs) { inputs.brake = 1; });
    // The lean is eased in, so it needs time to reach its limit of 0.95 degrees.
    RunSeconds(2);
    EXPECT_NEAR(body.Pitch().bodyPitchAngle, 0.95f, 0.05f);
    // Taking the car's own rotation out leaves just the lean of the body relative to the car.
    const Quat lean = car.Rotation().Inverse() * Part(car, "Exterior").Rotation();
    EXPECT_NEAR(AngleDegrees(lean, Quat{}), 0.95f, 0.1f);
    // The nose goes down: forward points below the car's own forward.
    EXPECT_LT((lean * kForward).y, 0);
}

TEST(CarBody, APlateOutsideTheBodyMovesUnderItAndASpoilerIsListedOnce) {
    RegisterCarTemplates();
    Template::Register("Plated", [](SceneObject& root) {
        root.AddChild("Exterior");
        SceneObject& wing = root.AddChild("Rear Spoiler", {0, 1, -2});
        // Both the wing and its child have "Spoiler" in their names. Only the outer one may be
        // listed, or the blade would be leaned twice.
        wing.AddChild("Spoiler Blade");
        root.AddChild("Licence Plate", {0, 0.4f, 2.2f}).SetName("LicensePlate Front");
        auto& body = root.Add<CarBodyController>();
        body.m_CarBodyExterior = root.FindChild("Exterior");
    });
    SceneObject& car = Resources::Load<const Template>("Plated")->Instantiate();
    RunFrames(1);
    const CarBodyController& body = *car.Get<CarBodyController>();
    EXPECT_TRUE(Part(car, "Exterior/LicensePlate Front").IsInside(Part(car, "Exterior")));
    // The plate changes parent but not place: it was built 2.2 m ahead and is still there.
    EXPECT_NEAR(Part(car, "Exterior/LicensePlate Front").Position().z, 2.2f, 1e-4f);
    // An assertion, because front() on an empty list is undefined.
    ASSERT_EQ(body.PitchTargets().size(), 1u);
    EXPECT_EQ(body.PitchTargets().front().transform->Name(), "Rear Spoiler");
}

}  // namespace
}  // namespace dravelin::test
