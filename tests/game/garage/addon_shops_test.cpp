/*
 * Drives the shop tiles for spoilers, neons and sirens against an instantiated car and the stored
 * record. The tests store a record and a balance, show the car, build tiles on a separate screen
 * object, and then press them through their methods. Results are read from two sides: the active
 * children of the model tell what is shown, the database tells what is owned, chosen and paid.
 * Both the record and the car must be in place before the tiles are made, because the buy buttons
 * are checked straight after.
 */
#include <gtest/gtest.h>

#include "game/garage/car_fixture.h"
#include "game/garage/customisation_hooks.h"
#include "game/garage/neon_tile.h"
#include "game/garage/siren_tile.h"
#include "game/garage/spoiler_tile.h"
#include "game/race/race_hooks.h"

namespace dravelin::test {
namespace {

// The object stays inactive until index and buyButton are set, so whatever the tile does on
// becoming active already finds both. The frame run afterwards lets the button state settle before
// a test reads it.
template <class TileType>
TileType& MakeTile(SceneObject& screen, int index) {
    SceneObject& object = screen.AddChild("Tile");
    object.SetActive(false);
    auto& tile = object.Add<TileType>();
    tile.index = index;
    tile.buyButton = &object.AddChild("Buy");
    object.SetActive(true);
    RunFrames(1);
    return tile;
}

CarProperty Stored() {
    return Database::Instance().CarCustomizationInfos().at(kTestCar);
}

TEST(SpoilerShop, ASpoilerNotOwnedIsOnlyTriedOnAndTheNoneTileTakesItOffForFree) {
    CarProperty owned;
    owned.carSpoiler = {1};
    owned.currentCarSpoiler = 1;
    StoreRecord(owned);
    // With no gold at all, neither trying on nor taking off can succeed by paying.
    Database::Instance().SetGold(0);
    SceneObject& car = ShowCar();
    SceneObject& screen = SceneObject::Create("Shop");
    SceneObject& spoilers = Part(car, "Exterior/Spoilers");
    auto& tried = MakeTile<ZD_UI_Spoiler>(screen, 4);
    auto& none = MakeTile<ZD_UI_Spoiler>(screen, CarProperty::kNone);
    EXPECT_TRUE(tried.buyButton->IsActiveSelf());
    EXPECT_FALSE(none.buyButton->IsActiveSelf());
    // The whole database is dumped to text, so a change to the balance, the owned list or the
    // chosen spoiler would all show in one comparison.
    const std::string before = Database::Instance().Export().Dump();

    tried.ShowSpoiler();
    EXPECT_EQ(ActiveChildren(spoilers), std::vector<int>{4});
    EXPECT_EQ(Database::Instance().Export().Dump(), before);
    // The car is dressed from the record again, so the tried spoiler 4 gives way to the stored 1.
    ShowAgain(car);
    EXPECT_EQ(ActiveChildren(spoilers), std::vector<int>{1});

    none.ShowSpoiler();
    EXPECT_TRUE(ActiveChildren(spoilers).empty());
    EXPECT_EQ(Stored().currentCarSpoiler, CarProperty::kNone);
    // Taking a spoiler off changes the choice but not the ownership: 1 stays in the list.
    EXPECT_EQ(Stored().carSpoiler, std::vector<int>{1});
    car.Destroy();
    screen.Destroy();
    RunFrames(1);
}

// The record is what a restore brings to another device: it alone says which colours were paid for.
TEST(NeonShop, ANeonInTheRecordIsOwnedWithoutItsColourPreferenceAndIsNeverChargedAgain) {
    CarProperty restored;
    restored.carNeon = {1};
    StoreRecord(restored);
    Database& record = Database::Instance();
    // The balance is ample, so a wrong charge would show as a lower sum instead of being refused.
    record.SetCash(1'000'000);
    SceneObject& car = ShowCar();
    SceneObject& screen = SceneObject::Create("Shop");
    auto& green = MakeTile<ZD_UI_Neon>(screen, 1);
    auto& red = MakeTile<ZD_UI_Neon>(screen, 0);
    EXPECT_TRUE(green.purchased);
    EXPECT_FALSE(green.buyButton->IsActiveSelf());
    EXPECT_FALSE(red.purchased);

    green.Buy();
    EXPECT_EQ(record.Cash().Value(), 1'000'000);
    // Still a single 1: buying an owned colour adds no duplicate.
    EXPECT_EQ(Stored().carNeon, std::vector<int>{1});
    EXPECT_EQ(Stored().currentCarNeon, 1);
    EXPECT_EQ(ActiveChildren(Part(car, "Exterior/Neons")), std::vector<int>{1});

    // Tapping an owned colour chooses it; tapping one not owned only lights it until the car is shown again.
    red.Upgrade();
    red.UpgradeSave();
    EXPECT_EQ(Stored().currentCarNeon, 1);
    ShowAgain(car);
    EXPECT_EQ(ActiveChildren(Part(car, "Exterior/Neons")), std::vector<int>{1});
    car.Destroy();
    screen.Destroy();
    RunFrames(1);
}

TEST(SirenShop, OnlyABoughtSirenIsSwitchedAndTheNoneTileKeepsANeverBoughtOne) {
    StoreRecord({});
    Database& record = Database::Instance();
    // Exactly the price of the siren: the first Buy brings it to 0, so the second one can work
    // only if it costs nothing.
    record.SetGold(500);
    SceneObject& car = ShowCar();
    SceneObject& screen = SceneObject::Create("Shop");
    SceneObject& sirens = Part(car, "Exterior/Sirens");
    auto& siren = MakeTile<ZD_UI_Siren>(screen, ZD_UI_Siren::kSirenIndex);
    auto& none = MakeTile<ZD_UI_Siren>(screen, CarProperty::kNone);
    EXPECT_TRUE(siren.buyButton->IsActiveSelf());
    const std::string before = record.Export().Dump();

    CustomisationHooks::Install();
    // Before the purchase the none tile must not write an "off" value, which would look like a
    // bought siren that is switched off.
    none.Upgrade();
    siren.Upgrade();
    EXPECT_EQ(record.Export().Dump(), before);
    EXPECT_TRUE(ActiveChildren(sirens).empty());
    EXPECT_FALSE(RaceHooks::sirenLit(car));

    siren.Buy();
    EXPECT_EQ(record.Gold().Value(), 0);
    EXPECT_EQ(ActiveChildren(sirens), std::vector<int>{0});
    EXPECT_TRUE(RaceHooks::sirenLit(car)) << "the horn of this car sounds as its siren";
    none.Upgrade();
    // 0 stands for bought but switched off and 1 for switched on, so ownership survives the none
    // tile.
    EXPECT_EQ(Stored().carPoliceLight, 0);
    EXPECT_TRUE(ActiveChildren(sirens).empty());
    EXPECT_FALSE(RaceHooks::sirenLit(car));
    siren.Buy();  // Owned: switched on again for nothing.
    EXPECT_EQ(Stored().carPoliceLight, 1);
    EXPECT_EQ(ActiveChildren(sirens), std::vector<int>{0});
    EXPECT_FALSE(siren.buyButton->IsActiveSelf());
    car.Destroy();
    screen.Destroy();
    RunFrames(1);
}

}  // namespace
}  // namespace dravelin::test
