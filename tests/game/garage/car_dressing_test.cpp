/*
 * Checks how a stored CarProperty ends up on a car model: parts, decals, rims, paint, glass,
 * tuning and the look sent to online races. The usual path is StoreRecord, then ShowCar or
 * ShowAgain, then reading the model's children, materials and controller. Further tests cover
 * values that are only tried on, unusable records, paint finishes, the record copy that the model
 * carries, and the main menu, where cars other than the current one go without add-ons. The
 * database is shared by everything here, so the order of storing and showing decides what a model
 * wears.
 */
#include "engine/prefs/preference_store.h"
#include "engine/scene/scenes.h"
#include "game/car/car_customization.h"
#include "game/car/car_record.h"
#include "game/garage/car_customization_market.h"
#include "game/garage/car_customization_material.h"
#include "game/garage/car_fixture.h"
#include "game/garage/decal_manager.h"
#include "game/garage/mod_applier.h"
#include "game/garage/showroom_fixture.h"
#include "game/garage/spoiler_manager.h"
#include "game/garage/wheel_manager.h"
#include "game/record/game_config.h"
#include "vehicle/car_catalogue.h"

namespace dravelin::test {
namespace {

// An absolute margin, the same for a smoothness of 0.24 as for an engine torque.
constexpr float kTolerance = 1e-4f;

// A record with every kind of customisation set. Spoiler, neon and rim are list positions, while
// the siren is a flag: 1 here shows as child 0 of the sirens.
CarProperty Dressed() {
    CarProperty car;
    car.currentCarSpoiler = 2;
    car.carSpoiler = {2};
    car.currentCarNeon = 1;
    car.carNeon = {1};
    car.carPoliceLight = 1;
    // One entry for each of the four slots. Here -1 leaves a slot bare, while 0 is a real decal,
    // the first in the material list.
    car.currentDecal = {3, -1, 0, -1};
    car.currentCarJant = 1;
    car.carJant = {1};
    // Red, green, blue, alpha and then the index of the finish.
    car.carBodyColor = std::vector<float>{0.2f, 0.4f, 0.6f, 1, 1};  // Matte.
    car.carGlassColor = std::vector<float>{1, 1, 1, 0.7f};
    // The levels run from 0, the stock value, to 5, the limit, so 2 is two fifths of the way.
    car.carCurrentPowerLvl = 2;
    car.carCurrentBrakeLvl = 5;
    car.carCurrentGripLvl = 0;
    car.carCurrentSpeedLvl = 7;  // Beyond the top: counts as the top.
    car.carCurrentNitroLvl = 1;
    return car;
}

TEST(CarDressing, EveryKindOfStoredCustomisationShowsOnTheCarModel) {
    StoreRecord(Dressed());
    SceneObject& car = ShowCar();

    EXPECT_EQ(ActiveChildren(Part(car, "Exterior/Spoilers")), std::vector<int>{2});
    EXPECT_EQ(ActiveChildren(Part(car, "Exterior/Neons")), std::vector<int>{1});
    EXPECT_EQ(ActiveChildren(Part(car, "Exterior/Sirens")), std::vector<int>{0});

    const auto& decals = Part(car, "Exterior/Decals").Get<ZD_VehicleUpgrade_DecalManager>();
    const auto decalOf = [&](int slot) {
        // The first renderer found at or below the slot carries the decal, and its shared material
        // is compared by identity with the manager's list.
        return Part(car, "Exterior/Decals").Child(slot).GetInChildren<MeshRenderer>()->SharedMaterial();
    };
    EXPECT_EQ(decalOf(0), decals->materials[3]);
    EXPECT_EQ(decalOf(1), decals->nullMaterial);
    EXPECT_EQ(decalOf(2), decals->materials[0]);

    // The suffix shows that an instance of the rim template is fitted, not the model's own wheel.
    EXPECT_EQ(FrontLeftWheelShown(car), "Rim 1(Clone)");

    const Material& paint = MaterialNamed(Part(car, "Exterior/Body Paint"), "Body Paint");
    EXPECT_EQ(paint.MainColor(), (Color{0.2f, 0.4f, 0.6f, 1}));
    EXPECT_NEAR(paint.GetFloat("_Metallic"), 0.01f, kTolerance);
    EXPECT_NEAR(paint.GetFloat("_Smoothness"), 0.24f, kTolerance);
    // The spoiler wears the body colour.
    const Material& spoiler = MaterialNamed(Part(car, "Exterior/Spoilers/Spoiler 2"), "Body Paint");
    EXPECT_EQ(spoiler.MainColor(), (Color{0.2f, 0.4f, 0.6f, 1}));

    // White is brought down to a tint that stays see-through.
    EXPECT_EQ(MaterialNamed(Part(car, "Exterior/Windows"), "Glass").MainColor(), (Color{0.42f, 0.42f, 0.42f, 0.7f}));

    const CarSpec& spec = *FindCarSpec(kTestCar);
    const CarController& controller = *car.Get<CarController>();
    // Torque runs in a straight line from stock to limit, and level 2 of 5 gives the factor 0.4.
    // With a stock of 300 and a limit of 400, the result would be 340.
    EXPECT_NEAR(controller.maxEngineTorque,
                spec.stock.engineTorque + (spec.limits.engineTorque - spec.stock.engineTorque) * 0.4f, kTolerance);
    EXPECT_NEAR(controller.brakeTorque, spec.limits.brakeTorque, kTolerance);
    // Grip level 0 leaves both helper strengths at the single stock handling figure.
    EXPECT_NEAR(controller.steerHelperAngularVelStrength, spec.stock.handling, kTolerance);
    EXPECT_NEAR(controller.steerHelperLinearVelStrength, spec.stock.handling, kTolerance);
    EXPECT_NEAR(controller.maxSpeed, spec.limits.topSpeed, kTolerance);
    EXPECT_TRUE(controller.useNOS);

    // What an online race would send of it.
    const ModLook& look = car.Get<ZD_ModApplier>()->sent;
    // The look carries the siren as the child to show, 0, and not as the record's flag, 1. Decals
    // keep their -1 entries, so the slots stay in position.
    EXPECT_EQ(look.spoilerIndex, 2);
    EXPECT_EQ(look.neonIndex, 1);
    EXPECT_EQ(look.sirenIndex, 0);
    EXPECT_EQ(look.wheelIndex, 1);
    EXPECT_EQ(look.paint, (Color{0.2f, 0.4f, 0.6f, 1}));
    EXPECT_EQ(look.decalIndex, (std::array<std::int32_t, 4>{3, -1, 0, -1}));
}

TEST(CarDressing, ShowingTheCarAgainFollowsTheRecordAndDropsWhatWasOnlyTriedOn) {
    CarProperty stored;
    stored.currentCarSpoiler = 1;
    StoreRecord(stored);
    SceneObject& car = ShowCar();
    // No rim is stored, so the model's own wheel must show first; otherwise the later return to it
    // would prove nothing.
    ASSERT_EQ(FrontLeftWheelShown(car), "Model");

    // The last argument tells whether the choice is kept: false tries the part on, while true,
    // used for the rim further down, makes it last through another showing.
    Part(car, "Exterior/Spoilers").Get<ZD_VehicleUpgrade_SpoilerManager>()->Upgrade(4, false);
    Part(car, "Customisation/Rims").Get<ZD_VehicleUpgrade_WheelManager>()->UpdateWheel(2, false);
    auto& decals = *Part(car, "Exterior/Decals").Get<ZD_VehicleUpgrade_DecalManager>();
    // The slot has to be chosen first, since SetDecalMaterial is given the decal alone. Slot 1 is
    // the one checked after the car is shown again.
    decals.selectedIndex = 1;
    decals.SetDecalMaterial(5);
    ASSERT_EQ(FrontLeftWheelShown(car), "Rim 2(Clone)");
    ASSERT_EQ(ActiveChildren(Part(car, "Exterior/Spoilers")), std::vector<int>{4});
    // Trying on stores nothing.
    ASSERT_EQ(Database::Instance().CarCustomizationInfos().at(kTestCar).currentCarJant, -1);

    // Spoiler, rim and decal were all tried on, and one hide and show must undo the three
    // together.
    ShowAgain(car);
    EXPECT_EQ(ActiveChildren(Part(car, "Exterior/Spoilers")), std::vector<int>{1});
    EXPECT_EQ(FrontLeftWheelShown(car), "Model");
    EXPECT_EQ(Part(car, "Exterior/Decals").Child(1).GetInChildren<MeshRenderer>()->SharedMaterial(),
              decals.nullMaterial);
    // The rim tried on is gone from the wheel holder, not only hidden.
    EXPECT_EQ(Part(car, "Wheels/FL").ChildCount(), 1);

    // Dressed again, the car follows the record as it now stands.
    CarProperty changed = Database::Instance().CarCustomizationInfos().at(kTestCar);
    changed.currentCarSpoiler = 0;
    StoreRecord(changed);
    // Dress reads the record at once; the car need not be hidden and shown for the new spoiler to
    // appear.
    car.Get<ZD_ModApplier>()->Dress();
    EXPECT_EQ(ActiveChildren(Part(car, "Exterior/Spoilers")), std::vector<int>{0});

    // A rim bought and fitted stays.
    Part(car, "Customisation/Rims").Get<ZD_VehicleUpgrade_WheelManager>()->UpdateWheel(3, true);
    ShowAgain(car);
    EXPECT_EQ(FrontLeftWheelShown(car), "Rim 3(Clone)");
}

// One row of the table: the label appears in the failure trace, and an empty car means that the
// record has no entry at all for it.
struct BadRecord {
    const char* what;
    std::optional<CarProperty> car;
};

// All cases share one set of checks, because an unusable value must lead to the same result as no
// value: no add-ons, bare decal slots, the model's own wheel, stock paint, stock glass and stock
// torque.
TEST(CarDressing, BadStoredValuesLeaveTheStockParts) {
    CarProperty outOfRange;
    outOfRange.currentCarSpoiler = 99;
    outOfRange.currentCarNeon = 42;
    outOfRange.carPoliceLight = 7;
    // Covers both ends: 99, 1000 and 12 lie past the decal list, and -5 lies below the -1 that
    // means bare.
    outOfRange.currentDecal = {99, -5, 1000, 12};
    outOfRange.currentCarJant = 999;
    CarProperty shortArrays;
    // Two numbers cannot make a paint colour, nor one a glass tint, so the stock colours must stay
    // whole instead of being mixed with the values present.
    shortArrays.carBodyColor = std::vector<float>{0.1f, 0.2f};
    shortArrays.carGlassColor = std::vector<float>{0.9f};
    CarProperty shortDecals;
    // Two of the four slots have no entry at all, and they must come out as bare as the slot with
    // the unusable 50.
    shortDecals.currentDecal = {-1, 50};
    const BadRecord cases[] = {
        {"indices outside the part lists", outOfRange},
        {"short colour arrays", shortArrays},
        {"a short decal list", shortDecals},
        {"no entry for the car", std::nullopt},
    };
    // Called ahead of the loop, though ShowCar does it too; repeated calls do nothing.
    RegisterCarTemplates();
    for (const BadRecord& bad : cases) {
        SCOPED_TRACE(bad.what);
        // StoreRecord adds to the entries already there. Without this reset, the last case would
        // find the car's entry from the case before it.
        Database::Instance().SetCarCustomizationInfos({});
        if (bad.car) {
            StoreRecord(*bad.car);
        } else {
            // The car is made current without an entry, so dressing has to cope with a name that
            // the map lacks.
            Database::Instance().SetCurrentCar(kTestCar);
        }
        SceneObject& car = ShowCar();
        EXPECT_TRUE(ActiveChildren(Part(car, "Exterior/Spoilers")).empty());
        EXPECT_TRUE(ActiveChildren(Part(car, "Exterior/Neons")).empty());
        EXPECT_TRUE(ActiveChildren(Part(car, "Exterior/Sirens")).empty());
        const auto& decals = *Part(car, "Exterior/Decals").Get<ZD_VehicleUpgrade_DecalManager>();
        for (int slot = 0; slot < 4; ++slot)
            EXPECT_EQ(Part(car, "Exterior/Decals").Child(slot).GetInChildren<MeshRenderer>()->SharedMaterial(),
                      decals.nullMaterial);
        EXPECT_EQ(FrontLeftWheelShown(car), "Model");
        EXPECT_EQ(MaterialNamed(Part(car, "Exterior/Body Paint"), "Body Paint").MainColor(), Color::Hex(0x2F8F9D));
        EXPECT_EQ(MaterialNamed(Part(car, "Exterior/Windows"), "Glass").MainColor(),
                  (Color{0.018f, 0.022f, 0.026f, 0.52f}));
        const CarSpec& spec = *FindCarSpec(kTestCar);
        EXPECT_NEAR(car.Get<CarController>()->maxEngineTorque, spec.stock.engineTorque, kTolerance);
        // The car goes before the next case, and the frame gives its removal time to finish.
        car.Destroy();
        RunFrames(1);
    }
}

}  // namespace
}  // namespace dravelin::test

namespace dravelin::test {
namespace {

// Finishes 0 to 3 each have a fixed pair of metallic and smoothness. For 4 and -1 the colour is
// still applied, but the surface keeps what the model came with.
TEST(CarDressing, EachPaintFinishSetsItsSurfaceAndAnUnknownOneOnlyTheColour) {
    RegisterCarTemplates();
    SceneObject& stock = ShowCar();
    const Material& own = MaterialNamed(Part(stock, "Exterior/Body Paint"), "Body Paint");
    // The model's own surface values are copied into the table here, before any painted car
    // exists, so the last two rows compare with an unpainted finish.
    const struct {
        int finish;
        float metallic, smoothness;
    } cases[] = {
        {0, 0.1f, 0.97f},
        {1, 0.01f, 0.24f},
        {2, 0.08f, 0.46f},
        {3, 0.02f, 0.34f},
        {4, own.GetFloat("_Metallic"), own.GetFloat("_Smoothness")},
        {-1, own.GetFloat("_Metallic"), own.GetFloat("_Smoothness")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.finish);
        CarProperty painted;
        // The finish travels as a float in the fifth place, hence the cast, also for -1.
        painted.carBodyColor = std::vector<float>{0.5f, 0.5f, 0.1f, 1, static_cast<float>(c.finish)};
        StoreRecord(painted);
        SceneObject& car = ShowCar();
        const Material& paint = MaterialNamed(Part(car, "Exterior/Body Paint"), "Body Paint");
        EXPECT_EQ(paint.MainColor(), (Color{0.5f, 0.5f, 0.1f, 1}));
        EXPECT_NEAR(paint.GetFloat("_Metallic"), c.metallic, kTolerance);
        EXPECT_NEAR(paint.GetFloat("_Smoothness"), c.smoothness, kTolerance);
        car.Destroy();
    }
    // Without a fifth element the record's finish index serves.
    CarProperty fourElements;
    fourElements.carBodyColor = std::vector<float>{0.5f, 0.5f, 0.1f, 1};
    // Finish 2 has a metallic of 0.08 in the table above, which is the value expected below.
    fourElements.matIndex = 2;
    StoreRecord(fourElements);
    EXPECT_NEAR(MaterialNamed(Part(ShowCar(), "Exterior/Body Paint"), "Body Paint").GetFloat("_Metallic"), 0.08f,
                kTolerance);
}

// Each showing gives the model a fresh copy of its record, so that what was bought or tuned since is in it.
TEST(CarDressing, TheShownModelsRecordCopyAndApplierFollowTheShowroom) {
    // The showroom starts on a plain record. The tuned one is stored after that, so its values can
    // reach the model only through a later showing.
    StoreRecord({});
    RealShowroom showroom;
    CarProperty tuned;
    tuned.carCurrentPowerLvl = 3;
    tuned.carFrontSuspension = 0.3f;
    StoreRecord(tuned);
    // Spawning again is what refreshes the model's copy; storing the record alone is not relied
    // on.
    showroom.showroom->SpawnCar(false);
    const CarCustomization& custom = *showroom.Car().Get<CarCustomization>();
    EXPECT_EQ(custom.currentCarName, kTestCar);
    // Must hold before the copy is read through, so a failure stops the test here.
    ASSERT_TRUE(custom.currentCarProperty);
    EXPECT_EQ(custom.currentCarProperty->carCurrentPowerLvl, 3);
    EXPECT_FLOAT_EQ(custom.currentCarProperty->carFrontSuspension, 0.3f);
    // The shops find the shown car's parts through its applier.
    EXPECT_EQ(showroom.showroom->currentApplier.Get(), &showroom.Car());
    // The next car is another object, so the applier reference has to move with it. Car() is
    // therefore asked again instead of keeping the earlier reference.
    showroom.showroom->PositiveCarIndex();
    EXPECT_EQ(showroom.showroom->currentApplier.Get(), &showroom.Car());
    EXPECT_EQ(showroom.Car().Name(), GameConfig::CarOrder()[1] + "(Clone)");
}

// The second paint component paints from the model's record copy, with a finish table that treats black paint apart,
// and without a stored colour gives the copy and the older shop's working copy the model's own paint.
TEST(CarDressing, TheModelsOwnPaintComponentTakesItsRecordCopy) {
    RegisterCarTemplates();
    StoreRecord({});
    SceneObject& car = ShowCar();
    CarCustomizationMaterial& second = *car.Get<CarCustomizationMaterial>();
    CarCustomization& custom = *car.Get<CarCustomization>();
    // Looks the material up on each call, so the checks hold whether painting changes the material
    // or puts another in its place.
    const auto paint = [&car]() -> const Material& {
        return MaterialNamed(Part(car, "Exterior/Body Paint"), "Body Paint");
    };
    // The first two rows share finish 2 and differ in colour alone: the ordinary paint gets 0.08
    // and 0.46, the black one 0.2 and 0.68.
    const struct {
        std::vector<float> colour;
        float metallic, smoothness;
    } cases[] = {
        {{0.6f, 0.2f, 0.1f, 1, 2}, 0.08f, 0.46f},
        {{0.05f, 0.05f, 0.05f, 1, 2}, 0.2f, 0.68f},  // Black.
        {{0.05f, 0.05f, 0.05f, 1, 1}, 0.025f, 0.36f},
        {{0.05f, 0.05f, 0.05f, 1}, 0.1f, 0.97f},  // Without a finish: the first.
    };
    for (const auto& c : cases) {
        // The colour goes into the model's copy, not into the database, and LoadInfo then paints
        // from that copy.
        custom.currentCarProperty->carBodyColor = c.colour;
        second.LoadInfo();
        EXPECT_EQ(paint().MainColor(), (Color{c.colour[0], c.colour[1], c.colour[2], 1}));
        EXPECT_NEAR(paint().GetFloat("_Metallic"), c.metallic, kTolerance);
        EXPECT_NEAR(paint().GetFloat("_Smoothness"), c.smoothness, kTolerance);
    }

    SceneObject& shop = SceneObject::Create("Older Shop");
    // The older shop must exist before the last LoadInfo, since its working copy is one of the two
    // that are filled.
    CarCustomizationMarketManager& market = shop.Add<CarCustomizationMarketManager>();
    RunFrames(1);
    // Taken by value before the reload. The loop left the last black paint on the car, so the
    // colour is 0.05, 0.05, 0.05 with alpha 1.
    const Color own = paint().MainColor();
    // Without a stored colour the direction turns round: the paint on the model is written to the
    // copies, with finish 0 as the fifth element.
    custom.currentCarProperty->carBodyColor.reset();
    second.LoadInfo();
    const std::vector<float> taken{own.r, own.g, own.b, own.a, 0};
    EXPECT_EQ(custom.currentCarProperty->carBodyColor, taken);
    EXPECT_EQ(market.buyedCarProperty.carBodyColor, taken);
    EXPECT_FALSE(car_record::OfCurrentCar()->carBodyColor) << "the stored record is not touched";
}

}  // namespace
}  // namespace dravelin::test

namespace dravelin::test {
namespace {

TEST(CarDressing, TheShowroomShowsEachCarInItsOwnPaintAndAddOnsOnlyOnTheCurrentCar) {
    // The showroom rules are checked with the main menu scene loaded, so an empty scene of that
    // name is registered and entered before a car is shown.
    Scenes::Register({std::string(car_record::kMainMenuScene), 1, [] {}});
    Scenes::Load(car_record::kMainMenuScene);
    RunFrames(1);
    CarProperty other;
    other.currentCarSpoiler = 3;
    other.carBodyColor = std::vector<float>{0.7f, 0.1f, 0.1f, 0.4f};
    other.carGlassColor = std::vector<float>{0, 0.3f, 0, 0.6f};
    // StoreRecord also makes its car the current one, so this car has to be stored first. The
    // second call then leaves the test car as current.
    StoreRecord(other, "PlayerCar1");
    CarProperty current;
    current.currentCarSpoiler = 2;
    current.carPoliceLight = 1;
    // The stored alpha of 0.4 must come out as 1 on the model.
    current.carBodyColor = std::vector<float>{0.1f, 0.1f, 0.7f, 0.4f};
    StoreRecord(current);

    SceneObject& shown = ShowCar();
    EXPECT_EQ(ActiveChildren(Part(shown, "Exterior/Spoilers")), std::vector<int>{2});
    EXPECT_EQ(ActiveChildren(Part(shown, "Exterior/Sirens")), std::vector<int>{0});
    // Always opaque in the showroom.
    EXPECT_EQ(MaterialNamed(Part(shown, "Exterior/Body Paint"), "Body Paint").MainColor(),
              (Color{0.1f, 0.1f, 0.7f, 1}));

    SceneObject& another = ShowCar("PlayerCar1");
    // Spoiler 3 is stored for this car and still does not show, whereas its own paint and glass
    // do.
    EXPECT_TRUE(ActiveChildren(Part(another, "Exterior/Spoilers")).empty());
    EXPECT_TRUE(ActiveChildren(Part(another, "Exterior/Sirens")).empty());
    EXPECT_EQ(MaterialNamed(Part(another, "Exterior/Body Paint"), "Body Paint").MainColor(),
              (Color{0.7f, 0.1f, 0.1f, 1}));
    // The empty red and blue channels are raised to 0.012. Green at 0.3 and the alpha of 0.6 pass
    // unchanged.
    EXPECT_EQ(MaterialNamed(Part(another, "Exterior/Windows"), "Glass").MainColor(),
              (Color{0.012f, 0.3f, 0.012f, 0.6f}));
}

}  // namespace
}  // namespace dravelin::test
