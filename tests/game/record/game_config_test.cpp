/*
 * Pins the fixed tables of cars and part prices. A car's name is turned into an id by GetCarID,
 * and that id is the index into the currency flags and both price lists, so a change in the order
 * of the cars shifts the prices too. Part prices are looked up by key in maps whose entries carry
 * their own currency.
 */
#include "game/record/game_config.h"

#include "support/harness.h"

namespace dravelin {
namespace {

TEST(GameConfig, CarsAreFoundByTheirExactName) {
    // Matching is case-sensitive, so "rocco" misses "Rocco"; a miss gives -1. Ids start at 0,
    // which makes 17 the last of the 18 cars.
    const std::pair<const char*, int> cases[] = {{"Skala", 0},  {"PlayerCar4", 4}, {"Rocco", 17},
                                                 {"rocco", -1}, {"", -1},          {"Veneno", -1}};
    for (const auto& [name, id] : cases) EXPECT_EQ(GameConfig::GetCarID(name), id) << name;
    EXPECT_EQ(GameConfig::Cars().size(), 18u);
}

// A car has its price in one currency and 0 in the other.
TEST(GameConfig, ACarsPriceIsInItsOwnCurrency) {
    struct Case {
        const char* car;
        bool inGold;
        int price;
    };
    for (const Case& c : {Case{"Skala", false, 0}, Case{"PlayerCar4", true, 1500}, Case{"PlayerCar5", false, 1500000},
                          Case{"T-100", true, 15000}, Case{"Rocco", false, 700000}}) {
        // The id is used as an index unchecked, so each name listed above has to exist: a miss
        // would index with -1.
        const int id = GameConfig::GetCarID(c.car);
        EXPECT_EQ(GameConfig::GoldCont()[id], c.inGold) << c.car;
        EXPECT_EQ(GameConfig::CarPearlPrices()[id], c.inGold ? c.price : 0) << c.car;
        EXPECT_EQ(GameConfig::CarPrices()[id], c.inGold ? 0 : c.price) << c.car;
    }
}

TEST(GameConfig, PartPricesByIndex) {
    struct Case {
        const std::map<int, ModificationPriceInfo>& table;
        int key;
        int price;
        bool isGold;
    };
    // The upgrade map has a free entry under -1, so its keys do not start at 0. Within one table
    // the currency can change from key to key: wheel 4 costs 15000 cash, wheel 6 costs 350 gold.
    const Case cases[] = {
        {GameConfig::UpPrices(), -1, 0, false},
        {GameConfig::UpPrices(), 0, 5000, false},
        {GameConfig::UpPrices(), 2, 250, true},
        {GameConfig::UpPrices(), GameConfig::kNitroUpgradeKey, 2500, true},
        {GameConfig::WheelPrices(), 4, 15000, false},
        {GameConfig::WheelPrices(), 6, 350, true},
        {GameConfig::SpoilerPrices(), 13, 350, true},
    };
    for (const Case& c : cases) {
        const ModificationPriceInfo& info = c.table.at(c.key);
        EXPECT_EQ(info.price, c.price) << c.key;
        EXPECT_EQ(info.isGold, c.isGold) << c.key;
    }
    EXPECT_FALSE(GameConfig::WheelPrices().contains(7));
    EXPECT_FALSE(GameConfig::SpoilerPrices().contains(14));
    EXPECT_EQ(GameConfig::ColorChangePrice(), 7000);
    EXPECT_EQ(GameConfig::SuspensionChangePrice(), 12000);
    EXPECT_EQ(GameConfig::SirenUpgradePrice(), 500);
}

}  // namespace
}  // namespace dravelin
