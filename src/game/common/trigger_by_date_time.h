#pragma once

#include "game/common/trigger_behaviour.h"

namespace dravelin {

// Runs only strictly inside a window of UTC time. With equal ends it never runs.
class TriggerByDateTime : public TriggerBehaviour {
public:
    void Trigger() override;

    // The start of the window.
    int beforeYear = 2018, beforeMonth = 6, beforeDay = 9, beforeHour = 12, beforeMinute = 0, beforeSecond = 0;
    // Its end.
    int afterYear = 2018, afterMonth = 6, afterDay = 9, afterHour = 12, afterMinute = 0, afterSecond = 0;
};

}  // namespace dravelin
