#pragma once

#include "engine/core/random.h"
#include "game/common/trigger_behaviour.h"

namespace dravelin {

// Runs with a chance: 1 always, 0 never.
class TriggerByPossibility : public TriggerBehaviour {
public:
    void Trigger() override {
        if (Random::Game().Value() < triggerPossibility) onTriggered.Raise();
    }

    float triggerPossibility = 1;
};

}  // namespace dravelin
