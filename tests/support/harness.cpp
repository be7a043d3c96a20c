/*
 * Moves the game forward frame by frame for tests, and collects log messages for them to count.
 */
#include "support/harness.h"

#include "engine/core/time.h"
#include "engine/scene/frame_loop.h"

namespace dravelin::test {

void RunFrames(int count) {
    for (int frame = 0; frame < count; ++frame) FrameLoop::RunFrame(kFrameSeconds);
}

void RunSeconds(double seconds) {
    // Half a frame is taken off so that rounding cannot add a frame: one second ends at 0.9917,
    // between frames 59 and 60, and runs 60.
    const double end = Time::RealNow() + seconds - kFrameSeconds / 2;
    while (Time::RealNow() < end) FrameLoop::RunFrame(kFrameSeconds);
}

bool RunUntil(const std::function<bool()>& condition, double limitSeconds) {
    const double end = Time::RealNow() + limitSeconds;
    while (!condition()) {
        if (Time::RealNow() >= end) return false;
        FrameLoop::RunFrame(kFrameSeconds);
    }
    return true;
}

LogCapture::LogCapture() {
    Log::Written().Subscribe(this, [this](Log::Level, std::string_view message) { messages.emplace_back(message); });
}

int LogCapture::Count(std::string_view text) const {
    int count = 0;
    // A message counts once, however often it contains the text.
    for (const std::string& message : messages) count += message.find(text) != std::string::npos;
    return count;
}

}  // namespace dravelin::test
