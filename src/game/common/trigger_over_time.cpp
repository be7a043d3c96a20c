/*
 * Each trigger starts a separate wait, and the cancel flag is looked at only when a wait ends.
 */
#include "game/common/trigger_over_time.h"

namespace dravelin {

void TriggerOverTime::Trigger() {
    StartRoutine(RunAfterWait());
}

Routine TriggerOverTime::RunAfterWait() {
    if (realTime) {
        co_await RealSeconds(seconds);
    } else {
        co_await Seconds(seconds);
    }
    if (!canceled) onTriggered.Raise();
    canceled = false;
}

}  // namespace dravelin
