#pragma once

#include <span>

#include "engine/core/event.h"
#include "engine/scene/template.h"

namespace dravelin {

// The driving template's own coin counter and unlocked cars, kept in the plain preferences.
struct ZD_API {
    static constexpr std::string_view kCurrencyKey = "Currency";
    static constexpr std::string_view kOwnedSuffix = "Owned";

    // Raised after every addition.
    static inline Event<> OnPlayerCoinsChanged;

    // 0 when never stored.
    static int GetCurrency();
    // Any amount, negative ones too. The store is saved later, as settings are.
    static void AddCurrency(int amount);
    // Marks the car at that place of the template's player cars as unlocked.
    static void UnlockVehice(std::span<const TemplatePtr> playerCars, int index);
};

}  // namespace dravelin
