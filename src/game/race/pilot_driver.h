#pragma once

#include "engine/core/json.h"

namespace dravelin {

class ZD_PlayerHandler;

// What a scripted run of the game sees of the race: a simple driver that weaves through traffic by pressing the
// player's keys, and the player car's state.
struct PilotDriver {
    static constexpr float kLookAhead = 120;  // m
    // The speed it means to drive at, by which it judges the lanes: a car ahead at the same speed as its own is still
    // a car to get past, not a clear lane.
    static constexpr float kCruise = 50;  // m/s
    // With this much time to the next car in its path, it burns the nitrous.
    static constexpr float kNitrousSeconds = 2.5f;   // s
    static constexpr float kClearSeconds = 3;        // s to the next car: a clear lane
    static constexpr float kCloseSeconds = 1.5f;     // s to the next car: room to pass one beside
    static constexpr float kPassThroughSeconds = 1;  // s to the next car: room to cross a lane to the one beyond
    static constexpr float kTightLane = 0.7f;        // s to the next car: the least room worth moving over for
    static constexpr float kBetterBy = 0.3f;         // s more to the next car than in its own lane
    static constexpr float kFlashSeconds = 1.5f;     // s to the next car, with no better lane: it flashes that car
    // The road left before braking must begin for the next car in the car's own path: brake below the one, and hold
    // the throttle only above the other.
    static constexpr float kBrakeRoom = 5;        // m
    static constexpr float kCoastRoom = 12;       // m
    static constexpr float kBraking = 3;          // m/s², what the driver counts on, short of the car's best
    static constexpr float kBrakeSeconds = 1.2f;  // s: a lane closing up this soon is no lane to move into
    // Braking below this only brings the car to the speed at which the race puts it back on the road ahead.
    static constexpr float kLeastBrakingSpeed = 45;  // km/h
    // From the car's middle to its front bumper.
    static constexpr float kHalfLength = 2.3f;  // m
    static constexpr float kLeastClosing = 1;   // m/s
    static constexpr float kLookBehind = 6;     // m: a car beside the car blocks a lane as much as one ahead
    static constexpr float kLaneWidth = 3.5f;   // m
    static constexpr int kLanes = 4;
    // Nearer a lane's middle than this, the car is in it and may choose another.
    static constexpr float kSettled = 0.6f;  // m
    // A player who wants the near misses passes a car in the next lane on the near side of their own.
    static constexpr float kClosePass = 0.7f;      // m off the lane's middle
    static constexpr float kClosePassSeconds = 2;  // s before drawing level with it
    // Steering asks for a sideways speed in proportion to the way left to go, and holds a key only while the car is
    // slower than that sideways: a lane change without a swerve.
    static constexpr float kSidewaysPerMetre = 1.6f;  // m/s for each metre to go
    static constexpr float kMaxSideways = 4.5f;       // m/s
    static constexpr float kSidewaysSlack = 0.35f;    // m/s

    // A car ahead in the car's own path becomes a decision, to move over or to brake, once the car would reach it
    // within this time at the pace it means to keep.
    static constexpr float kDecisionSeconds = 3;  // s
    // Nearer than this sideways, a car ahead is in the car's own path.
    static constexpr float kInPath = 2.2f;  // m

    // What the run asked of the driver so far: the traffic cars that it passed within a lane's width, each one a
    // car to steer around or to brush past; the cars that came up in its own path, each a decision; the seconds it
    // drove, and of those the seconds that a car ahead held it off the throttle.
    struct Tally {
        int passed = 0;
        int decisions = 0;
        float seconds = 0;
        float held = 0;
    };

    // Fills the pilot's hooks while this race runs, and empties them when it ends.
    static void Attach();
    static void Detach();
    // One frame of driving.
    static void Drive();
    static Json Describe(const ZD_PlayerHandler& player);
};

}  // namespace dravelin
