#include "content/sound/car_sound.h"

#include <cmath>

#include "content/sound/sound_names.h"
#include "engine/audio/audio_source.h"
#include "engine/core/maths.h"
#include "engine/core/time.h"
#include "engine/scene/resources.h"
#include "engine/scene/scene_object.h"

namespace dravelin {
namespace {

// How fast the eased levels follow their inputs, in shares a second.
constexpr float kLoadRate = 10;
constexpr float kEngineRate = 3;  // Starting and stopping.
constexpr float kSkidRate = 20;
constexpr float kNitrousRate = 8;
// The wind rises from a crawl to this speed, in km/h, and rises in pitch with it.
constexpr float kWindFromKmh = 20;
constexpr float kWindFullKmh = 220;
constexpr float kWindVolume = 0.3f;
constexpr float kSkidVolume = 0.35f;
constexpr float kNitrousVolume = 0.5f;
// A harder hit sounds deeper.
constexpr float kCrashPitchSoft = 1.15f, kCrashPitchHard = 0.85f;
constexpr float kEngineVolume = 0.6f;
// A tyre that slides on a car at rest is not heard.
constexpr float kSkidFromKmh = 3;

float Ease(float level, float target, float rate) {
    return Lerp(level, target, rate * Time::Delta());
}

}  // namespace

Ref<AudioSource> CarSound::AddLoop(SceneObject& holder, std::string_view clip) {
    AudioSource& source = holder.Add<AudioSource>();
    source.SetClip(Resources::Load<const AudioClip>(clip));
    source.loop = true;
    source.volume = 0;
    source.spatialBlend = spatialBlend;
    source.minDistance = minDistance;
    source.maxDistance = maxDistance;
    source.Play();
    return &source;
}

void CarSound::OnStart() {
    SceneObject& holder = Object().AddChild("Car Sound");
    for (std::size_t i = 0; i < kEngineLoops.size(); ++i) engine_[i] = AddLoop(holder, kEngineLoops[i].clip);
    wind_ = AddLoop(holder, SoundNames::kWind);
    skid_ = AddLoop(holder, SoundNames::kTyreSkid);
    nitrous_ = AddLoop(holder, SoundNames::kNitrous);
    AudioSource& crash = holder.Add<AudioSource>();
    crash.SetClip(Resources::Load<const AudioClip>(SoundNames::kCrash));
    crash.spatialBlend = spatialBlend;
    crash.minDistance = minDistance;
    crash.maxDistance = maxDistance;
    crash_ = &crash;
}

void CarSound::OnContactEnter(const Contact& contact) {
    if (!crash_ || contact.points.empty()) return;
    Vec3 normal;
    for (const ContactPoint& point : contact.points) normal += point.normal;
    if (normal.LengthSquared() <= 0) return;
    // The normal points towards this car, so closing is against it.
    const float closing = -Dot(contact.relativeVelocity, normal.Normalized());
    const float hardness = InverseLerp(kKnockFrom, kCrashFull, closing);
    if (hardness <= 0) return;
    // The square root: a brush is quiet, but any hit that counts is plainly heard.
    const float loudness = volume * std::sqrt(hardness);
    // A lighter touch while a crash still rings is lost in it.
    if (crash_->IsPlaying() && crash_->volume >= loudness) return;
    crash_->volume = loudness;
    crash_->pitch = Lerp(kCrashPitchSoft, kCrashPitchHard, hardness);
    crash_->Play();
}

void CarSound::OnUpdate() {
    if (!wind_) return;
    const CarSoundInputs in = follow ? follow() : CarSoundInputs{.engineRunning = false};
    load_ = Ease(load_, Clamp01(in.load), kLoadRate);
    engineLevel_ = Ease(engineLevel_, in.engineRunning ? 1.0f : 0.0f, kEngineRate);
    const float sliding = in.speedKmh > kSkidFromKmh ? Clamp01(in.skid) : 0.0f;
    skidLevel_ = Ease(skidLevel_, sliding, kSkidRate);
    nitrousLevel_ = Ease(nitrousLevel_, Clamp01(in.nitrous), kNitrousRate);

    const EngineLoopLevels levels = EngineLevels(in.rpm, load_);
    for (std::size_t i = 0; i < engine_.size(); ++i) {
        if (!engine_[i]) continue;
        engine_[i]->pitch = levels[i].pitch;
        engine_[i]->volume = volume * kEngineVolume * engineLevel_ * levels[i].volume;
    }
    const float wind = InverseLerp(kWindFromKmh, kWindFullKmh, in.speedKmh);
    wind_->volume = volume * kWindVolume * wind * std::sqrt(wind);
    wind_->pitch = 0.8f + 0.5f * wind;
    if (skid_) {
        skid_->volume = volume * kSkidVolume * skidLevel_;
        skid_->pitch = 0.92f + 0.16f * skidLevel_;
    }
    if (nitrous_) nitrous_->volume = volume * kNitrousVolume * nitrousLevel_;
}

}  // namespace dravelin
