#pragma once

#include "engine/core/vector.h"

#include <vector>

#include "engine/audio/audio_source.h"

namespace dravelin {

// The running sources. At Phase::Present, when every pose of the frame is final, it works out what each is heard as
// from the listener and hands that to the output.
class AudioMix {
public:
    static constexpr int kMaxVoices = 64;
    static constexpr float kSpeedOfSoundMetresPerSecond = 343;

    static void Add(AudioSource& source);
    static void Remove(AudioSource& source);
    // The listener's pause changed: each source counts its time so far at the old state.
    static void RefreshAll();
    // The whole world moved by that much at once: what the mix remembers of where things were moves too, so that
    // no Doppler shift is heard from the move.
    static void Shift(Vec3 offset);

private:
    static void Present();
};

}  // namespace dravelin
