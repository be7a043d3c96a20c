#pragma once

#include <cstdint>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/playback_clock.h"
#include "engine/core/vector.h"
#include "engine/scene/component.h"

namespace dravelin {

// Plays clips from its object's place. Its state (playing, time, the end of a clip) follows the engine's game time, or
// real time for a source that ignores the listener's pause, so it is the same with or without a sound device.
// Disabling it stops it.
class AudioSource : public Component {
public:
    static constexpr int kHighestPriority = 0;
    static constexpr int kDefaultPriority = 128;
    static constexpr int kLowestPriority = 256;

    float volume = 1;  // 0..1.
    // Speed and frequency together: 2 plays an octave higher in half the time. 0 holds playback where it is.
    float pitch = 1;
    bool loop = false;
    bool playOnEnable = false;
    // 0 is heard the same everywhere, 1 fades with distance and comes from the object's side.
    float spatialBlend = 0;
    // Metres: full volume up to the first, then falling with distance until the second, and no further.
    float minDistance = 1;
    float maxDistance = 500;
    // 1 shifts the pitch as a real motion would, 0 not at all.
    float dopplerLevel = 1;
    bool mute = false;
    // When more play than can be heard, the lower numbers win.
    int priority = kDefaultPriority;
    bool ignoreListenerPause = false;
    bool ignoreListenerVolume = false;

    const AudioClipPtr& Clip() const { return clip_; }
    // A different clip stops what the source plays.
    void SetClip(AudioClipPtr clip);

    // From the start of the clip. Nothing without a clip.
    void Play();
    void Stop();
    void Pause();
    void UnPause();

    // The clip or a one-shot plays; true also while the listener's pause holds it, false while Pause does.
    bool IsPlaying() const;
    // Seconds into the clip; 0 when it is stopped.
    float TimeSeconds() const;
    void SetTimeSeconds(float seconds);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class AudioListener;
    friend class AudioMix;

    // Takes up the settings and the listener's pause; what has played so far is counted at the old ones.
    void Refresh(float dopplerFactor);
    // Lets go of what has ended, and wraps a looping clip back to its start.
    void Settle();
    double Played() const { return clock_.Seconds() - startedAt_; }
    bool ClipPlays() const;

    AudioClipPtr clip_;
    PlaybackClock clock_;
    std::uint64_t voice_ = 0;
    double startedAt_ = 0;
    bool playing_ = false;
    bool paused_ = false;
    float dopplerFactor_ = 1;
    // For the Doppler shift: where it was heard last, and when.
    Vec3 lastPosition_;
    long lastFrame_ = -1;
};

}  // namespace dravelin
