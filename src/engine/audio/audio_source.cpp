/*
 * Keeps playback as a start reading on the source's own clock: the place in the clip is that
 * clock's reading minus startedAt_. Settings and pauses reach the clock through Refresh, so what
 * has already played keeps its old rate. Play and a seek take a new voice number, while Settle
 * ends a finished clip or winds a looping one back.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_mix.h"

namespace dravelin {
namespace {

// Counts from 1, so 0 is left to a source that has neither played nor been moved to a time.
std::uint64_t NewVoice() {
    static std::uint64_t last = 0;
    return ++last;
}

}  // namespace

void AudioSource::SetClip(AudioClipPtr clip) {
    if (clip == clip_) return;
    clip_ = std::move(clip);
    playing_ = false;
}

void AudioSource::Play() {
    if (!clip_) return;
    Refresh(dopplerFactor_);
    voice_ = NewVoice();
    startedAt_ = clock_.Seconds();
    playing_ = true;
    paused_ = false;
    // After a pause the clock still stands here; with paused_ cleared, this sets it running from
    // startedAt_.
    Refresh(dopplerFactor_);
}

void AudioSource::Stop() {
    playing_ = false;
    paused_ = false;
}

void AudioSource::Pause() {
    Refresh(dopplerFactor_);
    paused_ = true;
    Refresh(dopplerFactor_);
}

void AudioSource::UnPause() {
    Refresh(dopplerFactor_);
    paused_ = false;
    Refresh(dopplerFactor_);
}

bool AudioSource::ClipPlays() const {
    return playing_ && clip_ && (loop || Played() < clip_->Length());
}

bool AudioSource::IsPlaying() const {
    return !paused_ && ClipPlays();
}

float AudioSource::TimeSeconds() const {
    if (!playing_ || !clip_) return 0;
    const double length = clip_->Length();
    const double played = Played();
    if (loop && length > 0) return static_cast<float>(std::fmod(played, length));
    return static_cast<float>(std::min(played, length));
}

void AudioSource::SetTimeSeconds(float seconds) {
    if (!clip_) return;
    const double length = clip_->Length();
    // The place is stored as a start in the past: moving to 3 s at a clock reading of 10 s sets
    // startedAt_ to 7.
    startedAt_ = clock_.Seconds() - std::clamp(static_cast<double>(seconds), 0.0, length);
    voice_ = NewVoice();  // The output starts the voice again at the new place.
}

void AudioSource::Refresh(float dopplerFactor) {
    dopplerFactor_ = dopplerFactor;
    clock_.SetRealTime(ignoreListenerPause);
    // A negative pitch counts as 0, which holds the place and does not play backwards.
    clock_.SetRate(std::max(pitch, 0.0f) * dopplerFactor);
    clock_.SetRunning(!paused_ && (ignoreListenerPause || !AudioListener::IsPaused()));
}

void AudioSource::Settle() {
    const double now = clock_.Seconds();
    if (playing_ && clip_) {
        const double length = clip_->Length();
        const double played = now - startedAt_;
        if (!loop && played >= length) {
            playing_ = false;
        } else if (loop && length > 0 && played >= length) {
            // Moves the start by whole lengths, so the place in the loop stays: 9 s into a 4 s
            // clip adds 8 and leaves 1.
            startedAt_ += std::floor(played / length) * length;
        }
    }
}

void AudioSource::OnEnable() {
    AudioMix::Add(*this);
    if (playOnEnable) Play();
}

void AudioSource::OnDisable() {
    Stop();
    AudioMix::Remove(*this);
}

}  // namespace dravelin
