#pragma once

#include "engine/core/time.h"

namespace dravelin {

// Seconds of playback, counted on the engine's game or real time at some rate, that can be held. Time is the same
// all through a frame, so a reading stays put between frames and needs no device.
//
// Game time here counts a long frame in full, where the engine's game time cuts it short: the sound device went on
// playing through the stall, and a clock that fell behind it would pull the sound back to play that stretch again.
class PlaybackClock {
public:
    double Seconds() const { return seconds_ + (running_ ? (Reading() - reading_) * rate_ : 0.0); }

    void Set(double seconds) {
        seconds_ = seconds;
        reading_ = Reading();
    }
    // Each of these counts the time so far at the old setting first.
    void SetRate(double rate) {
        Fold();
        rate_ = rate;
    }
    void SetRunning(bool running) {
        Fold();
        running_ = running;
    }
    void SetRealTime(bool realTime) {
        Fold();
        realTime_ = realTime;
        reading_ = Reading();
    }
    bool IsRunning() const { return running_; }

private:
    static double GameReading();
    double Reading() const { return realTime_ ? Time::RealNow() : GameReading(); }
    void Fold() { Set(Seconds()); }

    double seconds_ = 0;
    double reading_ = 0;
    double rate_ = 1;
    bool running_ = false;
    bool realTime_ = false;
};

}  // namespace dravelin
