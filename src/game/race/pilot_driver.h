#pragma once

#include "engine/core/json.h"

namespace dravelin {

class ZD_PlayerHandler;

// What a scripted run of the game sees of the race: a simple driver that weaves through traffic by pressing the
// player's keys, and the player car's state.
struct PilotDriver {
    static constexpr float kLookAhead = 45;     // m
    static constexpr float kLaneWidth = 3.5f;   // m
    static constexpr float kLaneSlack = 0.4f;   // m off the lane's middle that needs no steering
    static constexpr float kRoadHalfWidth = 7;  // m, the outer lanes' middles lie within it

    // Fills the pilot's hooks while this race runs, and empties them when it ends.
    static void Attach();
    static void Detach();
    // One frame of driving.
    static void Drive();
    static Json Describe(const ZD_PlayerHandler& player);
};

}  // namespace dravelin
