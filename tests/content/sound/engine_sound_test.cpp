#include "content/sound/engine_sound.h"

#include <gmock/gmock.h>

#include "content/sound/register_sounds.h"
#include "sound_checks.h"

namespace dravelin {
namespace {

constexpr int kRate = AudioClip::kDefaultSampleRate;
constexpr double kListenSeconds = 0.5;

// What a car playing every loop at the levels for those revs and load sounds like, as a sound source plays a clip
// at a pitch: faster through its samples, round and round.
std::vector<float> Listen(float rpm, float load) {
    const EngineLoopLevels levels = EngineLevels(rpm, load);
    std::vector<float> heard(static_cast<std::size_t>(kListenSeconds * kRate));
    for (std::size_t i = 0; i < kEngineLoops.size(); ++i) {
        if (levels[i].volume <= 0) continue;
        test::AddPlayed(heard, *test::LoadClip(kEngineLoops[i].clip), levels[i].pitch, levels[i].volume);
    }
    return heard;
}

class EngineSound : public testing::Test {
protected:
    static void SetUpTestSuite() { RegisterSounds(); }
};

// Four cylinders fire twice a turn, so an engine at r rpm hums at r / 30 Hz; the hum follows the revs at any load,
// well above the frequencies either side of it.
TEST_F(EngineSound, ItsPitchFollowsTheRevs) {
    for (const float load : {0.0f, 0.5f, 1.0f}) {
        for (const float rpm : {900.0f, 1800.0f, 2600.0f, 4200.0f, 5400.0f, 6900.0f}) {
            SCOPED_TRACE(testing::Message() << rpm << " rpm at load " << load);
            const std::vector<float> heard = Listen(rpm, load);
            const double firing = rpm / 30.0;
            const double hum = test::AmplitudeAt(heard, firing, kRate);
            EXPECT_GT(hum, 3 * test::AmplitudeAt(heard, firing * 0.87, kRate));
            EXPECT_GT(hum, 3 * test::AmplitudeAt(heard, firing * 1.15, kRate));
        }
    }
}

TEST_F(EngineSound, LoadMakesItLouderAndHarsher) {
    for (const float rpm : {1500.0f, 3500.0f, 6000.0f}) {
        SCOPED_TRACE(rpm);
        const std::vector<float> coasting = Listen(rpm, 0);
        const std::vector<float> pulling = Listen(rpm, 1);
        EXPECT_GT(test::Rms(pulling), 1.2 * test::Rms(coasting));
        EXPECT_GT(test::HighShare(pulling, 1500, kRate), 1.5 * test::HighShare(coasting, 1500, kRate));
    }
}

// Sweeping the revs from below idle to past the limit never jumps in loudness, only the loops nearest the revs are
// heard, and none is pitched so far that it would sound like something else.
TEST_F(EngineSound, TheBlendIsSmoothOverTheWholeRange) {
    for (const float load : {0.0f, 0.3f, 1.0f}) {
        float lastPower = -1;
        for (float rpm = 400; rpm <= 9500; rpm += 25) {
            SCOPED_TRACE(testing::Message() << rpm << " rpm at load " << load);
            float power = 0;
            int heard = 0;
            for (const EngineLoopLevel& level : EngineLevels(rpm, load)) {
                EXPECT_GE(level.volume, 0);
                EXPECT_LE(level.volume, 1);
                power += level.volume * level.volume;
                if (level.volume > 1e-3f) {
                    ++heard;
                    EXPECT_GT(level.pitch, 0.4f);
                    EXPECT_LT(level.pitch, 2.0f);
                }
            }
            EXPECT_GE(heard, 1);
            EXPECT_LE(heard, 4);
            if (lastPower >= 0) {
                EXPECT_NEAR(power, lastPower, 0.02f * lastPower + 1e-4f);
            }
            lastPower = power;
        }
    }
}

}  // namespace
}  // namespace dravelin
