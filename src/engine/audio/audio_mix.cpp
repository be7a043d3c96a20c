/*
 * Turns the registered sources into a list of voices once a frame and submits it to the output.
 * Present finds the listener, then gives each source its Doppler factor, gain, rate and direction
 * as seen from there. Sources that can be heard are ranked, and the best kMaxVoices go on. The mix
 * remembers positions from frame to frame to get velocities, which is why Shift must be told when
 * the world is moved.
 */
#include "engine/audio/audio_mix.h"

#include <algorithm>

#include "engine/audio/audio_listener.h"
#include "engine/audio/output.h"
#include "engine/host/application.h"
#include "engine/scene/frame_loop.h"
#include "engine/scene/scene_object.h"

namespace dravelin {
namespace {

// Faster than this between two frames is a jump to a new place, not a motion to be heard.
constexpr float kMaxHeardSpeedMetresPerSecond = 150;
// As a factor on pitch, the limits are an octave down and an octave up.
constexpr float kMinDopplerFactor = 0.5f;
constexpr float kMaxDopplerFactor = 2;

struct Ears {
    Vec3 position;
    Quat rotation;
    Vec3 velocity;
};

struct Mix {
    std::vector<Ref<AudioSource>> sources;
    bool hooked = false;
    Vec3 lastListenerPosition;
    long lastListenerFrame = -1;
};

Mix& State() {
    static Mix mix;
    return mix;
}

// Updates the remembered position and frame, so it is to be called once a frame for each thing.
// After a gap of frames, or with time at a stand, the velocity is zero. At 60 frames a second, 2 m
// a frame is 120 m/s and counts, while 3 m is 180 and is taken for a jump.
Vec3 VelocityOf(Vec3 position, Vec3& lastPosition, long& lastFrame) {
    const float delta = Time::Delta();
    Vec3 velocity;
    if (lastFrame == Time::FrameCount() - 1 && delta > 0) velocity = (position - lastPosition) / delta;
    lastPosition = position;
    lastFrame = Time::FrameCount();
    return velocity.Length() > kMaxHeardSpeedMetresPerSecond ? Vec3{} : velocity;
}

Ears Listen() {
    Ears ears;
    Mix& mix = State();
    if (const AudioListener* listener = AudioListener::Current()) {
        const SceneObject& object = listener->Object();
        ears.position = object.Position();
        ears.rotation = object.Rotation();
        ears.velocity = VelocityOf(ears.position, mix.lastListenerPosition, mix.lastListenerFrame);
    }
    return ears;
}

// Full volume up to the first distance, fading to silence at the second.
float Attenuation(float distance, float minDistance, float maxDistance) {
    // Testing the near limit first means that equal distances do not lead to a division by zero.
    // With limits 5 and 25, a distance of 10 gives 0.75.
    if (distance <= minDistance) return 1;
    if (distance >= maxDistance) return 0;
    return 1 - (distance - minDistance) / (maxDistance - minDistance);
}

float DopplerFactor(const Ears& ears, Vec3 position, Vec3 velocity, float level) {
    const Vec3 toSource = (position - ears.position).Normalized();
    // A source right at the ears has no direction to approach from.
    if (level <= 0 || toSource == Vec3{}) return 1;
    const float c = AudioMix::kSpeedOfSoundMetresPerSecond;
    const float listenerApproach = Dot(ears.velocity, toSource) * level;
    const float sourceApproach = -Dot(velocity, toSource) * level;
    // A source coming at 34.3 m/s gives 343 / 308.7, about 1.11. A high level can push the
    // approach past the speed of sound, so the divisor is held at 1 or more.
    return std::clamp((c + listenerApproach) / std::max(c - sourceApproach, 1.0f), kMinDopplerFactor,
                      kMaxDopplerFactor);
}

}  // namespace

// Hooks Present into the frame loop with the first source, and once only. Duplicates are not
// looked for, but Remove drops all entries of a source.
void AudioMix::Add(AudioSource& source) {
    Mix& mix = State();
    if (!mix.hooked) {
        FrameLoop::At(Phase::Present).Subscribe([] { Present(); });
        mix.hooked = true;
    }
    mix.sources.push_back(&source);
}

void AudioMix::Remove(AudioSource& source) {
    std::erase_if(State().sources, [&](const Ref<AudioSource>& entry) { return entry.Get() == &source; });
}

void AudioMix::RefreshAll() {
    for (const Ref<AudioSource>& source : State().sources) {
        // Uses the last known Doppler factor, as a new one is worked out only in Present. Sources
        // that are gone stay listed until then, hence the test.
        if (source) source->Refresh(source->dopplerFactor_);
    }
}

// Must get the same offset as the objects. Otherwise a small move would be heard as speed, and a
// large one would pass for a jump and drop the Doppler shift for a frame.
void AudioMix::Shift(Vec3 offset) {
    Mix& mix = State();
    mix.lastListenerPosition = mix.lastListenerPosition + offset;
    for (const Ref<AudioSource>& source : mix.sources) {
        if (source) source->lastPosition_ = source->lastPosition_ + offset;
    }
}

void AudioMix::Present() {
    Mix& mix = State();
    // The loop below dereferences the entries without a test, so those that are gone must leave
    // first.
    std::erase_if(mix.sources, [](const Ref<AudioSource>& source) { return !source; });
    const Ears ears = Listen();
    const Quat toListener = ears.rotation.Inverse();
    const float globalVolume = AudioListener::Volume();
    // A minimised game is paused for the player: it falls silent, and its sounds go on from where they are.
    const float applicationGain = Application::IsPaused() ? 0.0f : 1.0f;

    std::vector<std::pair<int, AudioOutput::Voice>> voices;
    for (const Ref<AudioSource>& entry : mix.sources) {
        AudioSource& source = *entry;
        const Vec3 position = source.Object().Position();
        // Position and time are brought up to date before any source is skipped, so a muted one
        // goes on and has a valid velocity when it returns.
        const Vec3 velocity = VelocityOf(position, source.lastPosition_, source.lastFrame_);
        const float blend = std::clamp(source.spatialBlend, 0.0f, 1.0f);
        const float doppler = blend > 0 ? DopplerFactor(ears, position, velocity, source.dopplerLevel) : 1;
        source.Refresh(doppler);
        source.Settle();
        if (source.mute) continue;

        const Vec3 relative = toListener * (position - ears.position);
        const float fade = Attenuation(relative.Length(), source.minDistance, source.maxDistance);
        const float listenerGain = source.ignoreListenerVolume ? 1 : globalVolume;
        // The blend decides how much distance counts: volume 0.8, fade 0.75 and blend 0.5 give 0.8
        // * 0.875 = 0.7.
        const float gain =
            std::clamp(source.volume, 0.0f, 1.0f) * listenerGain * applicationGain * Lerp(1.0f, fade, blend);
        // Game time that stands still holds the sound too; a running clock at another speed plays it at that speed.
        const float clockRate = source.ignoreListenerPause ? 1 : Time::Scale();
        const float rate = std::max(source.pitch, 0.0f) * doppler * clockRate;
        AudioOutput::Voice voice;
        voice.advancing = source.clock_.IsRunning() && rate > 0;
        // A rate of zero is shown by `advancing`; the pitch handed on stays positive.
        voice.pitch = rate > 0 ? rate : 1;
        // Only the direction goes on, since distance is already in the gain. Zero puts the sound
        // in the middle.
        voice.position = blend > 0 ? relative.Normalized() : Vec3{};
        // Silent sources take none of the limited places.
        if (!source.ClipPlays() || gain <= 0) continue;
        voice.id = source.voice_;
        voice.clip = source.clip_;
        voice.seconds = source.Played();
        voice.loop = source.loop;
        voice.gain = gain;
        voices.emplace_back(source.priority, std::move(voice));
    }

    // The lowest priority number comes first, then the loudest. Ties keep the order of the
    // sources, so equal voices do not swap places from frame to frame.
    std::stable_sort(voices.begin(), voices.end(), [](const auto& a, const auto& b) {
        return a.first != b.first ? a.first < b.first : a.second.gain > b.second.gain;
    });
    if (voices.size() > kMaxVoices) voices.resize(kMaxVoices);
    std::vector<AudioOutput::Voice> heard;
    heard.reserve(voices.size());
    for (auto& [priority, voice] : voices) heard.push_back(std::move(voice));
    // Submitted even when empty, so that the output releases voices that have ended.
    AudioOutput::Submit(heard);
}

}  // namespace dravelin
