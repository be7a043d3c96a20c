/*
 * Keeps the global volume, the pause flag and the list of enabled listeners, which the mix reads
 * as it presents a frame.
 */
#include "engine/audio/audio_listener.h"

#include <algorithm>
#include <vector>

#include "engine/audio/audio_mix.h"

namespace dravelin {
namespace {

struct Global {
    float volume = 1;
    bool paused = false;
    std::vector<Ref<AudioListener>> enabled;  // The last one hears.
};

Global& State() {
    static Global global;
    return global;
}

}  // namespace

float AudioListener::Volume() {
    return State().volume;
}

void AudioListener::SetVolume(float volume) {
    State().volume = std::clamp(volume, 0.0f, 1.0f);
}

bool AudioListener::IsPaused() {
    return State().paused;
}

void AudioListener::SetPaused(bool paused) {
    // Only a real change reaches the sources. The flag is stored before RefreshAll, so they
    // refresh with IsPaused already at its new value.
    if (paused == State().paused) return;
    State().paused = paused;
    AudioMix::RefreshAll();
}

// Drops listeners that are gone, then takes the newest. If A and then B were enabled, disabling B
// lets A hear again.
AudioListener* AudioListener::Current() {
    auto& enabled = State().enabled;
    std::erase_if(enabled, [](const Ref<AudioListener>& listener) { return !listener; });
    return enabled.empty() ? nullptr : enabled.back().Get();
}

void AudioListener::OnEnable() {
    State().enabled.push_back(this);
}

void AudioListener::OnDisable() {
    std::erase_if(State().enabled, [this](const Ref<AudioListener>& listener) { return listener.Get() == this; });
}

}  // namespace dravelin
