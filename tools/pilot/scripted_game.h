#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/json.h"
#include "engine/core/vector.h"

namespace dravelin::pilot {

// The game as a script drives it. Frames stand for a sixtieth of a second of a virtual clock, or, in real time, for the
// time they really took, paced to sixty a second. Nothing is drawn unless a command asks for the picture.
class ScriptedGame {
public:
    static constexpr double kFrameSeconds = 1.0 / 60;

    explicit ScriptedGame(bool realTime) : realTime_(realTime) {}

    // One line of JSON on standard output, where the answers go; the log goes to standard error.
    static void Answer(const Json& json);

    bool RealTime() const { return realTime_; }

    // Throws a Failure when the game quit by itself or a callback threw during the frame.
    void RunFrame(bool draw = false);
    // When the last frame's work began, after any wait to keep the pace, in milliseconds of the processor's clock.
    double FrameBeganMilliseconds() const { return frameBegan_; }
    // Frames for that many seconds; before each, the action runs.
    void RunFor(double seconds, const std::function<void()>& beforeEachFrame = {}, bool draw = false);
    // False when the condition did not come true within that many seconds. It is asked before each frame.
    bool RunUntil(const std::function<bool()>& condition, double limitSeconds);

    // The fingers that `press` holds down, in the order they went down.
    struct Finger {
        int id = 0;
        Vec2 position;
        std::string label;  // Of the control it pressed; empty when it pressed a point.
    };
    std::vector<Finger>& Fingers() { return fingers_; }
    // The lowest finger number that is not down.
    int FreeFingerId() const;

private:
    bool realTime_;
    double lastFrame_ = -1;  // Monotonic seconds; below 0 before the first frame.
    double frameBegan_ = 0;
    int caughtBefore_ = 0;
    std::vector<Finger> fingers_;
};

}  // namespace dravelin::pilot
