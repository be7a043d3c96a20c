#include "game/common/trigger_once_lifetime.h"

#include <algorithm>
#include <vector>

#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/prefs/preference_store.h"

namespace dravelin {
namespace {

// The player record's list of remembered one-time keys: a JSON array of texts in the protected store.
constexpr std::string_view kStoredKeysName = "StoredCustomParams";

std::vector<std::string> StoredKeys() {
    std::vector<std::string> keys;
    const auto parsed = Json::TryParse(ProtectedPrefs().GetString(kStoredKeysName, "[]"));
    if (!parsed || !parsed->IsArray()) return keys;
    for (const Json& item : parsed->AsArray()) {
        if (item.IsText()) keys.push_back(item.AsText());
    }
    return keys;
}

void StoreKeys(const std::vector<std::string>& keys) {
    Json::Array items(keys.begin(), keys.end());
    ProtectedPrefs().SetString(kStoredKeysName, Json(std::move(items)).Dump());
}

}  // namespace

void TriggerOnceLifetime::Trigger() {
    if (key.empty()) Log::Error("TriggerOnceLifetime Key Empty !!!");
    const std::string stored = std::string(kStoredPrefix) + key;
    std::vector<std::string> keys = StoredKeys();
    triggeredBefore = std::find(keys.begin(), keys.end(), stored) != keys.end();
    if (triggeredBefore) return;
    onTriggered.Raise();
    // Read again: an action may have remembered keys of its own.
    keys = StoredKeys();
    keys.push_back(stored);
    StoreKeys(keys);
}

}  // namespace dravelin
