/*
 * Reads the setting afresh on each trigger, so a changed value counts at once.
 */
#include "game/common/trigger_if_equal.h"

#include "engine/prefs/preference_store.h"

namespace dravelin {

void TriggerIfEqual::Trigger() {
    if (PlainPrefs().GetString(key) == value) onTriggered.Raise();
}

}  // namespace dravelin
