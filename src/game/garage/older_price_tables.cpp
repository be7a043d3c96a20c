/*
 * Holds fixed price tables for car customisation, one keyed by category name and the others mostly
 * by part number, with prices in gold or cash. A table is built on the first call of its getter,
 * and later calls return the same map by const reference. References and pointers into a table
 * therefore stay valid while the program runs, and callers cannot alter a price. Row is the
 * shortcut for a single category and reports an unknown name as null.
 */
#include "game/garage/older_price_tables.h"

#include <initializer_list>
#include <utility>

namespace dravelin {

namespace {

// Names for the bool that goes with a price, so that a row shows its currency. The amounts mean
// nothing without it: 200 in gold and 200 in cash are different prices.
constexpr bool kGold = true;
constexpr bool kCash = false;

// `Info` cannot be deduced from the rows, so each caller names it. As emplace keeps an entry that
// already exists, a repeated key would keep its first price and drop the later one without a word.
template <class Info>
std::map<int, Info> Indexed(std::initializer_list<std::pair<int, std::pair<int, bool>>> rows) {
    std::map<int, Info> table;
    for (const auto& [key, price] : rows) table.emplace(key, Info(price.first, price.second));
    return table;
}

}  // namespace

const std::map<std::string, CustomizationInfos>& CarCustomizationInfos::CarCustomizationInfo() {
    // The lambda runs once, when the getter is first called; a function-local static is
    // initialised by one thread while others wait.
    static const std::map<std::string, CustomizationInfos> table = [] {
        std::map<std::string, CustomizationInfos> rows;
        const auto add = [&rows](const char* key, const char* name, int price, bool gold) {
            // Here too the first row for a key wins, so a changed price belongs in the existing
            // row, not in a second one below it.
            rows.emplace(key, CustomizationInfos(name, price, gold));
        };
        add("CarFrontSuspension", "HEIGHT – FRONT", 200, kGold);
        add("CarRearSuspension", "HEIGHT – REAR", 200, kGold);
        add("CarCamber", "CAMBER", 200, kGold);
        add("CarSpacerFront", "SPACER - F", 15000, kCash);
        add("CarSpacerRear", "SPACER - R", 15000, kCash);
        // The third level of every kind is free: the second pays for it.
        add("CarPowerLevel1", "Power", 30000, kCash);
        // With the 30000 of the first level, all three power levels come to 130000 cash. The free
        // third level still needs its row: without it Row would return null, not a price of 0.
        add("CarPowerLevel2", "Power", 100000, kCash);
        add("CarPowerLevel3", "Power", 0, kCash);
        add("CarBrakeLevel1", "Brake", 20000, kCash);
        add("CarBrakeLevel2", "Brake", 50000, kCash);
        add("CarBrakeLevel3", "Brake", 0, kCash);
        add("CarGripLevel1", "Grip", 25000, kCash);
        add("CarGripLevel2", "Grip", 70000, kCash);
        add("CarGripLevel3", "Grip", 0, kCash);
        add("CarNitroLevel1", "Nitro", 45000, kCash);
        add("CarNitroLevel2", "Nitro", 130000, kCash);
        add("CarNitroLevel3", "Nitro", 0, kCash);
        add("CarBodyColor", "COLOR", 5000, kCash);
        add("CarLightColor", "LIGHT COLOR", 150, kGold);
        add("CarCaliberColor", "CALIPER COLOR", 3000, kCash);
        add("CarJantColor", "RIM COLOR", 5000, kCash);
        add("CarWindowColor", "WINDOW TINT", 300, kGold);
        add("CarBodyMat", "FINISH", 10000, kCash);
        add("CarBodyCrome", "CHROME", 350, kGold);
        add("CarPlate", "PLATE", 2000, kCash);
        add("BeffioColor", "TWO TONE", 8000, kCash);
        add("CarDecal", "DECALS", 1000, kCash);
        add("CarPoliceLights", "CPLS", 475, kGold);
        add("CarJant", "RIMS", 25000, kCash);
        add("CarNeon", "Neon", 50000, kCash);
        add("CarJantSize", "RIM SIZE", 15000, kCash);
        add("JantBeffioColor", "RIM TWO TONE", 6000, kCash);
        add("CarTireColor", "TYRE COLOR", 4000, kCash);
        add("CarHorn", "HORN", 10000, kCash);
        add("CarSpoiler", "SPOILER", 30000, kCash);
        add("CarRoof", "ROOF", 35000, kCash);
        add("CarRearLightColor", "REAR LIGHT COLOR", 150, kGold);
        add("CarSpoilerColor", "SPOILER COLOR", 5000, kCash);
        add("CarSpoilerMat", "SPOILER FINISH", 10000, kCash);
        add("CarSpoilerCrome", "SPOILER CHROME", 350, kGold);
        add("SpoilerBeffioColor", "SPOILER TWO TONE", 8000, kCash);
        add("CarExhaust", "EXHAUST", 30000, kCash);
        return rows;
    }();
    return table;
}

// A name without a row has to be expected. Use find, because operator[] does not compile on a
// const map.
const std::map<std::string, int>& CarCustomizationInfos::CarCustomizationParticle() {
    static const std::map<std::string, int> table = {{"golf", 3}};
    return table;
}

// The keys have gaps: 17 to 21, 23, 29 and 31 have no row, so the 25 rows cannot be walked by
// counting up from 0. Prices do not climb with the key either: 9 costs 250 gold and 10 costs 120.
const std::map<int, CustomizationJantInfos>& CarCustomizationInfos::CarCustomizationsJantPrice() {
    static const auto table = Indexed<CustomizationJantInfos>({
        {0, {25000, kCash}},  {1, {30000, kCash}},  {2, {35000, kCash}},  {3, {40000, kCash}},  {4, {45000, kCash}},
        {5, {50000, kCash}},  {6, {55000, kCash}},  {7, {150, kGold}},    {8, {200, kGold}},    {9, {250, kGold}},
        {10, {120, kGold}},   {11, {300, kGold}},   {12, {350, kGold}},   {13, {400, kGold}},   {14, {25000, kCash}},
        {15, {30000, kCash}}, {16, {35000, kCash}}, {22, {40000, kCash}}, {24, {45000, kCash}}, {25, {50000, kCash}},
        {26, {55000, kCash}}, {27, {250, kGold}},   {28, {300, kGold}},   {30, {350, kGold}},   {32, {400, kGold}},
    });
    return table;
}

// Keys 0 to 12 are all present. Key 12 has a price of 0, which is a row like the others and not
// the same as a missing key.
const std::map<int, CustomizationHornInfos>& CarCustomizationInfos::CarCustomizationsHornPrice() {
    static const auto table = Indexed<CustomizationHornInfos>({
        {0, {25000, kCash}},
        {1, {25000, kCash}},
        {2, {30000, kCash}},
        {3, {30000, kCash}},
        {4, {35000, kCash}},
        {5, {35000, kCash}},
        {6, {40000, kCash}},
        {7, {120, kGold}},
        {8, {150, kGold}},
        {9, {200, kGold}},
        {10, {250, kGold}},
        {11, {300, kGold}},
        {12, {0, kGold}},
    });
    return table;
}

// Keys 0 to 6 cost 25000 + 5000 × key in cash, so key 4 is 45000. From key 7 on the prices are in
// gold.
const std::map<int, CustomizationSpoilerInfos>& CarCustomizationInfos::CarCustomizationsSpoilerPrice() {
    static const auto table = Indexed<CustomizationSpoilerInfos>({
        {0, {25000, kCash}},
        {1, {30000, kCash}},
        {2, {35000, kCash}},
        {3, {40000, kCash}},
        {4, {45000, kCash}},
        {5, {50000, kCash}},
        {6, {55000, kCash}},
        {7, {200, kGold}},
        {8, {250, kGold}},
        {9, {300, kGold}},
        {10, {400, kGold}},
    });
    return table;
}

// The currency changes between keys 6 and 7, so the amounts cannot be compared across that point:
// 55000 is cash, and the 120 after it is gold.
const std::map<int, CustomizationRoofInfos>& CarCustomizationInfos::CarCustomizationsRoofPrice() {
    static const auto table = Indexed<CustomizationRoofInfos>({
        {0, {25000, kCash}},
        {1, {30000, kCash}},
        {2, {35000, kCash}},
        {3, {40000, kCash}},
        {4, {45000, kCash}},
        {5, {50000, kCash}},
        {6, {55000, kCash}},
        {7, {120, kGold}},
        {8, {150, kGold}},
        {9, {200, kGold}},
        {10, {250, kGold}},
        {11, {300, kGold}},
        {12, {350, kGold}},
        {13, {400, kGold}},
        {14, {350, kGold}},
        {15, {400, kGold}},
        {16, {2500000, kGold}},
    });
    return table;
}

// All four rows are in cash. Keys 0 and 3 share the price 30000, so a price does not identify a
// row.
const std::map<int, CustomizationTrailerInfos>& CarCustomizationInfos::CarCustomizationsTrailerPrice() {
    static const auto table = Indexed<CustomizationTrailerInfos>({
        {0, {30000, kCash}},
        {1, {35000, kCash}},
        {2, {40000, kCash}},
        {3, {30000, kCash}},
    });
    return table;
}

// Rows follow the key, not the price: the last one, key 3, is the cheapest at 30000.
const std::map<int, CustomizationExhaustInfos>& CarCustomizationInfos::CarCustomizationsExhaustPrice() {
    static const auto table = Indexed<CustomizationExhaustInfos>({
        {0, {35000, kCash}},
        {1, {40000, kCash}},
        {2, {50000, kCash}},
        {3, {30000, kCash}},
    });
    return table;
}

// Names must match exactly, case included: "CarNeon" finds 50000 cash, "carneon" gives null. The
// pointer leads into the static table, so the caller tests it but never deletes it.
const CustomizationInfos* CarCustomizationInfos::Row(const std::string& key) {
    const auto& table = CarCustomizationInfo();
    const auto found = table.find(key);
    return found != table.end() ? &found->second : nullptr;
}

}  // namespace dravelin
