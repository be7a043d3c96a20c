/*
 * Holds the price lists of the cars and their parts, built in memory on first use and unchanged
 * afterwards. One catalogue table is cut into parallel vectors for names, currency and the two
 * kinds of price, so one index means the same car in each. Part prices are maps from a stored
 * index or level to an amount and its currency. GetCarID turns a name into the index that the car
 * vectors share.
 */
#include "game/record/game_config.h"

#include "engine/core/lists.h"

namespace dravelin {
namespace {

struct CatalogueCar {
    std::string_view name;
    bool inGold;
    int price;
};

// Names for the inGold flag, so that a price row shows its currency instead of a bare true or
// false.
constexpr bool kGold = true;
constexpr bool kCash = false;

// In showroom order; the starter car is free.
constexpr CatalogueCar kCatalogue[] = {
    {"Skala", kCash, 0},           {"PlayerCar1", kCash, 250000}, {"PlayerCar2", kCash, 390000},
    {"PlayerCar3", kCash, 550000}, {"PlayerCar4", kGold, 1500},   {"PlayerCar5", kCash, 1500000},
    {"Coupe", kCash, 890000},      {"Jeep", kCash, 550000},       {"Pickup", kGold, 3500},
    {"Sedan", kGold, 12000},       {"M3_E36", kCash, 630000},     {"M3_E46", kGold, 13500},
    {"T-100", kGold, 15000},       {"350z", kGold, 9500},         {"C63", kCash, 1100000},
    {"f10", kGold, 6000},          {"Leon", kCash, 600000},       {"Rocco", kCash, 700000},
};

constexpr int kColorChangeCash = 7000;
constexpr int kSuspensionChangeCash = 12000;
constexpr int kSirenUpgradeCash = 500;
constexpr int kRimCash = 20000;
constexpr int kCheapRimCash = 15000;
// Shared by rims 5 and 6 and all the spoilers, so a change here moves both lists. Level 5 in
// UpPrices also costs 350 gold but has its own number.
constexpr int kPremiumPartGold = 350;
constexpr int kSpoilers = 14;

// Copies one field of each car in table order, which is what keeps the vectors aligned. The
// element type is whatever the function returns, so it must return by value: a vector cannot hold
// references.
template <class Field>
auto CatalogueColumn(Field field) {
    std::vector<decltype(field(kCatalogue[0]))> column;
    for (const CatalogueCar& car : kCatalogue) column.push_back(field(car));
    return column;
}

}  // namespace

const std::vector<std::string>& GameConfig::Cars() {
    static const auto names = CatalogueColumn([](const CatalogueCar& car) { return std::string(car.name); });
    return names;
}

const std::vector<bool>& GameConfig::GoldCont() {
    static const auto inGold = CatalogueColumn([](const CatalogueCar& car) { return car.inGold; });
    return inGold;
}

// A 0 here does not by itself mean a gold car. PlayerCar4 (index 4) has 0 here and 1500 in
// CarPearlPrices, but the free Skala (index 0) has 0 in both, so ask GoldCont first.
const std::vector<Scrambled<int>>& GameConfig::CarPrices() {
    static const auto prices =
        CatalogueColumn([](const CatalogueCar& car) { return Scrambled<int>(car.inGold ? 0 : car.price); });
    return prices;
}

const std::vector<Scrambled<int>>& GameConfig::CarPearlPrices() {
    static const auto prices =
        CatalogueColumn([](const CatalogueCar& car) { return Scrambled<int>(car.inGold ? car.price : 0); });
    return prices;
}

// Keys run from -1 to 6, and amounts do not rise steadily: level 4 costs 1000 gold, level 5 costs
// 350. Key 6 belongs to the nitrous upgrade; a further level must not reuse it, as a map keeps one
// entry for a key.
const std::map<int, ModificationPriceInfo>& GameConfig::UpPrices() {
    static const std::map<int, ModificationPriceInfo> prices = {
        {-1, {0, kCash}},  {0, {5000, kCash}}, {1, {20000, kCash}}, {2, {250, kGold}},
        {3, {300, kGold}}, {4, {1000, kGold}}, {5, {350, kGold}},   {kNitroUpgradeKey, {2500, kGold}},
    };
    return prices;
}

const std::map<int, ModificationPriceInfo>& GameConfig::WheelPrices() {
    static const std::map<int, ModificationPriceInfo> prices = {
        {-1, {0, kCash}},
        {0, {kRimCash, kCash}},
        {1, {kRimCash, kCash}},
        {2, {kRimCash, kCash}},
        {3, {kRimCash, kCash}},
        {4, {kCheapRimCash, kCash}},
        {5, {kPremiumPartGold, kGold}},
        {6, {kPremiumPartGold, kGold}},
    };
    return prices;
}

// Filled by a lambda called on the spot, so the map can be const although a loop builds it. The
// result has keys -1 to 13: nothing fitted, then 14 spoilers at one price.
const std::map<int, ModificationPriceInfo>& GameConfig::SpoilerPrices() {
    static const std::map<int, ModificationPriceInfo> prices = [] {
        std::map<int, ModificationPriceInfo> table = {{-1, {0, kCash}}};
        for (int spoiler = 0; spoiler < kSpoilers; ++spoiler)
            table.emplace(spoiler, ModificationPriceInfo(kPremiumPartGold, kGold));
        return table;
    }();
    return prices;
}

Scrambled<int> GameConfig::ColorChangePrice() {
    return kColorChangeCash;
}

Scrambled<int> GameConfig::SuspensionChangePrice() {
    return kSuspensionChangeCash;
}

Scrambled<int> GameConfig::SirenUpgradePrice() {
    return kSirenUpgradeCash;
}

// "Jeep" gives 7, "jeep" gives -1. Check for -1 before using the result as an index into the car
// vectors.
int GameConfig::GetCarID(std::string_view carName) {
    return IndexOf(CarOrder(), carName);
}

}  // namespace dravelin
