#pragma once

#include <string>

#include "engine/core/scrambled.h"

namespace dravelin {

enum class IAPProductType { None = 0, Cash = 1 };

// One pack of the store: what it gives and what it costs, kept scrambled so that a memory scanner finds neither.
struct IAPProductProcessReference {
    Scrambled<std::string> productName;
    Scrambled<int> productAmount;
    Scrambled<int> payPrice;
    Scrambled<bool> payIsGold;
    IAPProductType productType = IAPProductType::None;
};

const char* NameOf(IAPProductType type);

}  // namespace dravelin
