/*
 * Works straight on the plain preferences and holds no copy of the balance or of the unlocked
 * cars. AddCurrency stores the new sum before it raises the event, so a listener that calls
 * GetCurrency reads the new balance.
 */
#include "game/common/zd_api.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

#include "engine/core/log.h"
#include "engine/prefs/preference_store.h"

namespace dravelin {

int ZD_API::GetCurrency() {
    return PlainPrefs().GetInt(kCurrencyKey);
}

void ZD_API::AddCurrency(int amount) {
    // Stops at the ends of the stored integer rather than wrapping round to the other sign.
    const std::int64_t sum = std::int64_t{GetCurrency()} + amount;
    // With 2147483600 stored, adding 100 gives 2147483700 in 64 bits, which is held down to
    // 2147483647.
    PlainPrefs().SetInt(kCurrencyKey, static_cast<int>(std::clamp<std::int64_t>(sum, std::numeric_limits<int>::min(),
                                                                                std::numeric_limits<int>::max())));
    if (OnPlayerCoinsChanged.HasListeners()) OnPlayerCoinsChanged.Raise();
}

void ZD_API::UnlockVehice(std::span<const TemplatePtr> playerCars, int index) {
    if (index < 0 || index >= static_cast<int>(playerCars.size()) || !playerCars[index]) {
        Log::Warning("No player car at {} to unlock", index);
        return;
    }
    // The key is built from the car's name, so a renamed car no longer matches its stored unlock,
    // and two cars of one name share it.
    PlainPrefs().SetInt(playerCars[index]->Name() + std::string(kOwnedSuffix), 1);
}

}  // namespace dravelin
