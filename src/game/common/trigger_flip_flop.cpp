#include "game/common/trigger_flip_flop.h"

namespace dravelin {

void TriggerFlipFlop::OnCreate() {
    // Behind the wired listeners, so that they see the side that was chosen.
    const auto toggle = [this] { isFlip = !isFlip; };
    onFlip.Subscribe(this, toggle);
    onFlop.Subscribe(this, toggle);
}

}  // namespace dravelin
