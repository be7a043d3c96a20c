/*
 * Exercises the older shop against the stored record and the car on show. LoadCarProperties takes
 * a working copy into buyedCarProperty, the sliders and purchases work on it, and Save merges this
 * shop's own fields back into the record, leaving parts bought elsewhere as they are. The record
 * is one shared Database instance, so each test stores its own car before the showroom is built.
 * The performance tables are tested on a car of their own, built without the shop.
 */
#include "engine/scene/template.h"
#include "engine/ui/text.h"
#include "game/account/online_requests.h"
#include "game/car/car_customization.h"
#include "game/car/car_customization_performance.h"
#include "game/garage/car_customization_market.h"
#include "game/garage/car_performance_ui.h"
#include "game/garage/garage_manager.h"
#include "game/garage/main_menu_handler.h"
#include "game/garage/older_price_tables.h"
#include "game/garage/showroom_fixture.h"
#include "vehicle/vehicle_tuning.h"

namespace dravelin::test {
namespace {

// The showroom and the older shop beside it.
struct OlderShop : RealShowroom {
    // The base is constructed before this member, so root already exists when the shop is added
    // under it.
    Ref<CarCustomizationMarketManager> market = &root->AddChild("Shop").Add<CarCustomizationMarketManager>();
};

TEST(OlderShop, SavingTheWorkingCopyKeepsPartsBoughtSinceItWasTaken) {
    StoreRecord(CarProperty{});
    OlderShop shop;
    ASSERT_TRUE(shop.showroom->currentCar);
    ASSERT_EQ(shop.showroom->currentCar->Object().Name(), std::string(kTestCar) + "(Clone)");
    int uploads = 0;
    OnlineRequests::saveUserData = [&uploads] { ++uploads; };

    shop.market->LoadCarProperties();
    // The record is keyed by the plain car name, without the "(Clone)" that the shown object
    // carries.
    EXPECT_EQ(shop.market->carName, kTestCar);

    // A spoiler is bought after the copy was taken.
    CarProperty withSpoiler = Database::Instance().CarCustomizationInfos().at(kTestCar);
    withSpoiler.currentCarSpoiler = 3;
    withSpoiler.carSpoiler = {3};
    StoreRecord(withSpoiler);

    // Read after the spoiler has been stored, so the difference at the end counts the two saves
    // alone.
    const int version = Database::Instance().LocalKayitVersiyon();
    shop.market->buyedCarProperty.carCurrentPowerLvl = 1;
    shop.market->buyedCarProperty.currentCarSpoiler = -1;  // Stale: not this shop's to write.
    shop.market->Save(true);
    shop.market->buyedCarProperty.carSpacerFront = 0.02f;
    shop.market->buyedCarProperty.carFrontSuspension = 0.6f;  // A spring target: not the tuning's travel.
    shop.market->Save(false);

    const CarProperty stored = Database::Instance().CarCustomizationInfos().at(kTestCar);
    EXPECT_EQ(stored.carCurrentPowerLvl, 1);
    EXPECT_FLOAT_EQ(stored.carSpacerFront, 0.02f);
    EXPECT_FLOAT_EQ(stored.carFrontSuspension, CarProperty::kStockSuspension);
    EXPECT_EQ(stored.currentCarSpoiler, 3);
    EXPECT_EQ(stored.carSpoiler, std::vector<int>{3});
    // Each save moves the number by one and uploads once, whichever flag Save was given.
    EXPECT_EQ(Database::Instance().LocalKayitVersiyon(), version + 2);
    EXPECT_EQ(uploads, 2);
    // The car on show receives the saved level too, not just the record.
    EXPECT_EQ(shop.showroom->currentCar->Object().Get<CarCustomization>()->currentCarProperty->carCurrentPowerLvl, 1);
}

TEST(OlderShop, ThreeStepTablesTreatLevelsBeyondTheLastStepAsTheLast) {
    // The first limit is the input plus 0.12. The second is not a fixed distance away: it lies
    // 0.43 below 0.65 but 0.45 below 0.7.
    ASSERT_EQ(CarCustomizationPerformance::SuspensionDownLimitCreate(0.65f), (std::vector<float>{0.77f, 0.22f}));
    ASSERT_EQ(CarCustomizationPerformance::SuspensionDownLimitCreate(0.7f), (std::vector<float>{0.82f, 0.25f}));
    StoreRecord(CarProperty{});
    RegisterCarTemplates();
    // The tables are built from the stock values as the car comes to life.
    SceneObject& fresh = Resources::Load<const Template>(kTestCar)->Build();
    fresh.Get<CarController>()->brakeTorque = 1000;
    fresh.SetActive(true);
    const auto& tables = *fresh.Get<CarCustomizationPerformance>();
    // The table starts at key 1. Level 0 has no entry, so at(0) would throw, and a level that
    // changes nothing must not be looked up here.
    EXPECT_EQ(tables.BrakeUpgrade, (std::map<int, int>{{1, 1030}, {2, 1091}, {3, 1200}}));

    // The step is the table entry a level ends up using: 5 is treated as 3, while 0 and -2 leave
    // brakes and grip alone and take slot 0 of the nitro limits.
    const struct {
        int level;
        bool changes;
        int step;
    } cases[] = {{0, false, 0}, {1, true, 1}, {3, true, 3}, {5, true, 3}, {-2, false, 0}};
    auto& customisation = *fresh.Get<CarCustomization>();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        CarController& controller = *fresh.Get<CarController>();
        // A value found nowhere in the table: if it is still 1 afterwards, the brakes were not
        // written, and nothing from the case before can pass for a result.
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
        // Unlike the brake table, the nitro limits have a slot 0, so this holds for the cases
        // without a change as well.
        EXPECT_FLOAT_EQ(tables.nitroMaxValue, tables.nitroUpgradeLimit[static_cast<size_t>(c.step)]);
    }
}

TEST(OlderShop, ALevelIsBoughtOnlyAfterTheStoredOneForItsTablePriceUpToTheThird) {
    using Market = CarCustomizationMarketManager;
    const struct {
        const char* what;
        int stored;
        int requested;
        int cash;
        int levelAfter;
        int cashAfter;
    } cases[] = {
        {"the first level for exactly its price", 0, 1, 30000, 1, 0},
        {"the third level is free", 2, 3, 0, 3, 0},
        {"nothing beyond the third", 3, 4, 500, 3, 500},
        {"a skipped level is corrected to the next", 0, 2, 30000, 1, 0},
        {"one short buys nothing", 0, 1, 29999, 0, 29999},
    };
    // The cases below buy only power, so one nitro price and the currency of rim 10 are pinned
    // here.
    ASSERT_EQ(Market::PriceOf(Market::Nitro, 2), 130000);
    ASSERT_EQ(CarCustomizationInfos::CarCustomizationsJantPrice().at(10).IsGold.Value(), true);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CarProperty car;
        car.carCurrentPowerLvl = c.stored;
        StoreRecord(car);
        Database& record = Database::Instance();
        record.SetCash(c.cash);
        OlderShop shop;
        int uploads = 0;
        OnlineRequests::saveUserData = [&uploads] { ++uploads; };
        SceneObject& panel = shop.root->AddChild("Not Enough");
        panel.SetActive(false);
        // Hidden at first, so finding it active later means the shop opened it.
        shop.market->notEnoughMoneyPanel = &panel;
        shop.market->LoadCarProperties();
        // Read before the later brake level is stored. StoreRecord does not move this number, so
        // any step seen afterwards comes from a purchase.
        const int version = record.LocalKayitVersiyon();
        // Bought elsewhere after the copy was taken: no stale copy takes it back.
        CarProperty later = record.CarCustomizationInfos().at(kTestCar);
        later.carCurrentBrakeLvl = 2;
        StoreRecord(later);

        // The first call settles which level is on offer and the second pays for it, so their
        // order matters. With level 0 stored and 2 requested, they buy level 1 for 30000.
        shop.market->UpgradePowerLevelConfirmPanel(c.requested);
        shop.market->UpgradePowerLevel();

        const CarProperty after = record.CarCustomizationInfos().at(kTestCar);
        EXPECT_EQ(after.carCurrentPowerLvl, c.levelAfter);
        EXPECT_EQ(after.carCurrentBrakeLvl, 2);
        EXPECT_EQ(record.Cash().Value(), c.cashAfter);
        const bool bought = c.levelAfter != c.stored;
        EXPECT_EQ(record.LocalKayitVersiyon(), version + (bought ? 1 : 0));
        EXPECT_EQ(uploads, bought ? 1 : 0);
        // Only the purchase that is one short ends with 29999. The refused fourth level leaves 500
        // and must not open the panel.
        EXPECT_EQ(panel.IsActiveSelf(), c.cashAfter == 29999);
        EXPECT_FALSE(shop.market->isUpgrade);  // The next press is handled again.
        // Taken down before the loop builds the next showroom, so two never stand side by side.
        shop.root->Destroy();
        RunFrames(1);
    }
}

TEST(OlderShop, TheSliderPanelDrivesTheShownChassisAndItsSaveKeepsWhatItEdited) {
    StoreRecord(CarProperty{});
    OlderShop shop;
    SceneObject& panel = shop.root->AddChild("Chassis Panel");
    // Hidden until its six sliders are assigned, so the panel is enabled with all of them in
    // place.
    panel.SetActive(false);
    auto& ui = panel.Add<CarPerformanceUI>();
    const auto slider = [&panel](const char* name) -> Slider& { return panel.AddChild(name).Add<Slider>(); };
    ui.carFrontSuspensionSlider = &slider("Front");
    ui.carRearSuspensionSlider = &slider("Rear");
    ui.carCamberSlider = &slider("Camber");
    ui.carJantSizeSlider = &slider("Rim Size");
    ui.carSpacerFrontSlider = &slider("Spacer Front");
    ui.carSpacerRearSlider = &slider("Spacer Rear");
    panel.SetActive(true);
    shop.market->LoadCarProperties();
    ui.GetSuspensionValue();
    // The values set below, 0.6 and later 0.3, both lie inside this range.
    EXPECT_FLOAT_EQ(ui.carFrontSuspensionSlider->minValue, 0.2f);
    EXPECT_FLOAT_EQ(ui.carFrontSuspensionSlider->maxValue, 0.74f);
    EXPECT_FLOAT_EQ(ui.carJantSizeSlider->maxValue, 1.09f);

    // The model's own spring target, noted before a slider moves it, for comparison once it has
    // been put back.
    const float own = shop.showroom->currentCar->Wheel(WheelPlace::FrontLeft)->targetPosition;
    ui.carFrontSuspensionSlider->SetValue(0.6f);
    ui.carCamberSlider->SetValue(4);
    ui.carSpacerRearSlider->SetValue(0.02f);
    const CarController& car = *shop.showroom->currentCar;
    EXPECT_FLOAT_EQ(car.Wheel(WheelPlace::FrontLeft)->targetPosition, 0.6f);
    // One camber slider serves both axles, so a rear wheel has to follow it too.
    EXPECT_FLOAT_EQ(car.Wheel(WheelPlace::RearRight)->camberDegrees, 4);
    // A slider changes the car and the working copy together; the copy is what Save reads.
    EXPECT_FLOAT_EQ(shop.market->buyedCarProperty.carFrontSuspension, 0.6f);
    EXPECT_FLOAT_EQ(shop.market->buyedCarProperty.carSpacerRear, 0.02f);
    // A bigger rim keeps the fitted rims' faces looking out on both sides.
    const TemplatePtr rim = Template::Make("Test Rim", [](SceneObject&) {});
    // An empty rim is enough, since only the scale of the fitted model is looked at.
    VehicleTuning::ChangeWheels(*shop.showroom->currentCar, *rim, false);
    ui.carJantSizeSlider->SetValue(1.05f);
    // Left rims are mirrored by a negative x scale, so growing to 1.05 must give about -1.05 here.
    // Writing a plain positive size would turn the rim's face inwards. The 1.04 bounds leave room
    // for rounding.
    EXPECT_LT(car.Wheel(WheelPlace::FrontLeft)->model->LocalScale().x, -1.04f);
    EXPECT_GT(car.Wheel(WheelPlace::FrontRight)->model->LocalScale().x, 1.04f);

    shop.market->Save(false);
    const CarProperty stored = Database::Instance().CarCustomizationInfos().at(kTestCar);
    // Both values are in the working copy, but only the spacer reaches the record; the suspension
    // stays as stored.
    EXPECT_FLOAT_EQ(stored.carFrontSuspension, CarProperty::kStockSuspension);
    EXPECT_FLOAT_EQ(stored.carSpacerRear, 0.02f);
    // Put back, the model stands on its own springs again.
    shop.Car().Get<CarCustomizationPerformance>()->DefaultFrontSuspension();
    EXPECT_FLOAT_EQ(car.Wheel(WheelPlace::FrontLeft)->targetPosition, own);
    // Hidden, the panel no longer drives the car.
    panel.SetActive(false);
    ui.carFrontSuspensionSlider->SetValue(0.3f);
    // The target was back at its own value, so a slider still connected would show up here as 0.3.
    EXPECT_FLOAT_EQ(car.Wheel(WheelPlace::FrontLeft)->targetPosition, own);
}

}  // namespace
}  // namespace dravelin::test
