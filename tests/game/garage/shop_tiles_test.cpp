/*
 * Exercises the rim and upgrade tiles of the garage shop against the test car's stored record and
 * the car on show. Each test stores a record and shows the car before it builds tiles, because
 * what a tile offers depends on that record. Clicks are made by calling the tile's own methods,
 * and the outcome is read from three places: the tile's widgets, the front left wheel of the shown
 * car and the shared Database. Comparing the shown wheel with the stored one is what tells a rim
 * tried on from a rim owned.
 */
#include <gtest/gtest.h>

#include "game/garage/car_fixture.h"
#include "game/garage/upgrade_tile.h"
#include "game/garage/wheel_tile.h"

namespace dravelin::test {
namespace {

// A tile as a screen recipe makes one: built inactive, with its widgets, then shown.
struct RimTile {
    ZD_UIModificationWheel* shop;
    SceneObject* buy;
};

// The tile stays inactive until its index, widgets and button are set, so code that runs when it
// is shown finds them in place. One frame then passes before the caller looks at it. The buy
// button hangs from the screen rather than the tile, and each tile gets its own, so a test can
// tell which rim is being offered.
RimTile MakeRimTile(SceneObject& screen, int rim) {
    SceneObject& tile = screen.AddChild("Rim " + std::to_string(rim));
    tile.SetActive(false);
    ZD_UIModificationWheel& shop = tile.Add<ZD_UIModificationWheel>();
    shop.wheelIndex = rim;
    shop.priceLabel = &tile.AddChild("Price").Add<Text>();
    shop.priceImage = &tile.AddChild("Currency");
    shop.selectedImage = &tile.AddChild("Selected");
    SceneObject& buy = screen.AddChild("Buy");
    shop.buyButton = &buy;
    tile.SetActive(true);
    RunFrames(1);
    return {&shop, &buy};
}

ZD_UIModificationUpgrade& MakeUpgradeTile(SceneObject& screen, UpgradeClass upgrade) {
    SceneObject& tile = screen.AddChild("Upgrade");
    tile.SetActive(false);
    ZD_UIModificationUpgrade& shop = tile.Add<ZD_UIModificationUpgrade>();
    shop.upgradeClass = upgrade;
    shop.priceLabel = &tile.AddChild("Price").Add<Text>();
    shop.priceImage = &tile.AddChild("Currency");
    tile.SetActive(true);
    RunFrames(1);
    return shop;
}

// Gives a copy of the entry as it stands at the call, so it has to be called again after each
// change. The lookup throws if the test car has no entry, which is why a record is stored first.
CarProperty Stored() {
    return Database::Instance().CarCustomizationInfos().at(kTestCar);
}

TEST(RimShop, ARimIsOfferedOnlyWhileTriedOnAndATryOnIsGoneWhenTheCarIsShownAgain) {
    CarProperty car;
    car.carJant = {1};
    car.currentCarJant = 1;
    StoreRecord(car);
    SceneObject& shown = ShowCar();
    SceneObject& screen = SceneObject::Create("Rims");
    const RimTile owned = MakeRimTile(screen, 1);
    const RimTile forSale = MakeRimTile(screen, 2);
    EXPECT_EQ(owned.shop->priceLabel->text, "UNLOCKED");
    EXPECT_FALSE(owned.shop->priceImage->IsActiveSelf());
    EXPECT_EQ(forSale.shop->priceLabel->text, "20,000");
    EXPECT_TRUE(owned.shop->selectedImage->IsActiveSelf());
    // Nothing is for sale before a rim is tried on.
    EXPECT_FALSE(owned.buy->IsActiveSelf());
    EXPECT_FALSE(forSale.buy->IsActiveSelf());

    // Trying a rim on changes the shown car, the selection mark and the buy button, but not the
    // record: the stored rim is still 1 afterwards.
    forSale.shop->ShowWheel();
    EXPECT_EQ(FrontLeftWheelShown(shown), "Rim 2(Clone)");
    EXPECT_TRUE(forSale.buy->IsActiveSelf());
    EXPECT_TRUE(forSale.shop->selectedImage->IsActiveSelf());
    EXPECT_FALSE(owned.shop->selectedImage->IsActiveSelf());
    EXPECT_EQ(Stored().currentCarJant, 1);

    // An owned rim is the car's at once, and offers nothing.
    owned.shop->ShowWheel();
    EXPECT_FALSE(forSale.buy->IsActiveSelf());
    EXPECT_FALSE(owned.buy->IsActiveSelf());
    EXPECT_EQ(Stored().currentCarJant, 1);

    // Rim 2 goes on once more so that there is a try-on to lose. Showing the car again fits the
    // wheel from the record, which brings back rim 1.
    forSale.shop->ShowWheel();
    ShowAgain(shown);
    EXPECT_EQ(FrontLeftWheelShown(shown), "Rim 1(Clone)");
    EXPECT_EQ(Stored().carJant, std::vector<int>{1});

    // The stock tile is never for sale: it puts the car's own wheels back and stores them, keeping the owned rims.
    const RimTile stock = MakeRimTile(screen, -1);
    stock.shop->ShowWheel();
    RunFrames(1);
    EXPECT_EQ(FrontLeftWheelShown(shown), "Model");
    EXPECT_FALSE(stock.buy->IsActiveSelf());
    EXPECT_EQ(Stored().currentCarJant, -1);
    EXPECT_EQ(Stored().carJant, std::vector<int>{1});
}

TEST(RimShop, ABoughtRimIsOwnedFittedAndNotSoldTwice) {
    StoreRecord({});
    // The rim costs 350, so 1000 leaves 650. That would still pay for a second one, so the
    // unchanged balance at the end shows that ownership stops the sale and not a lack of gold.
    Database::Instance().SetGold(1000);
    SceneObject& shown = ShowCar();
    SceneObject& screen = SceneObject::Create("Rims");
    const RimTile tile = MakeRimTile(screen, 5);

    tile.shop->ShowWheel();
    tile.shop->OnClick();
    EXPECT_EQ(Database::Instance().Gold().Value(), 650);
    EXPECT_EQ(Stored().carJant, std::vector<int>{5});
    EXPECT_EQ(Stored().currentCarJant, 5);
    EXPECT_EQ(tile.shop->priceLabel->text, "UNLOCKED");
    EXPECT_FALSE(tile.buy->IsActiveSelf());
    ShowAgain(shown);
    EXPECT_EQ(FrontLeftWheelShown(shown), "Rim 5(Clone)");

    // A yes left over from an earlier confirmation finds the rim owned.
    tile.shop->OnClick();
    EXPECT_EQ(Database::Instance().Gold().Value(), 650);
    EXPECT_EQ(Stored().carJant, std::vector<int>{5});
}

TEST(UpgradeShop, TheNextLevelIsPricedFromTheStoredLevelUpToTheTop) {
    CarProperty car;
    // The four levels cover the separate cases: 2 has levels left to buy, 7 lies past the top of
    // 5, 3 is a nitrous level that already counts as full, and 5 is exactly the top.
    car.carCurrentPowerLvl = 2;
    car.carCurrentBrakeLvl = 7;
    car.carCurrentNitroLvl = 3;
    car.carCurrentSpeedLvl = 5;
    StoreRecord(car);
    // Exactly the price of the engine's next level, so the purchase below has to accept a balance
    // equal to the price and leave 0.
    Database::Instance().SetGold(250);
    ShowCar();
    SceneObject& screen = SceneObject::Create("Upgrades");
    ZD_UIModificationUpgrade& engine = MakeUpgradeTile(screen, UpgradeClass::Engine);
    ZD_UIModificationUpgrade& brake = MakeUpgradeTile(screen, UpgradeClass::Brake);
    ZD_UIModificationUpgrade& nitrous = MakeUpgradeTile(screen, UpgradeClass::NOS);
    ZD_UIModificationUpgrade& speed = MakeUpgradeTile(screen, UpgradeClass::Speed);

    EXPECT_EQ(engine.priceLabel->text, "250");
    EXPECT_TRUE(engine.upgradePriceBool);
    // A level past the top comes back to the top; nitrous, on at any level, is left alone.
    EXPECT_EQ(Stored().carCurrentBrakeLvl, 5);
    EXPECT_EQ(brake.priceLabel->text, "UPGRADED");
    EXPECT_EQ(Stored().carCurrentNitroLvl, 3);
    EXPECT_EQ(nitrous.priceLabel->text, "UPGRADED");
    EXPECT_EQ(speed.priceLabel->text, "UPGRADED");
    EXPECT_FALSE(speed.priceImage->IsActiveSelf());

    // From level 2 the step costs 250. Once level 3 is stored, the label moves on to the price of
    // the following step, 300, and the test allows a frame for that.
    engine.OnClick();
    RunFrames(1);
    EXPECT_EQ(Stored().carCurrentPowerLvl, 3);
    EXPECT_EQ(Database::Instance().Gold().Value(), 0);
    EXPECT_EQ(engine.priceLabel->text, "300");

    // A full class sells nothing, whatever the balance.
    Database::Instance().SetGold(100000);
    speed.OnClick();
    EXPECT_EQ(Stored().carCurrentSpeedLvl, 5);
    EXPECT_EQ(Database::Instance().Gold().Value(), 100000);
}

}  // namespace
}  // namespace dravelin::test
