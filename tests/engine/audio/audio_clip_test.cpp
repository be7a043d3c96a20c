/*
 * Builds clips in three ways, from float samples, in compact 16-bit form and from a function of
 * time, and checks their length, their stored values and the input they refuse.
 */
#include "engine/audio/audio_clip.h"

#include <gmock/gmock.h>

namespace dravelin {
namespace {

TEST(AudioClip, FromSamplesKnowsItsLengthAndRefusesWhatItCannotPlay) {
    // 48000 interleaved samples in two channels are 24000 frames, which last half a second at
    // 48000 Hz.
    const AudioClipPtr stereo = AudioClip::FromSamples("pair", std::vector<float>(2 * 24000), 2, 48000);
    EXPECT_EQ(stereo->Frames(), 24000);
    EXPECT_FLOAT_EQ(stereo->Length(), 0.5f);

    struct Case {
        std::size_t samples;
        int channels;
        int rate;
    };
    // In turn: three channels, no channels, a rate of zero, and 11 samples, which do not divide
    // into stereo pairs. Both factories must refuse each.
    for (const Case& bad : {Case{10, 3, 48000}, Case{10, 0, 48000}, Case{10, 1, 0}, Case{11, 2, 48000}}) {
        EXPECT_THROW(AudioClip::FromSamples("bad", std::vector<float>(bad.samples), bad.channels, bad.rate),
                     std::invalid_argument)
            << bad.samples << " samples, " << bad.channels << " channels, " << bad.rate << " Hz";
        EXPECT_THROW(AudioClip::Compact("bad", std::vector<float>(bad.samples), bad.channels, bad.rate),
                     std::invalid_argument);
    }
}

// A compact clip keeps each sample to within half a step of 16 bits and clips what lies beyond full scale.
TEST(AudioClip, ACompactClipHoldsTheSamplesInSixteenBits) {
    const std::vector<float> samples{0, 0.5f, -0.5f, 1, -1, 1e-6f, 1.7f, -3, 0.123456f, -0.99999f};
    const AudioClipPtr clip = AudioClip::Compact("short", samples, 2, 48000);
    ASSERT_TRUE(clip->IsCompact());
    EXPECT_TRUE(clip->Samples().empty());
    ASSERT_EQ(clip->Count(), samples.size());
    EXPECT_EQ(clip->Frames(), 5);
    EXPECT_EQ(clip->Channels(), 2);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        // Half a step is about 0.000015, so 1e-6 may come back as 0, while 1.7 and -3 must come
        // back as 1 and -1.
        EXPECT_NEAR(clip->Sample(i), std::clamp(samples[i], -1.0f, 1.0f), 0.5f / 32767) << i;
    }
    EXPECT_EQ(clip->CompactSamples()[3], 32767);
    // The scale is symmetric: full scale down is -32767, not the -32768 that 16 bits could hold.
    EXPECT_EQ(clip->CompactSamples()[7], -32767);

    const AudioClipPtr floats = AudioClip::FromSamples("long", samples, 2, 48000);
    EXPECT_FALSE(floats->IsCompact());
    // The float form does not clip.
    EXPECT_FLOAT_EQ(floats->Sample(6), 1.7f);
}

TEST(AudioClip, FromWaveSamplesTheFunctionAtTheRate) {
    const AudioClipPtr clip = AudioClip::FromWave(
        "ramp", 0.25, [](double t) { return static_cast<float>(t); }, 1000);
    ASSERT_EQ(clip->Frames(), 250);
    EXPECT_EQ(clip->Channels(), 1);
    // Frame 100 at 1000 Hz is taken at t = 0.1, and the ramp returns t itself.
    EXPECT_FLOAT_EQ(clip->Samples()[100], 0.1f);
}

}  // namespace
}  // namespace dravelin
