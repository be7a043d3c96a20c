#pragma once

#include "game/common/trigger_behaviour.h"

namespace dravelin {

// Runs a while after each trigger, unless cancelled in between.
class TriggerOverTime : public TriggerBehaviour {
public:
    void Trigger() override;
    // Stops every wait under way; the first of them to end clears it again.
    void Cancel() { canceled = true; }

    float seconds = 3;
    // Real time goes on while the game is paused; game time does not.
    bool realTime = true;
    bool canceled = false;

private:
    Routine RunAfterWait();
};

}  // namespace dravelin
