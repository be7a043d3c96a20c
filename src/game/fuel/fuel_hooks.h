#pragma once

#include <functional>

#include "engine/core/event.h"

namespace dravelin {

// What fuel needs of features beside it, and what it gives them.
struct FuelHooks {
    // A rewarded video; the continuation runs only when the reward is granted. Installed by the ad service.
    static inline std::function<void(Action reward)> showRewardedVideo;

    // Puts the fuel start guard in front of the race's restart, and starts the service with the first scene.
    static void Install();
};

}  // namespace dravelin
