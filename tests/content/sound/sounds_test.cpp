/*
 * Measures the registered sound clips by their samples: how loud they are, how loops join at the
 * seam, how one-shots begin and end, and what the music and the countdown contain. Two name lists,
 * one of loops and one of one-shots, drive the broad checks, and clips are fetched by name through
 * LoadClip. The fixture registers the sounds before the first test, and the fetches depend on
 * that. One further test compares the clips held by the game's settings object with the same name
 * constants.
 */
#include <gmock/gmock.h>

#include <string>

#include "content/scenes/roadwisp_properties.h"
#include "content/sound/engine_sound.h"
#include "content/sound/register_sounds.h"
#include "content/sound/sound_names.h"
#include "game/common/roadwisp_properties.h"
#include "sound_checks.h"

namespace dravelin {
namespace {

using test::LoadClip;

// The traffic engine is in this list and in the one-shot list as well. A new looping sound has to
// be added here to have its seam checked.
std::vector<std::string_view> Loops() {
    std::vector<std::string_view> names{SoundNames::kWind,          SoundNames::kTyreSkid, SoundNames::kNitrous,
                                        SoundNames::kHorn,          SoundNames::kSiren,    SoundNames::kTrafficEngine,
                                        SoundNames::kCountingPoints};
    for (const EngineLoop& loop : kEngineLoops) names.push_back(loop.clip);
    names.insert(names.end(), SoundNames::kMenuMusic.begin(), SoundNames::kMenuMusic.end());
    names.insert(names.end(), SoundNames::kRaceMusic.begin(), SoundNames::kRaceMusic.end());
    return names;
}

// The size is part of the type: a twelfth name does not compile until the count is raised, and a
// removed name needs the count lowered, or an empty name is left at the end.
constexpr std::array<std::string_view, 11> kOneShots{
    SoundNames::kButtonClick,   SoundNames::kLabelSlide,  SoundNames::kPurchase,     SoundNames::kNearMiss,
    SoundNames::kCrash,         SoundNames::kExplosion,   SoundNames::kBombTimer,    SoundNames::kCountdown,
    SoundNames::kCountdownBeep, SoundNames::kCountdownGo, SoundNames::kTrafficEngine};

class Sounds : public testing::Test {
protected:
    // Runs once for the whole suite, not before each test, so the tests share the registered
    // clips.
    static void SetUpTestSuite() { RegisterSounds(); }
};

TEST_F(Sounds, EveryNamedClipIsHeardAndPeaksBelowFullScale) {
    std::vector<std::string_view> names = Loops();
    names.insert(names.end(), kOneShots.begin(), kOneShots.end());
    for (const std::string_view name : names) {
        SCOPED_TRACE(name);
        const AudioClipPtr clip = LoadClip(name);
        ASSERT_NE(clip, nullptr);
        // Catches a clip that was registered under one name but built with another.
        EXPECT_EQ(clip->Name(), name);
        EXPECT_EQ(clip->SampleRate(), AudioClip::kDefaultSampleRate);
        EXPECT_GT(clip->Length(), 0.02f);
        const std::vector<float> samples = test::AllSamples(*clip);
        float peak = 0;
        for (const float sample : samples) peak = std::max(peak, std::abs(sample));
        EXPECT_LT(peak, 0.95f);
        // Loud enough to be heard, and not a lone spike.
        EXPECT_GT(peak, 0.3f);
        // The mean level is what rules out the spike: a single sample of 0.9 among 48000 silent
        // ones has a good peak, but an RMS of only 0.9 / sqrt(48000), about 0.004.
        EXPECT_GT(test::Rms(samples), 0.02);
    }
}

// Across the seam a loop runs on as it does on either side of it: the last frames lead into the first with no larger a
// step, and no sharper a bend, than anywhere near. A one-shot starts and ends at rest. Either way, no click.
TEST_F(Sounds, LoopsRunOnAcrossTheirSeamAndOneShotsStartAndEndAtRest) {
    constexpr long kAround = 512;
    for (const std::string_view name : Loops()) {
        const AudioClipPtr clip = LoadClip(name);
        for (int channel = 0; channel < clip->Channels(); ++channel) {
            SCOPED_TRACE(testing::Message() << name << " channel " << channel);
            const std::vector<float> samples = test::Channel(*clip, channel);
            const long length = static_cast<long>(samples.size());
            // More than 2048 frames, so the 512 looked at after the start and the 512 before the
            // end cannot overlap.
            ASSERT_GT(length, 4 * kAround);
            // Wraps any index round the loop. The remainder of a negative number is negative in
            // C++, hence the added length: with 3000 frames, -1 gives -1, then 2999, the last
            // frame.
            const auto at = [&](long i) { return samples[static_cast<std::size_t>((i % length + length) % length)]; };
            const auto step = [&](long i) { return std::abs(at(i) - at(i - 1)); };
            // The second difference: zero on a straight ramp (3 - 2 * 2 + 1), large where the
            // slope changes suddenly. It finds a kink that the step alone would miss.
            const auto bend = [&](long i) { return std::abs(at(i) - 2 * at(i - 1) + at(i - 2)); };
            float steepest = 0, sharpest = 0;
            // The bounds keep every reference reading on one side of the seam: the lowest bend,
            // bend(3), reads frames 3, 2 and 1, and the highest, bend(length - 2), stops short of
            // the last frame. Otherwise a click at the seam would raise its own limit.
            for (long i = 2; i < kAround; ++i) {
                steepest = std::max({steepest, step(i), step(length - i)});
                sharpest = std::max({sharpest, bend(i + 1), bend(length - i)});
            }
            // Only step(0) joins the last frame to the first. The small constant leaves room for
            // rounding where the surroundings are almost silent and the steepest step is near
            // zero.
            EXPECT_LE(step(0), 1.1f * steepest + 1e-4f);
            // Two bends straddle the seam: bend(0) reads the last two frames and the first,
            // bend(1) the last frame and the first two.
            EXPECT_LE(std::max(bend(0), bend(1)), 1.1f * sharpest + 1e-4f);
        }
    }
    for (const std::string_view name : kOneShots) {
        // It loops, so it need not start or end at rest; the seam check above has covered it.
        if (name == SoundNames::kTrafficEngine) continue;
        SCOPED_TRACE(name);
        const std::vector<float> samples = test::AllSamples(*LoadClip(name));
        EXPECT_LT(std::abs(samples.front()), 0.01f);
        EXPECT_LT(std::abs(samples.back()), 0.01f);
    }
}

TEST_F(Sounds, MusicIsStereoLoopsOfHalfAMinuteToAMinuteWithBassAndHighs) {
    std::vector<std::string_view> pieces(SoundNames::kMenuMusic.begin(), SoundNames::kMenuMusic.end());
    pieces.insert(pieces.end(), SoundNames::kRaceMusic.begin(), SoundNames::kRaceMusic.end());
    std::vector<double> levels;
    for (const std::string_view name : pieces) {
        SCOPED_TRACE(name);
        const AudioClipPtr piece = LoadClip(name);
        EXPECT_EQ(piece->Channels(), 2);
        EXPECT_GE(piece->Length(), 30);
        EXPECT_LE(piece->Length(), 60);
        // HighShare splits each sample into a low and a high part, and their squares do not add up
        // to the whole because the product of the two counts too. One minus the high share is
        // therefore all the power that is not purely high.
        const std::vector<float> left = test::Channel(*piece, 0);
        const std::vector<float> right = test::Channel(*piece, 1);
        // A bass line and drums' cymbals: energy at both ends of the spectrum.
        EXPECT_GT(1 - test::HighShare(left, 200, piece->SampleRate()), 0.15);
        EXPECT_GT(test::HighShare(left, 4000, piece->SampleRate()), 0.005);
        // Panned, not the same in both ears.
        EXPECT_NE(left, right);
        // Taken over both channels. A piece with the same samples as the first gives exactly the
        // same level, so plain inequality is enough to tell them apart.
        levels.push_back(test::Rms(test::AllSamples(*piece)));
    }
    // Each piece is its own.
    for (std::size_t i = 1; i < levels.size(); ++i) EXPECT_NE(levels[i], levels[0]);
}

TEST_F(Sounds, TheTemplateSettingsCarryEverySoundTheyName) {
    scenes::RegisterRoadwispProperties();
    const auto settings = ZD_RoadwispProperties::Instance();
    ASSERT_NE(settings, nullptr);
    // A clip that is not set becomes "none", so it shows up as a mismatch at its own place in the
    // list instead of a null dereference.
    const auto names = [](const std::vector<AudioClipPtr>& clips) {
        std::vector<std::string> out;
        for (const AudioClipPtr& clip : clips) out.push_back(clip ? clip->Name() : "none");
        return out;
    };
    EXPECT_THAT(names(settings->mainMenuClips), testing::ElementsAreArray(SoundNames::kMenuMusic));
    EXPECT_THAT(names(settings->gameplayClips), testing::ElementsAreArray(SoundNames::kRaceMusic));
    // Matched by position: the fields here and the names below must stay in the same order.
    EXPECT_THAT(names({settings->buttonClickAudioClip, settings->nearMissAudioClip, settings->labelSlideAudioClip,
                       settings->countingPointsAudioClip, settings->bombTimerAudioClip, settings->hornClip,
                       settings->sirenAudioClip}),
                testing::ElementsAre(SoundNames::kButtonClick, SoundNames::kNearMiss, SoundNames::kLabelSlide,
                                     SoundNames::kCountingPoints, SoundNames::kBombTimer, SoundNames::kHorn,
                                     SoundNames::kSiren));
}

TEST_F(Sounds, TheCountdownBeepsEachSecondAndGoesAtFour) {
    const AudioClipPtr countdown = LoadClip(SoundNames::kCountdown);
    const std::vector<float> samples = test::Channel(*countdown, 0);
    const int rate = countdown->SampleRate();
    for (const double second : {1.0, 2.0, 3.0, 4.0}) {
        SCOPED_TRACE(second);
        EXPECT_GT(test::Rms(test::Window(samples, second, second + 0.15, rate)), 0.1);
        // For the beep at 2 the silence runs from 1.4 to 1.95 s, so the one before must have died
        // away within 0.4 s and this one must not start early.
        EXPECT_LT(test::Rms(test::Window(samples, second - 0.6, second - 0.05, rate)), 1e-4);
    }
    // The go is higher than the beeps.
    const auto beep = test::Window(samples, 1, 1.2, rate);
    // The 0.2 s window holds whole cycles of both tones, 176 at 880 Hz and 352 at 1760 Hz, so a
    // pure high tone adds next to nothing to the reading at 880.
    const auto go = test::Window(samples, 4, 4.2, rate);
    EXPECT_GT(test::AmplitudeAt(beep, 880, rate), 0.2);
    EXPECT_GT(test::AmplitudeAt(go, 1760, rate), 0.2);
    EXPECT_LT(test::AmplitudeAt(go, 880, rate), 0.02);
}

}  // namespace
}  // namespace dravelin
