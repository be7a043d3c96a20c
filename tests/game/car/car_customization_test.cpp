/*
 * Checks the way of a car's tuning between the stored record and the car in the scene. LoadStats
 * carries it from record to car, SaveStats from car to record for a price, and ResetStats puts the
 * values of a stock car on both. The last test loads a whole race and checks that paint, rim,
 * spoiler, decals and tuning arrive together. The record has to be stored before the car is shown
 * or the race loaded.
 */
#include "game/car/car_customization.h"
#include "game/garage/car_fixture.h"
#include "game/garage/decal_manager.h"
#include "game/race/race_fixture.h"
#include "game/record/game_config.h"
#include "vehicle/car_catalogue.h"
#include "vehicle/vehicle_tuning.h"

namespace dravelin::test {
namespace {

float Distance(const CarController& car, WheelPlace place) {
    return car.Wheel(place)->suspensionDistance;
}
float Camber(const CarController& car, WheelPlace place) {
    return car.Wheel(place)->camberDegrees;
}

// One record to load and what the car's wheels must then show. The two differ where the stored
// travel is too short for the car.
struct StoredTuning {
    const char* car;
    float front, rear, frontCamber, rearCamber;
    float expectedFront, expectedRear, expectedFrontCamber, expectedRearCamber;
};

TEST(CarTuning, LoadStatsPutsTheStoredTuningOnTheCarWithinTheSafeTravel) {
    const StoredTuning cases[] = {
        {"Skala", 0.25f, 0.3f, 2.5f, 1, 0.25f, 0.3f, 2.5f, 1},
        {"Skala", 0.1f, 0.15f, 0, 0, 0.14f, 0.15f, 0, 0},
        // Its rear arches need more travel.
        {"M3_E36", 0.1f, 0.15f, 1, 1, 0.14f, 0.17f, 1, 1},
    };
    // A front travel of 0.1 is raised to 0.14 on both cars. A rear one of 0.15 stays on Skala but
    // becomes 0.17 on M3_E36, so the lower limit depends on car and axle.
    for (const StoredTuning& tuning : cases) {
        SCOPED_TRACE(fmt::format("{} {} {}", tuning.car, tuning.front, tuning.rear));
        CarProperty stored;
        stored.carFrontSuspension = tuning.front;
        stored.carRearSuspension = tuning.rear;
        stored.carFrontCamber = tuning.frontCamber;
        stored.carRearCamber = tuning.rearCamber;
        StoreRecord(stored, tuning.car);
        SceneObject& model = ShowCar(tuning.car);
        CarController& car = *model.Get<CarController>();
        CarCustomization::LoadStats(car);
        EXPECT_FLOAT_EQ(Distance(car, WheelPlace::FrontRight), tuning.expectedFront);
        EXPECT_FLOAT_EQ(Distance(car, WheelPlace::RearLeft), tuning.expectedRear);
        EXPECT_FLOAT_EQ(Camber(car, WheelPlace::FrontLeft), tuning.expectedFrontCamber);
        EXPECT_FLOAT_EQ(Camber(car, WheelPlace::RearRight), tuning.expectedRearCamber);
        // Clears the scene for the next case, which shows a car of its own.
        model.Destroy();
    }
}

TEST(CarTuning, ACarNeverTunedKeepsItsOwnCambers) {
    StoreRecord(CarProperty{});
    CarController& car = *ShowCar().Get<CarController>();
    // Read before loading, since the car's built camber is the value that must survive.
    const float built = Camber(car, WheelPlace::FrontLeft);
    CarCustomization::LoadStats(car);
    EXPECT_FLOAT_EQ(Camber(car, WheelPlace::FrontLeft), built);
    // Unlike the cambers, the travel is set even on a car never tuned, to the stock value.
    EXPECT_FLOAT_EQ(Distance(car, WheelPlace::FrontLeft), CarProperty::kStockSuspension);
}

TEST(CarTuning, TheSaveCostsItsPriceAndStoresNothingWhenCashIsShort) {
    StoreRecord(CarProperty{});
    CarController& car = *ShowCar().Get<CarController>();
    VehicleTuning::SetFrontSuspensionsDistances(car, 0.3f);
    VehicleTuning::SetRearCambers(car, 4);
    Database& record = Database::Instance();
    const int price = GameConfig::SuspensionChangePrice();

    // One unit short is enough for a refusal, and then neither the tuning nor the cash may change.
    record.SetCash(price - 1);
    EXPECT_FALSE(CarCustomization::SaveStats(car));
    EXPECT_EQ(record.CarCustomizationInfos().at(kTestCar).carFrontSuspension, CarProperty::kStockSuspension);
    EXPECT_EQ(record.Cash(), price - 1);

    // Exactly the price suffices and leaves 0.
    record.SetCash(price);
    const int version = record.LocalKayitVersiyon();
    EXPECT_TRUE(CarCustomization::SaveStats(car));
    const CarProperty saved = record.CarCustomizationInfos().at(kTestCar);
    EXPECT_FLOAT_EQ(saved.carFrontSuspension, 0.3f);
    EXPECT_FLOAT_EQ(saved.carRearCamber, 4);
    EXPECT_EQ(record.Cash(), 0);
    // Tuning and payment together raise the version by a single step.
    EXPECT_EQ(record.LocalKayitVersiyon(), version + 1);
}

TEST(CarTuning, AResetGoesBackToTheStockTemplateFree) {
    StoreRecord(CarProperty{});
    SceneObject& stock = ShowCar();
    // Gives the stock car a camber that the tuned one does not have, so the test can tell that the
    // reset copies from this car.
    VehicleTuning::SetFrontCambers(*stock.Get<CarController>(), 1.25f);
    CarController& car = *ShowCar().Get<CarController>();
    VehicleTuning::SetFrontSuspensionsDistances(car, 0.3f);
    VehicleTuning::SetFrontCambers(car, 6);
    // With no cash at all, a reset that charged anything could not go through.
    Database::Instance().SetCash(0);

    CarCustomization::ResetStats(car, *stock.Get<CarController>());
    const CarProperty saved = Database::Instance().CarCustomizationInfos().at(kTestCar);
    EXPECT_FLOAT_EQ(saved.carFrontSuspension, 0.2f);
    EXPECT_FLOAT_EQ(saved.carRearSuspension, 0.2f);
    EXPECT_FLOAT_EQ(saved.carFrontCamber, 1.25f);
    EXPECT_FLOAT_EQ(Camber(car, WheelPlace::FrontRight), 1.25f);
    EXPECT_EQ(Database::Instance().Cash(), 0);
}

TEST(CarTuning, TheRaceCarIsDressedFromTheRecord) {
    SetUpRace(ZD_GamePlayHandler::Mode::OneWay);
    RegisterCarTemplates();
    CarProperty stored;
    stored.currentCarSpoiler = 6;
    stored.currentCarJant = 0;
    stored.carCurrentSpeedLvl = 5;
    stored.carBodyColor = std::vector<float>{0.1f, 0.8f, 0.3f, 0.5f};
    stored.carFrontCamber = 2;
    stored.carRearSuspension = 0.3f;
    // Four decal places, two of them bare.
    stored.currentDecal = {3, -1, 5, -1};
    StoreRecord(stored);
    // Comes after the record is complete, because the car is dressed from it as the race brings it
    // in.
    LoadRace();
    RunFrames(3);

    SceneObject& car = Player().Object();
    EXPECT_EQ(car.Name(), std::string(kTestCar) + "(Clone)");
    EXPECT_EQ(ActiveChildren(Part(car, "Exterior/Spoilers")), std::vector<int>{6});
    EXPECT_EQ(FrontLeftWheelShown(car), "Rim 0(Clone)");
    // A race takes the stored alpha too.
    EXPECT_EQ(MaterialNamed(Part(car, "Exterior/Body Paint"), "Body Paint").MainColor(),
              (Color{0.1f, 0.8f, 0.3f, 0.5f}));
    const CarController& controller = *car.Get<CarController>();
    // The stored speed level is 5, yet the car keeps the top speed of its catalogue entry.
    EXPECT_FLOAT_EQ(controller.maxSpeed, FindCarSpec(kTestCar)->limits.topSpeed);
    EXPECT_FLOAT_EQ(Camber(controller, WheelPlace::FrontRight), 2);
    EXPECT_FLOAT_EQ(Distance(controller, WheelPlace::RearRight), 0.3f);
    auto& decals = *Part(car, "Exterior/Decals").Get<ZD_VehicleUpgrade_DecalManager>();
    EXPECT_EQ(decals.Worn(0), 3);
    EXPECT_EQ(decals.Worn(1), CarProperty::kNone);
    EXPECT_EQ(decals.Worn(2), 5);
}

}  // namespace
}  // namespace dravelin::test
