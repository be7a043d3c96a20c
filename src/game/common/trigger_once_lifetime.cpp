#include "game/common/trigger_once_lifetime.h"

#include <algorithm>

#include "engine/core/log.h"
#include "game/common/enumerables.h"
#include "game/record/database.h"

namespace dravelin {

void TriggerOnceLifetime::Trigger() {
    if (key.empty()) Log::Error("TriggerOnceLifetime Key Empty !!!");
    const std::string stored = std::string(kStoredPrefix) + key;
    Database& record = Database::Instance();
    const std::vector<std::string> keys = record.StoredCustomParams();
    triggeredBefore = std::find(keys.begin(), keys.end(), stored) != keys.end();
    if (triggeredBefore) return;
    onTriggered.Raise();
    // Read again: the action may have remembered keys of its own, which must not be lost.
    record.SetStoredCustomParams(Enumerables::Add(record.StoredCustomParams(), {stored}));
}

}  // namespace dravelin
