/*
 * Steps the game one frame at a time and turns trouble in a frame into a Failure. RunFor and
 * RunUntil are loops over RunFrame, so the pace, the drawing switch and the checks after a frame
 * sit in one place. On the virtual clock a frame passes kFrameSeconds to the game; in real time it
 * sleeps off the spare time and passes on the time measured.
 */
#include "scripted_game.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <thread>

#include "app/launch.h"
#include "engine/core/clock.h"
#include "engine/core/guard.h"
#include "engine/host/application.h"
#include "engine/render/renderer.h"
#include "failure.h"

namespace dravelin::pilot {

void ScriptedGame::Answer(const Json& json) {
    std::fputs((json.Dump() + "\n").c_str(), stdout);
    std::fflush(stdout);
}

void ScriptedGame::RunFrame(bool draw) {
    double seconds = kFrameSeconds;
    if (realTime_) {
        double now = Clock::MonotonicSeconds();
        if (lastFrame_ >= 0) {
            const double spare = lastFrame_ + kFrameSeconds - now;
            if (spare > 0) std::this_thread::sleep_for(std::chrono::duration<double>(spare));
            // Read again, as a sleep may last longer than asked; the game then gets the time that
            // really passed.
            now = Clock::MonotonicSeconds();
            seconds = now - lastFrame_;
        }
        lastFrame_ = now;
    }
    frameBegan_ =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
    Renderer::SetDrawingEnabled(draw);
    dravelin::RunFrame(seconds);
    Renderer::SetDrawingEnabled(false);

    if (CaughtCount() > caughtBefore_) {
        caughtBefore_ = CaughtCount();
        throw Failure("a callback of the game threw; the log above says which");
    }
    if (Application::QuitRequested()) throw Failure("the game quit before the script ended");
}

void ScriptedGame::RunFor(double seconds, const std::function<void()>& beforeEachFrame, bool draw) {
    const auto step = [&] {
        if (beforeEachFrame) beforeEachFrame();
        RunFrame(draw);
    };
    if (realTime_) {
        const double end = Clock::MonotonicSeconds() + seconds;
        while (Clock::MonotonicSeconds() < end) step();
        return;
    }
    // Rounded to whole frames: 0.5 s is 30 frames, and 0.008 s is none, so the action does not run
    // at all.
    const long frames = std::lround(seconds / kFrameSeconds);
    for (long i = 0; i < frames; ++i) step();
}

bool ScriptedGame::RunUntil(const std::function<bool()>& condition, double limitSeconds) {
    const double start = Clock::MonotonicSeconds();
    long frames = 0;
    const long frameLimit = std::lround(limitSeconds / kFrameSeconds);
    // The condition comes before the limit, so a limit of 0 still succeeds when it holds already.
    while (!condition()) {
        const bool over = realTime_ ? Clock::MonotonicSeconds() - start >= limitSeconds : frames >= frameLimit;
        if (over) return false;
        RunFrame();
        ++frames;
    }
    return true;
}

int ScriptedGame::FreeFingerId() const {
    int id = 0;
    while (std::ranges::any_of(fingers_, [id](const Finger& finger) { return finger.id == id; })) ++id;
    return id;
}

}  // namespace dravelin::pilot
