/*
 * Gives the chest and gift types their text names and builds, once, the table of gifts for each
 * chest.
 */
#include "game/store/chest_gift_info.h"

namespace dravelin {
namespace {

// The braces follow Gift's field order: type, gold, cash.
ChestGiftInfo::Gift Cash(int amount) {
    return {GiftType::Cash, 0, amount};
}

ChestGiftInfo::Gift Gold(int amount) {
    return {GiftType::Gold, amount, 0};
}

}  // namespace

// Anything other than Free is named "ADS".
const char* NameOf(IAPChestType type) {
    return type == IAPChestType::Free ? "Free" : "ADS";
}

const char* NameOf(GiftType type) {
    switch (type) {
        case GiftType::Gold:
            return "Gold";
        case GiftType::Cash:
            return "Cash";
        case GiftType::GoldAndCash:
            return "GoldAndCash";
    }
    return "";
}

// Repeated entries act as weights: with ten equally likely entries, three of Cash(2500) make it a
// 30% chance.
const std::map<IAPChestType, std::vector<ChestGiftInfo::Gift>>& ChestGiftInfo::GiftInfo() {
    static const std::map<IAPChestType, std::vector<Gift>> gifts = {
        {IAPChestType::Free,
         {Cash(2500), Cash(2000), Cash(2500), Cash(5000), Cash(2500), Cash(5000), Cash(8000), Cash(2000), Gold(35),
          Gold(35)}},
        {IAPChestType::ADS,
         {Cash(2500), Cash(2000), Cash(2500), Cash(5000), Cash(2500), Cash(5000), Gold(50), Gold(40), Gold(45),
          Gold(35)}},
    };
    return gifts;
}

}  // namespace dravelin
