#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/vector.h"

namespace dravelin {

// One finger, or the mouse with a button held. Positions are window pixels with y up, as widgets count them.
struct Pointer {
    enum class Phase { Began, Moved, Stationary, Ended, Cancelled };

    int id = 0;  // The mouse is kMouseId; fingers count up from 0.
    Vec2 position;
    Vec2 delta;  // Since the previous frame.
    Phase phase = Phase::Began;

    static constexpr int kMouseId = -1;
};

// What the player does this frame. The window (or the pilot) feeds it before the frame's input phase, and it reads
// the same all through the frame.
class Input {
public:
    // Keys by lower-case name, as SDL names them: "left", "a", "left shift", "escape", "return", "space", "f11".
    static bool GetKey(std::string_view name);
    static bool GetKeyDown(std::string_view name);
    static bool GetKeyUp(std::string_view name);
    // The texts typed this frame, for text fields.
    static const std::string& TypedText();

    // Mouse and fingers alike, in the order they began.
    static const std::vector<Pointer>& Pointers();
    // Where the mouse is while no button is held, for hover looks; none when it left the window.
    static const Vec2* Hover();
    // Lines scrolled this frame; positive is away from the player.
    static float Wheel();

    // The device's tilt, -1 (left) to 1 (right). With no accelerometer the steering keys stand in for it.
    static float Tilt();
    static bool HasAccelerometer();

    // Fed by the window, the pilot and tests.
    static void FeedKey(std::string_view name, bool down);
    static void FeedText(std::string_view text);
    static void FeedPointer(int id, Vec2 position, bool down);
    static void FeedHover(const Vec2* position);
    static void FeedWheel(float lines);
    static void FeedTilt(float tilt);
    // Turns what was fed since the last frame into this frame's state. The frame loop calls it first.
    static void BeginFrame();
    // Lets go of everything held, as when the window loses focus.
    static void ReleaseAll();
};

}  // namespace dravelin
