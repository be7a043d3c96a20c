#pragma once

#include <map>
#include <vector>

#include "engine/core/scrambled.h"

namespace dravelin {

enum class IAPChestType { Free = 0, ADS = 1 };
enum class GiftType { Gold = 0, Cash = 1, GoldAndCash = 2 };

const char* NameOf(IAPChestType type);
const char* NameOf(GiftType type);

// What each chest may hold, every entry as likely as the others.
struct ChestGiftInfo {
    struct Gift {
        GiftType giftType = GiftType::Cash;
        Scrambled<int> giftGoldAmount;
        Scrambled<int> giftCashAmount;
    };

    static const std::map<IAPChestType, std::vector<Gift>>& GiftInfo();
};

}  // namespace dravelin
