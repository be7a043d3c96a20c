#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "game/garage/car_fixture.h"
#include "game/garage/upgrade_tile.h"
#include "game/garage/wheel_tile.h"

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
    return object.Add<TileType>();
}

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

CarProperty AtEngineLevel(int level) {
    CarProperty car;
    car.carCurrentPowerLvl = level;
    return car;
}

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
    };
}

// Exactly the price in its currency; a unit short; plenty, but of the other currency.
enum class Purse { Exact, Short, WrongCurrency };

Balances PurseFor(const ShopCase& shop, Purse purse) {
    const int exact = shop.price;
    switch (purse) {
        case Purse::Exact:
            return shop.inGold ? Balances{100, exact} : Balances{exact, 100};
        case Purse::Short:
            return shop.inGold ? Balances{100, exact - 1} : Balances{exact - 1, 100};
        case Purse::WrongCurrency:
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
            const std::string before = record.Export().Dump();
            const int saveBefore = record.LocalKayitVersiyon();
            SceneObject& car = ShowCar();
            SceneObject& screen = SceneObject::Create("Shop");

            shop.buy(screen);

            const CarProperty after = record.CarCustomizationInfos().at(kTestCar);
            if (purse == Purse::Exact) {
                EXPECT_TRUE(shop.bought(after));
                EXPECT_EQ(shop.inGold ? record.Gold().Value() : record.Cash().Value(), 0);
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

}  // namespace
}  // namespace dravelin::test
