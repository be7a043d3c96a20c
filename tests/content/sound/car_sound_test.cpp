#include "content/sound/car_sound.h"

#include <gmock/gmock.h>

#include "content/sound/register_sounds.h"
#include "content/sound/sound_names.h"
#include "engine/audio/audio_device.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scene_object.h"
#include "sound_checks.h"
#include "support/harness.h"

namespace dravelin {
namespace {

class CarSoundTest : public testing::Test {
protected:
    void SetUp() override {
        AudioDevice::OpenNone();
        RegisterSounds();
        sound_ = &SceneObject::Create("Car").Add<CarSound>();
        sound_->follow = [this] { return inputs_; };
        test::RunFrames(30);
    }

    // The pitch of the loudest engine loop, scaled to the revs it was made at: what the ear takes as the engine's note.
    float HeardRpm() const {
        float loudest = 0, rpm = 0;
        for (std::size_t i = 0; i < kEngineLoops.size(); ++i) {
            const AudioSource& source = *sound_->EngineSources()[i];
            if (source.volume > loudest) {
                loudest = source.volume;
                rpm = source.pitch * kEngineLoops[i].rpm;
            }
        }
        return rpm;
    }

    // The loops are unrelated sounds, so their powers add.
    float EngineVolume() const {
        float power = 0;
        for (const Ref<AudioSource>& source : sound_->EngineSources()) power += source->volume * source->volume;
        return std::sqrt(power);
    }

    CarSound* sound_ = nullptr;
    CarSoundInputs inputs_{.rpm = 900, .load = 0, .speedKmh = 0};
};

TEST_F(CarSoundTest, EveryLoopPlaysAndTheEngineFollowsTheRevs) {
    for (const Ref<AudioSource>& source : sound_->EngineSources()) {
        ASSERT_NE(source->Clip(), nullptr);
        EXPECT_TRUE(source->IsPlaying());
        EXPECT_TRUE(source->loop);
    }
    EXPECT_TRUE(sound_->WindSource()->IsPlaying());
    float last = 0;
    for (const float rpm : {900.0f, 2000.0f, 3300.0f, 4700.0f, 6500.0f}) {
        inputs_.rpm = rpm;
        inputs_.load = 1;
        test::RunFrames(30);
        SCOPED_TRACE(rpm);
        EXPECT_NEAR(HeardRpm(), rpm, 1);
        EXPECT_GT(EngineVolume(), last * 0.99f);
        last = EngineVolume();
    }
}

TEST_F(CarSoundTest, WindTyresAndNitrousRiseWithSpeedSlidingAndTheBurn) {
    EXPECT_EQ(sound_->WindSource()->volume, 0);
    EXPECT_EQ(sound_->SkidSource()->volume, 0);
    EXPECT_EQ(sound_->NitrousSource()->volume, 0);
    inputs_ = {.rpm = 5000, .load = 1, .speedKmh = 180, .skid = 1, .nitrous = 1};
    test::RunFrames(60);
    EXPECT_GT(sound_->WindSource()->volume, 0.2f);
    EXPECT_GT(sound_->WindSource()->pitch, 1);
    EXPECT_GT(sound_->SkidSource()->volume, 0.2f);
    EXPECT_GT(sound_->NitrousSource()->volume, 0.2f);
    // A tyre sliding at rest makes no sound.
    inputs_.speedKmh = 0;
    inputs_.nitrous = 0;
    test::RunFrames(60);
    EXPECT_LT(sound_->SkidSource()->volume, 0.01f);
    EXPECT_LT(sound_->NitrousSource()->volume, 0.01f);
    EXPECT_EQ(sound_->WindSource()->volume, 0);
}

TEST_F(CarSoundTest, AStoppedEngineFadesOutAndTheVolumeScalesAll) {
    inputs_.rpm = 3000;
    test::RunFrames(60);
    const float running = EngineVolume();
    EXPECT_GT(running, 0.2f);
    sound_->volume = 0.5f;
    test::RunFrames(2);
    EXPECT_NEAR(EngineVolume(), 0.5f * running, 0.02f);
    inputs_.engineRunning = false;
    test::RunSeconds(3);
    EXPECT_LT(EngineVolume(), 0.01f);
    // And without anything to follow, silence.
    inputs_.engineRunning = true;
    sound_->follow = nullptr;
    test::RunSeconds(3);
    EXPECT_LT(EngineVolume(), 0.01f);
}

// Another car runs into a car at rest at that closing speed; what its crash source then plays.
struct Heard {
    bool playing;
    float volume, pitch;
};
Heard HitAt(float metresPerSecond) {
    const auto box = [](const std::string& name, Vec3 at) -> Rigidbody& {
        SceneObject& car = SceneObject::Create(name);
        car.SetPosition(at);
        car.Add<BoxCollider>().SetSize({1.8f, 1.4f, 4.2f});
        Rigidbody& body = car.Add<Rigidbody>();
        body.SetUseGravity(false);
        body.SetMass(1300);
        return body;
    };
    Rigidbody& struck = box("Struck", {0, 50, 0});
    CarSound& sound = struck.Object().Add<CarSound>();
    Rigidbody& striker = box("Striker", {0, 50, -4.4f});
    striker.SetVelocity({0, 0, metresPerSecond});
    test::RunFrames(30);
    const Heard heard{sound.CrashSource()->IsPlaying(), sound.CrashSource()->volume, sound.CrashSource()->pitch};
    struck.Object().Destroy();
    striker.Object().Destroy();
    test::RunFrames(1);
    return heard;
}

TEST_F(CarSoundTest, AHitIsHeardLouderAndDeeperTheHarderItIs) {
    const Heard touch = HitAt(0.5f), brush = HitAt(2), crash = HitAt(5), smash = HitAt(15);
    EXPECT_FALSE(touch.playing);
    EXPECT_TRUE(brush.playing);
    EXPECT_TRUE(crash.playing);
    EXPECT_LT(brush.volume, 0.5f);
    EXPECT_GT(crash.volume, 1.5f * brush.volume);
    EXPECT_FLOAT_EQ(smash.volume, 1);
    EXPECT_GT(brush.pitch, smash.pitch);
}

// The busiest moments of a race, summed as the mix sums them, with the music at its default volume: flat out on
// nitrous with the tyres sliding, the horn held and a near miss; and a crash into an explosion with the wind still
// blowing. Neither reaches full scale.
TEST_F(CarSoundTest, TheBusiestMomentsOfARaceDoNotClip) {
    constexpr float kMusicVolume = 0.35f;
    constexpr double kSeconds = 1.5;
    const auto peakOf = [&](std::initializer_list<std::string_view> oneShots) {
        std::vector<float> mix(static_cast<std::size_t>(kSeconds * AudioClip::kDefaultSampleRate));
        std::vector<Ref<AudioSource>> sources(sound_->EngineSources().begin(), sound_->EngineSources().end());
        sources.insert(sources.end(), {sound_->WindSource(), sound_->SkidSource(), sound_->NitrousSource()});
        for (const Ref<AudioSource>& source : sources) {
            if (source->volume > 0) test::AddPlayed(mix, *source->Clip(), source->pitch, source->volume);
        }
        test::AddPlayed(mix, *test::LoadClip(SoundNames::kRaceMusic[0]), 1, kMusicVolume);
        for (const std::string_view name : oneShots) test::AddPlayed(mix, *test::LoadClip(name), 1, 1, false);
        float peak = 0;
        for (const float sample : mix) peak = std::max(peak, std::abs(sample));
        return peak;
    };
    inputs_ = {.rpm = 6200, .load = 1, .speedKmh = 240, .skid = 1, .nitrous = 1};
    test::RunFrames(90);
    EXPECT_LT(peakOf({SoundNames::kHorn, SoundNames::kNearMiss}), 1);
    inputs_ = {.rpm = 900, .load = 0, .speedKmh = 200, .engineRunning = false};
    test::RunSeconds(3);
    EXPECT_LT(peakOf({SoundNames::kCrash, SoundNames::kExplosion}), 1);
    // The results count up over the music while their lines slide in.
    EXPECT_LT(peakOf({SoundNames::kCountingPoints, SoundNames::kLabelSlide}), 1);
}

}  // namespace
}  // namespace dravelin
