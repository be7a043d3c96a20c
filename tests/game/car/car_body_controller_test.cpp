#include "game/car/car_body_controller.h"
#include "engine/physics/box_collider.h"
#include "engine/render/mesh.h"
#include "engine/scene/scenes.h"
#include "game/garage/car_fixture.h"
#include "game/garage/car_record.h"
#include "game/garage/wheel_manager.h"
#include "vehicle/vehicle_tuning.h"

namespace dravelin::test {
namespace {

TEST(CarBody, InTheShowroomTheCalipersSitAtTheHeightOfTheRimShown) {
    Scenes::Register({std::string(car_record::kMainMenuScene), 1, [] {}});
    Scenes::Load(car_record::kMainMenuScene);
    RunFrames(1);
    SceneObject& floor = SceneObject::Create("Floor");
    floor.SetPosition({0, -0.5f, 0});
    floor.Add<BoxCollider>().SetSize({50, 1, 50});
    StoreRecord(CarProperty{});
    SceneObject& car = ShowCar();
    SceneObject& caliper = Part(car, "Calipers/Caliper FL");
    const Vec3 seat = caliper.Position();

    // A rim of another size than the car's own wheel.
    car.FindChild("Customisation/Rims")->Get<ZD_VehicleUpgrade_WheelManager>()->UpdateWheel(0, false);
    // More travel lifts the body, and the calipers with it, off the wheels.
    VehicleTuning::SetFrontSuspensionsDistances(*car.Get<CarController>(), 0.35f);
    VehicleTuning::SetRearSuspensionsDistances(*car.Get<CarController>(), 0.35f);
    RunSeconds(2);
    const SceneObject& rim = *car.Get<CarController>()->FrontLeftWheelTransform();
    ASSERT_EQ(rim.Name(), "Rim 0(Clone)");
    Bounds drawn = rim.GetInChildren<MeshRenderer>()->Object().BoundsToWorld(
        rim.GetInChildren<MeshRenderer>()->mesh->LocalBounds());
    for (const Ref<MeshRenderer>& part : rim.GetAllInChildren<MeshRenderer>())
        drawn.Include(part->Object().BoundsToWorld(part->mesh->LocalBounds()));
    const Vec3 now = caliper.Position();
    EXPECT_NEAR(now.x, seat.x, 1e-3f);
    EXPECT_NEAR(now.z, seat.z, 1e-3f);
    EXPECT_NEAR(now.y, drawn.Center().y, 5e-3f);
}

TEST(CarBody, ShowingTheStockRimStoresItAsTheCurrentCarsRim) {
    CarProperty fitted;
    fitted.currentCarJant = 2;
    fitted.carJant = {2};
    StoreRecord(fitted);
    SceneObject& car = ShowCar();
    const int version = Database::Instance().LocalKayitVersiyon();
    CarBodyController& body = *car.Get<CarBodyController>();
    EXPECT_EQ(body.cJ, 2);
    body.CalOn(1);
    EXPECT_EQ(Database::Instance().CarCustomizationInfos().at(kTestCar).currentCarJant, 2);
    body.CalOn(-1);
    EXPECT_EQ(Database::Instance().CarCustomizationInfos().at(kTestCar).currentCarJant, -1);
    EXPECT_EQ(Database::Instance().LocalKayitVersiyon(), version + 1);
}

}  // namespace
}  // namespace dravelin::test
