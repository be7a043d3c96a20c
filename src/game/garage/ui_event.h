#pragma once

#include "engine/core/event.h"

namespace dravelin {

enum class UpgradeClass { Engine = 0, Handling = 1, Brake = 2, NOS = 3, Speed = 4 };

// What the garage's tiles follow to show which of them is selected.
struct ZD_UIEvent {
    static inline Event<int> SelectWheelEvent;  // The rim index.
    static inline Event<UpgradeClass> SelectUpgradeEvent;
    static inline Event<int> SelectSpoilerEvent;  // The spoiler index.
};

}  // namespace dravelin
