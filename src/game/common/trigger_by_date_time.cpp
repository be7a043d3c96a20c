#include "game/common/trigger_by_date_time.h"

#include <stdexcept>

#include "engine/core/clock.h"
#include "engine/core/log.h"

namespace dravelin {

void TriggerByDateTime::Trigger() {
    const DateTime now = Clock::UtcNow();
    Log::Info("TriggerByDateTime {}", now.ToString());
    DateTime start, end;
    try {
        start = DateTime::FromFields({beforeYear, beforeMonth, beforeDay, beforeHour, beforeMinute, beforeSecond});
        end = DateTime::FromFields({afterYear, afterMonth, afterDay, afterHour, afterMinute, afterSecond});
    } catch (const std::out_of_range&) {
        // A window with a day that does not exist holds no time at all.
        Log::Error("TriggerByDateTime has a date that does not exist");
        return;
    }
    Log::Info("{}\n{}", start.ToString(), end.ToString());
    if (end > now && now > start) onTriggered.Raise();
}

}  // namespace dravelin
