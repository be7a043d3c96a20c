#include "engine/ui/text.h"
#include "game/car/car_customization.h"
#include "game/car/car_customization_performance.h"
#include "game/garage/car_customization_market.h"
#include "game/garage/car_fixture.h"
#include "game/garage/garage_hooks.h"
#include "game/garage/garage_manager.h"
#include "game/garage/main_menu_handler.h"

namespace dravelin::test {
namespace {

// The showroom with the catalogue's real car models, showing the first car, and the older shop beside it.
struct OlderShop {
    Ref<ZD_MainMenuHandler> showroom;
    Ref<CarCustomizationMarketManager> market;

    OlderShop() {
        RegisterCarTemplates();
        SceneObject& root = SceneObject::Create("Showroom");
        root.SetActive(false);
        root.AddChild("Garage").Add<GarageManager>();
        ZD_MainMenuHandler& menu = root.AddChild("Menu").Add<ZD_MainMenuHandler>();
        menu.carSpawnLocation = &root.AddChild("Spawn");
        menu.selectCarButton = &root.AddChild("Select");
        menu.vehicleNameText = &root.AddChild("Name").Add<Text>();
        market = &root.AddChild("Shop").Add<CarCustomizationMarketManager>();
        showroom = &menu;
        root.SetActive(true);
        RunFrames(3);
    }
};

TEST(OlderShop, SavingTheWorkingCopyKeepsPartsBoughtSinceItWasTaken) {
    StoreRecord(CarProperty{});
    OlderShop shop;
    ASSERT_TRUE(shop.showroom->currentCar);
    ASSERT_EQ(shop.showroom->currentCar->Object().Name(), std::string(kTestCar) + "(Clone)");
    int uploads = 0;
    GarageHooks::saveUserData = [&uploads] { ++uploads; };

    shop.market->LoadCarProperties();
    EXPECT_EQ(shop.market->carName, kTestCar);

    // A spoiler is bought after the copy was taken.
    CarProperty withSpoiler = Database::Instance().CarCustomizationInfos().at(kTestCar);
    withSpoiler.currentCarSpoiler = 3;
    withSpoiler.carSpoiler = {3};
    StoreRecord(withSpoiler);

    const int version = Database::Instance().LocalKayitVersiyon();
    shop.market->buyedCarProperty.carCurrentPowerLvl = 1;
    shop.market->buyedCarProperty.currentCarSpoiler = -1;  // Stale: not this shop's to write.
    shop.market->Save(true);
    shop.market->buyedCarProperty.carFrontSuspension = 0.6f;
    shop.market->Save(false);

    const CarProperty stored = Database::Instance().CarCustomizationInfos().at(kTestCar);
    EXPECT_EQ(stored.carCurrentPowerLvl, 1);
    EXPECT_FLOAT_EQ(stored.carFrontSuspension, 0.6f);
    EXPECT_EQ(stored.currentCarSpoiler, 3);
    EXPECT_EQ(stored.carSpoiler, std::vector<int>{3});
    EXPECT_EQ(Database::Instance().LocalKayitVersiyon(), version + 2);
    EXPECT_EQ(uploads, 2);
    EXPECT_EQ(shop.showroom->currentCar->Object().Get<CarCustomization>()->currentCarProperty->carCurrentPowerLvl, 1);
}

TEST(OlderShop, ThreeStepTablesTreatLevelsBeyondTheLastStepAsTheLast) {
    ASSERT_EQ(CarCustomizationPerformance::SuspensionDownLimitCreate(0.65f), (std::vector<float>{0.77f, 0.22f}));
    ASSERT_EQ(CarCustomizationPerformance::SuspensionDownLimitCreate(0.7f), (std::vector<float>{0.82f, 0.25f}));
    StoreRecord(CarProperty{});
    RegisterCarTemplates();
    // The tables are built from the stock values as the car comes to life.
    SceneObject& fresh = Resources::Load<const Template>(kTestCar)->Build();
    fresh.Get<CarController>()->brakeTorque = 1000;
    fresh.SetActive(true);
    const auto& tables = *fresh.Get<CarCustomizationPerformance>();
    EXPECT_EQ(tables.BrakeUpgrade, (std::map<int, int>{{1, 1030}, {2, 1091}, {3, 1200}}));

    const struct {
        int level;
        bool changes;
        int step;
    } cases[] = {{0, false, 0}, {1, true, 1}, {3, true, 3}, {5, true, 3}, {-2, false, 0}};
    auto& customisation = *fresh.Get<CarCustomization>();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        CarController& controller = *fresh.Get<CarController>();
        controller.brakeTorque = 1;
        controller.steerHelperLinearVelStrength = 0.01f;
        CarProperty levels;
        levels.carCurrentBrakeLvl = c.level;
        levels.carCurrentGripLvl = c.level;
        levels.carCurrentNitroLvl = c.level;
        customisation.currentCarProperty = levels;
        fresh.Get<CarCustomizationPerformance>()->LoadPerformance();
        if (c.changes) {
            EXPECT_FLOAT_EQ(controller.brakeTorque, static_cast<float>(tables.BrakeUpgrade.at(c.step)));
            EXPECT_FLOAT_EQ(controller.steerHelperLinearVelStrength, tables.SteeringUpgrade.at(c.step));
        } else {
            EXPECT_FLOAT_EQ(controller.brakeTorque, 1);
        }
        EXPECT_FLOAT_EQ(tables.nitroMaxValue, tables.nitroUpgradeLimit[static_cast<size_t>(c.step)]);
    }
}

}  // namespace
}  // namespace dravelin::test
