/*
 * Adds to game time what long frames lost: 0.5 s of real time at scale 1, counted as 0.1, adds
 * 0.4.
 */
#include "engine/audio/playback_clock.h"

#include <algorithm>

#include "engine/scene/frame_loop.h"

namespace dravelin {

double PlaybackClock::GameReading() {
    static double cutShort = 0;
    // Subscribes once, at the first reading; earlier cuts are not counted.
    static const bool counting = [] {
        FrameLoop::At(Phase::Input).Subscribe([] {
            cutShort += std::max(0.0, static_cast<double>(Time::RealDelta()) * Time::Scale() - Time::Delta());
        });
        return true;
    }();
    (void)counting;
    return Time::Now() + cutShort;
}

}  // namespace dravelin
