#pragma once

#include "game/common/trigger_behaviour.h"

namespace dravelin {

// Runs `onFlip` and `onFlop` by turns, beginning with the one that `isFlip` names.
class TriggerFlipFlop : public TriggerBehaviour {
public:
    void Trigger() override { (isFlip ? onFlip : onFlop).Raise(); }

    bool isFlip = true;
    Event<> onFlip;
    Event<> onFlop;

protected:
    void OnCreate() override;
};

}  // namespace dravelin
