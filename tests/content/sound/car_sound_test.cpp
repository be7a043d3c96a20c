#include "content/sound/car_sound.h"

#include <gmock/gmock.h>

#include "content/sound/register_sounds.h"
#include "engine/audio/audio_device.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/scene_object.h"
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
    EXPECT_GT(sound_->WindSource()->volume, 0.3f);
    EXPECT_GT(sound_->WindSource()->pitch, 1);
    EXPECT_GT(sound_->SkidSource()->volume, 0.5f);
    EXPECT_GT(sound_->NitrousSource()->volume, 0.5f);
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
    EXPECT_GT(running, 0.3f);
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

}  // namespace
}  // namespace dravelin
