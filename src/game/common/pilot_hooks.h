#pragma once

#include <functional>

#include "engine/core/json.h"

namespace dravelin {

// What a scripted run of the game asks of the race. The race fills these in while one runs and empties them after.
struct PilotHooks {
    // A simple driver for this frame: it steers the player's car through traffic by the player's own inputs alone,
    // and only waits once the run has ended.
    static inline std::function<void()> drive;
    // The player car: speed, distance, score, nearMisses, crashed, x, z; the traffic cars now driving, those that
    // the driver passed within a lane's width, and the seconds it drove.
    static inline std::function<Json()> race;
    // An online race: the opponent's car and the traffic as this player sees them.
    static inline std::function<Json()> online;
};

}  // namespace dravelin
