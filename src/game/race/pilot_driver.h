#pragma once

#include "engine/core/json.h"

namespace dravelin {

class ZD_PlayerHandler;

// What a scripted run of the game sees of the race: a simple driver that weaves through traffic by pressing the
// player's keys, and the player car's state.
struct PilotDriver {
    static constexpr float kLookAhead = 90;       // m
    static constexpr float kClearSeconds = 3;     // s to the next car: a clear lane
    static constexpr float kCloseSeconds = 1.5f;  // s to the next car: room to pass one beside
    static constexpr float kBrakeSeconds = 0.7f;  // s: with no lane clearer than this, brake
    static constexpr float kLeastClosing = 1;     // m/s
    static constexpr float kLookBehind = 6;       // m: a car beside the car blocks a lane as much as one ahead
    static constexpr float kLaneWidth = 3.5f;     // m
    static constexpr int kLanes = 4;
    // A player who wants the near misses passes a car in the next lane on the near side of their own.
    static constexpr float kClosePass = 0.7f;      // m off the lane's middle
    static constexpr float kClosePassSeconds = 2;  // s before drawing level with it
    // Steering asks for a sideways speed in proportion to the way left to go, and holds a key only while the car is
    // slower than that sideways: a lane change without a swerve.
    static constexpr float kSidewaysPerMetre = 1.6f;  // m/s for each metre to go
    static constexpr float kMaxSideways = 4.5f;       // m/s
    static constexpr float kSidewaysSlack = 0.35f;    // m/s

    // Fills the pilot's hooks while this race runs, and empties them when it ends.
    static void Attach();
    static void Detach();
    // One frame of driving.
    static void Drive();
    static Json Describe(const ZD_PlayerHandler& player);
};

}  // namespace dravelin
