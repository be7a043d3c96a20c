#pragma once

#include <map>
#include <string>

#include "engine/core/scrambled.h"

namespace dravelin {

// One priced part of the older upgrade shop.
struct CustomizationInfos {
    CustomizationInfos(std::string partName, int price, bool isGold, std::string specific = "")
        : PartName(std::move(partName)), Price(price), IsGold(isGold), specificName(std::move(specific)) {}

    std::string PartName;
    Scrambled<int> Price;
    Scrambled<bool> IsGold;
    std::string specificName;
};

// The price of one item of a kind, by its index.
struct CustomizationItemInfos {
    CustomizationItemInfos(int price, bool isGold) : Price(price), IsGold(isGold) {}

    Scrambled<int> Price;
    Scrambled<bool> IsGold;
};
using CustomizationJantInfos = CustomizationItemInfos;
using CustomizationHornInfos = CustomizationItemInfos;
using CustomizationSpoilerInfos = CustomizationItemInfos;
using CustomizationRoofInfos = CustomizationItemInfos;
using CustomizationTrailerInfos = CustomizationItemInfos;
using CustomizationExhaustInfos = CustomizationItemInfos;

// The older shop's price tables, made once at first use and never changed. Its upgrades read the rows
// "CarPowerLevel1" to "CarNitroLevel3"; the other rows are kept as the catalogue has them.
struct CarCustomizationInfos {
    static const std::map<std::string, CustomizationInfos>& CarCustomizationInfo();
    static const std::map<std::string, int>& CarCustomizationParticle();
    static const std::map<int, CustomizationJantInfos>& CarCustomizationsJantPrice();
    static const std::map<int, CustomizationHornInfos>& CarCustomizationsHornPrice();
    static const std::map<int, CustomizationSpoilerInfos>& CarCustomizationsSpoilerPrice();
    static const std::map<int, CustomizationRoofInfos>& CarCustomizationsRoofPrice();
    static const std::map<int, CustomizationTrailerInfos>& CarCustomizationsTrailerPrice();
    static const std::map<int, CustomizationExhaustInfos>& CarCustomizationsExhaustPrice();

    // A row by its key, such as "CarPowerLevel2"; none for a key that is not there.
    static const CustomizationInfos* Row(const std::string& key);
};

}  // namespace dravelin
