#pragma once

#include "engine/core/scrambled.h"

namespace dravelin {

// One price of the garage: an amount, in gold or in cash.
struct ModificationPriceInfo {
    ModificationPriceInfo(int amount, bool inGold) : price(amount), isGold(inGold) {}

    Scrambled<int> price;
    Scrambled<bool> isGold;
};

}  // namespace dravelin
