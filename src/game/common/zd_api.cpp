#include "game/common/zd_api.h"

#include <string>

#include "engine/core/log.h"
#include "engine/prefs/preference_store.h"

namespace dravelin {

int ZD_API::GetCurrency() {
    return PlainPrefs().GetInt(kCurrencyKey);
}

void ZD_API::AddCurrency(int amount) {
    PlainPrefs().SetInt(kCurrencyKey, GetCurrency() + amount);
    if (OnPlayerCoinsChanged.HasListeners()) OnPlayerCoinsChanged.Raise();
}

void ZD_API::UnlockVehice(std::span<const TemplatePtr> playerCars, int index) {
    if (index < 0 || index >= static_cast<int>(playerCars.size()) || !playerCars[index]) {
        Log::Warning("No player car at {} to unlock", index);
        return;
    }
    PlainPrefs().SetInt(playerCars[index]->Name() + std::string(kOwnedSuffix), 1);
}

}  // namespace dravelin
