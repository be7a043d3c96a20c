#include <gtest/gtest.h>

#include "game/garage/car_fixture.h"
#include "game/garage/decal_manager.h"
#include "game/garage/decal_tile.h"

namespace dravelin::test {
namespace {

constexpr int kPrice = 1000;
constexpr int kLeft = 2;
constexpr int kFront = 0;

ZD_UI_SetDecal& MakeDecalTile(SceneObject& screen, int index) {
    SceneObject& object = screen.AddChild("Decal Tile");
    object.SetActive(false);
    auto& tile = object.Add<ZD_UI_SetDecal>();
    tile.index = index;
    tile.price = kPrice;
    tile.buyButton = &object.AddChild("Buy");
    object.SetActive(true);
    RunFrames(1);
    return tile;
}

std::vector<int> StoredDecals() {
    return Database::Instance().CarCustomizationInfos().at(kTestCar).currentDecal;
}

// Each side keeps its own decal: a tap only tries one on, a purchase is for the side being dressed, another decal
// there costs again, the one already there costs nothing, and clearing a side is free.
TEST(DecalShop, EachSideIsBoughtOnItsOwnAndOnlyABoughtDecalOutlivesAnotherShowing) {
    StoreRecord({});
    Database& record = Database::Instance();
    record.SetCash(2 * kPrice + 500);
    SceneObject& car = ShowCar();
    SceneObject& screen = SceneObject::Create("Shop");
    auto& decals = *Part(car, "Exterior/Decals").Get<ZD_VehicleUpgrade_DecalManager>();
    auto& flames = MakeDecalTile(screen, 5);
    auto& stripes = MakeDecalTile(screen, 0);
    auto& none = MakeDecalTile(screen, CarProperty::kNone);
    EXPECT_FALSE(none.buyButton->IsActiveSelf());

    decals.selectedIndex = kLeft;
    flames.SetDecal();
    const std::string before = record.Export().Dump();
    flames.UpgradeSave();
    EXPECT_EQ(decals.Worn(kLeft), 5);
    EXPECT_TRUE(flames.buyButton->IsActiveSelf());
    EXPECT_EQ(record.Export().Dump(), before);
    ShowAgain(car);
    EXPECT_EQ(decals.Worn(kLeft), CarProperty::kNone);

    decals.selectedIndex = kLeft;
    flames.Buy();
    flames.Buy();  // Already on that side: worn again, not charged.
    EXPECT_EQ(StoredDecals(), (std::vector<int>{-1, -1, 5, -1}));
    EXPECT_EQ(record.Cash().Value(), kPrice + 500);
    EXPECT_FALSE(flames.buyButton->IsActiveSelf());

    decals.selectedIndex = kFront;
    flames.CheckPurchase();
    EXPECT_TRUE(flames.buyButton->IsActiveSelf());
    flames.Buy();
    EXPECT_EQ(StoredDecals(), (std::vector<int>{5, -1, 5, -1}));
    EXPECT_EQ(record.Cash().Value(), 500);
    // Another decal on the same side is a new purchase, which the rest of the cash does not pay for.
    const std::string paid = record.Export().Dump();
    stripes.Buy();
    EXPECT_EQ(record.Export().Dump(), paid);

    none.SetDecal();
    none.UpgradeSave();
    EXPECT_EQ(StoredDecals(), (std::vector<int>{-1, -1, 5, -1}));
    EXPECT_EQ(record.Cash().Value(), 500);
    ShowAgain(car);
    EXPECT_EQ(decals.Worn(kFront), CarProperty::kNone);
    EXPECT_EQ(decals.Worn(kLeft), 5);
    car.Destroy();
    screen.Destroy();
    RunFrames(1);
}

}  // namespace
}  // namespace dravelin::test
