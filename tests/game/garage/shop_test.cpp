/*
 * Puts the garage shops through one common set of purchase checks, then tests the rule that a
 * colour must be tried on before it is sold. Shops() pairs a starting car and a buying action with
 * the expected change, price, currency and number of saves. Each round stores the car, fills the
 * purse, shows the car, runs the action and compares the shared database record with its state
 * before. The car has to be up before the shop is, and both are destroyed before the next round.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/scene/lookup.h"
#include "engine/ui/ui_image.h"
#include "game/car/car_customization.h"
#include "game/garage/car_customization_market.h"
#include "game/garage/car_fixture.h"
#include "game/garage/decal_manager.h"
#include "game/garage/decal_tile.h"
#include "game/garage/glass_panel.h"
#include "game/garage/glass_tint.h"
#include "game/garage/neon_tile.h"
#include "game/garage/paint_panel.h"
#include "game/garage/siren_tile.h"
#include "game/garage/spoiler_tile.h"
#include "game/garage/upgrade_tile.h"
#include "game/garage/wheel_tile.h"
#include "vehicle/vehicle_tuning.h"

namespace dravelin::test {
namespace {

struct Balances {
    int cash = 0;
    int gold = 0;
};

// One shop's purchase, pressed as the confirmation's yes does.
struct ShopCase {
    std::string name;
    CarProperty car;
    // Builds its own tile under the screen and presses it. It returns nothing, so success is
    // judged from the record alone.
    std::function<void(SceneObject& screen)> buy;
    std::function<bool(const CarProperty& car)> bought;
    int saves;  // How far a purchase moves the save number.
    int price;
    bool inGold;
};

// Made inactive, as a screen recipe makes it, so that it starts with its fields filled in.
template <class TileType>
TileType& AddTile(SceneObject& screen) {
    SceneObject& object = screen.AddChild("Tile");
    object.SetActive(false);
    // Returned still inactive: the caller fills in the fields first and then calls Show.
    return object.Add<TileType>();
}

// The frame after activation lets the tile finish starting before it is pressed. Calling this on a
// tile that was hidden begins a new showing.
void Show(Component& tile) {
    tile.Object().SetActive(true);
    RunFrames(1);
}

void BuyUpgrade(SceneObject& screen, UpgradeClass upgrade) {
    auto& tile = AddTile<ZD_UIModificationUpgrade>(screen);
    tile.upgradeClass = upgrade;
    Show(tile);
    tile.OnClick();
}

void BuyRim(SceneObject& screen, int rim) {
    auto& tile = AddTile<ZD_UIModificationWheel>(screen);
    tile.wheelIndex = rim;
    Show(tile);
    tile.OnClick();
}

// Tried on with a tap, then bought with the price button.
void BuySpoiler(SceneObject& screen, int spoiler) {
    auto& tile = AddTile<ZD_UI_Spoiler>(screen);
    tile.index = spoiler;
    Show(tile);
    tile.ShowSpoiler();
    tile.Buy();
}

void BuyNeon(SceneObject& screen, int neon) {
    auto& tile = AddTile<ZD_UI_Neon>(screen);
    tile.index = neon;
    Show(tile);
    // Comes before Buy, as ShowSpoiler does for a spoiler; the two calls together must charge 5000
    // just once.
    tile.Upgrade();
    tile.Buy();
}

void BuySiren(SceneObject& screen) {
    auto& tile = AddTile<ZD_UI_Siren>(screen);
    Show(tile);
    tile.Buy();
}

// On the side being dressed, the front.
void BuyDecal(SceneObject& screen) {
    auto& tile = AddTile<ZD_UI_SetDecal>(screen);
    // Index and price are plain fields of the tile, so the Decal case has to expect the same 4 and
    // the same 1000.
    tile.index = 4;
    tile.price = 1000;
    Show(tile);
    tile.SetDecal();
    tile.Buy();
}

// Tried on the car, then saved.
void SaveTuning(SceneObject&) {
    // Tuning has no tile and works on the first car found, so the car of an earlier round must be
    // gone by now. With no car shown there would be nothing to dereference.
    CarController& car = *FindFirst<CarController>();
    VehicleTuning::SetFrontSuspensionsDistances(car, 0.16f);
    // Takes its values from the car itself, so the new distance has to be set before this call.
    CarCustomization::SaveStats(car);
}

void BuyOlderPower(SceneObject& screen) {
    auto& market = AddTile<CarCustomizationMarketManager>(screen);
    Show(market);
    // LoadCarProperties is not called here, so showing the shop has to be enough for a purchase.
    market.UpgradePowerLevelConfirmPanel(1);
    market.UpgradePowerLevel();
}

constexpr Color kPickedPaint{0.8f, 0.1f, 0.2f, 1};
constexpr Color kPickedTint{0.84f, 0.21f, 0, 1};
constexpr int kColourPrice = 7000;

// A colour shop is tried on before it is bought: its offer waits for a pick.
void BuyPaint(SceneObject& screen) {
    auto& shop = AddTile<ZD_UI_Color>(screen);
    UiImage& swatch = shop.Object().Add<UiImage>();
    shop.ccColor = &swatch;
    Show(shop);
    // The shop takes the paint from its swatch, so the colour must be there before UpdateColorRGB
    // makes it the preview that OnClick sells.
    swatch.color = kPickedPaint;
    shop.UpdateColorRGB();
    shop.OnClick();
}

void BuyTint(SceneObject& screen) {
    auto& shop = AddTile<ZD_UI_Glass>(screen);
    Show(shop);
    // The tint's picker hands its colour over directly, so no swatch is needed.
    shop.PickerChanged(kPickedTint);
    shop.OnClick();
}

CarProperty AtFinish(int finish) {
    CarProperty car;
    car.matIndex = finish;
    return car;
}

// The stored level decides the price and the currency of the next one: from 0 it costs 5000 cash,
// from 2 it costs 250 gold.
CarProperty AtEngineLevel(int level) {
    CarProperty car;
    car.carCurrentPowerLvl = level;
    return car;
}

// Shops differ in how many saves one purchase makes, so the number is part of each case. Rim 7 and
// spoiler 40 have no price of their own and are sold at the fallback, 20000 cash and
// kFallbackGold.
std::vector<ShopCase> Shops() {
    return {
        {"EngineForCash", AtEngineLevel(0), [](SceneObject& s) { BuyUpgrade(s, UpgradeClass::Engine); },
         [](const CarProperty& car) { return car.carCurrentPowerLvl == 1; }, 3, 5000, false},
        {"EngineForGold", AtEngineLevel(2), [](SceneObject& s) { BuyUpgrade(s, UpgradeClass::Engine); },
         [](const CarProperty& car) { return car.carCurrentPowerLvl == 3; }, 3, 250, true},
        {"Nitrous",
         {},
         [](SceneObject& s) { BuyUpgrade(s, UpgradeClass::NOS); },
         [](const CarProperty& car) { return car.carCurrentNitroLvl == 1; },
         2,
         2500,
         true},
        {"RimForCash",
         {},
         [](SceneObject& s) { BuyRim(s, 0); },
         [](const CarProperty& car) { return car.carJant == std::vector<int>{0} && car.currentCarJant == 0; },
         2,
         20000,
         false},
        {"RimForGold",
         {},
         [](SceneObject& s) { BuyRim(s, 5); },
         [](const CarProperty& car) { return car.carJant == std::vector<int>{5} && car.currentCarJant == 5; },
         2,
         350,
         true},
        {"RimWithoutAPrice",
         {},
         [](SceneObject& s) { BuyRim(s, 7); },
         [](const CarProperty& car) { return car.carJant == std::vector<int>{7}; },
         2,
         20000,
         false},
        {"Spoiler",
         {},
         [](SceneObject& s) { BuySpoiler(s, 3); },
         [](const CarProperty& car) { return car.carSpoiler == std::vector<int>{3} && car.currentCarSpoiler == 3; },
         1,
         350,
         true},
        {"SpoilerWithoutAPrice",
         {},
         [](SceneObject& s) { BuySpoiler(s, 40); },
         [](const CarProperty& car) { return car.carSpoiler == std::vector<int>{40}; },
         1,
         ZD_UI_Spoiler::kFallbackGold,
         true},
        {"Neon",
         {},
         [](SceneObject& s) { BuyNeon(s, 2); },
         [](const CarProperty& car) { return car.carNeon == std::vector<int>{2} && car.currentCarNeon == 2; },
         1,
         5000,
         false},
        {"Siren", {}, BuySiren, [](const CarProperty& car) { return car.carPoliceLight == 1; }, 2, 500, true},
        {"Decal", {}, BuyDecal, [](const CarProperty& car) { return car.currentDecal[0] == 4; }, 1, 1000, false},
        {"Tuning",
         {},
         SaveTuning,
         [](const CarProperty& car) { return car.carFrontSuspension == 0.16f; },
         1,
         12000,
         false},
        {"OlderPower",
         {},
         BuyOlderPower,
         [](const CarProperty& car) { return car.carCurrentPowerLvl == 1; },
         1,
         30000,
         false},
        // The finish is kept as the car has it.
        {"Paint", AtFinish(2), BuyPaint,
         [](const CarProperty& car) {
             // The fifth number is the finish, the 2 that AtFinish put into matIndex; it follows
             // the three channels and an alpha of 1.
             return car.carBodyColor == std::vector<float>{kPickedPaint.r, kPickedPaint.g, kPickedPaint.b, 1, 2};
         },
         1, kColourPrice, false},
        {"Tint",
         {},
         BuyTint,
         [](const CarProperty& car) {
             // The pick is too bright for glass, so 0.84, 0.21, 0 is stored as 0.42, 0.105, 0.012.
             // Its alpha of 1 is not what gets stored either: the record holds 0.52.
             return car.carGlassColor == std::vector<float>{0.42f, 0.105f, 0.012f, 0.52f};
         },
         1,
         kColourPrice,
         false},
    };
}

// Exactly the price in its currency; a unit short; plenty, but of the other currency.
enum class Purse { Exact, Short, WrongCurrency };

// For a spoiler at 350 gold this gives 350 gold and 100 cash, then 349 gold and 100 cash, then a
// million cash and no gold.
Balances PurseFor(const ShopCase& shop, Purse purse) {
    const int exact = shop.price;
    switch (purse) {
        case Purse::Exact:
            return shop.inGold ? Balances{100, exact} : Balances{exact, 100};
        case Purse::Short:
            return shop.inGold ? Balances{100, exact - 1} : Balances{exact - 1, 100};
        case Purse::WrongCurrency:
            // Leaves the switch for the return below it, so the function returns a value on every
            // path.
            break;
    }
    return shop.inGold ? Balances{1'000'000, 0} : Balances{0, 1'000'000};
}

TEST(Shops, EachShopSellsForTheExactBalanceInItsCurrencyAndWritesNothingOnARefusal) {
    for (const ShopCase& shop : Shops()) {
        for (const Purse purse : {Purse::Exact, Purse::Short, Purse::WrongCurrency}) {
            SCOPED_TRACE(shop.name + " purse " + std::to_string(static_cast<int>(purse)));
            StoreRecord(shop.car);
            Database& record = Database::Instance();
            const Balances start = PurseFor(shop, purse);
            record.SetCash(start.cash);
            record.SetGold(start.gold);
            // Taken once the purse is filled, so on a refusal any change to the exported record
            // shows up, not just a change of balance.
            const std::string before = record.Export().Dump();
            const int saveBefore = record.LocalKayitVersiyon();
            SceneObject& car = ShowCar();
            SceneObject& screen = SceneObject::Create("Shop");

            shop.buy(screen);

            const CarProperty after = record.CarCustomizationInfos().at(kTestCar);
            if (purse == Purse::Exact) {
                EXPECT_TRUE(shop.bought(after));
                EXPECT_EQ(shop.inGold ? record.Gold().Value() : record.Cash().Value(), 0);
                // The 100 of the other currency must still be there, which catches a charge made
                // in the wrong one.
                EXPECT_EQ(shop.inGold ? record.Cash().Value() : record.Gold().Value(), 100);
                EXPECT_EQ(record.LocalKayitVersiyon(), saveBefore + shop.saves);
            } else {
                EXPECT_EQ(record.Export().Dump(), before);
            }
            car.Destroy();
            screen.Destroy();
            RunFrames(1);
        }
    }
}

TEST(Shops, AColourShopSellsNothingUntilAColourIsTriedOnInThisShowing) {
    StoreRecord({});
    Database& record = Database::Instance();
    // Plenty for both shops, so a refusal can only come from the missing pick.
    record.SetCash(1'000'000);
    SceneObject& car = ShowCar();
    SceneObject& screen = SceneObject::Create("Shop");
    auto& paint = AddTile<ZD_UI_Color>(screen);
    auto& tint = AddTile<ZD_UI_Glass>(screen);
    UiImage& swatch = paint.Object().Add<UiImage>();
    paint.ccColor = &swatch;
    Show(paint);
    Show(tint);
    // Taken after both shops are shown, so whatever their start does is not mistaken for a sale.
    const std::string before = record.Export().Dump();

    paint.OnClick();
    tint.OnClick();
    EXPECT_EQ(record.Export().Dump(), before);

    // A colour tried on and then left: showing the shop again drops the offer with it.
    swatch.color = kPickedPaint;
    paint.UpdateColorRGB();
    tint.PickerChanged(kPickedTint);
    // Makes sure there is an offer to lose; otherwise the last comparison would hold without
    // testing anything.
    EXPECT_TRUE(paint.Previewed());
    EXPECT_TRUE(tint.Offered());
    paint.Object().SetActive(false);
    tint.Object().SetActive(false);
    RunFrames(1);
    // The swatch still holds the picked paint, so the offer has to be dropped by the new showing
    // and not by a change of colour.
    Show(paint);
    Show(tint);
    paint.OnClick();
    tint.OnClick();
    EXPECT_EQ(record.Export().Dump(), before);
    car.Destroy();
    screen.Destroy();
    RunFrames(1);
}

}  // namespace
}  // namespace dravelin::test
