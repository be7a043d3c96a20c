#include "content/sound/song.h"

#include <gmock/gmock.h>

#include "sound_checks.h"

namespace dravelin {
namespace {

using synth::Song;

constexpr int kRate = AudioClip::kDefaultSampleRate;

std::vector<float> Left(const std::vector<float>& stereo) {
    std::vector<float> left;
    for (std::size_t i = 0; i < stereo.size(); i += 2) left.push_back(stereo[i]);
    return left;
}

// A note held over the end of the last bar, and the echoes of a tune's note, sound on over the start of the first bar,
// where nothing else plays: the loop comes round without a gap or a cut.
TEST(Song, WhatRingsPastTheEndSoundsOverTheStart) {
    for (const synth::Voice voice : {synth::Voice::Pad, synth::Voice::Lead, synth::Voice::Bass}) {
        SCOPED_TRACE(static_cast<int>(voice));
        Song song(120, 1, 1);
        song.Play(voice, 12, 6, 57);
        const std::vector<float> left = Left(song.Render());
        // One bar at 120 beats a minute lasts two seconds.
        ASSERT_EQ(left.size(), static_cast<std::size_t>(2 * kRate));
        EXPECT_GT(test::Rms(test::Window(left, 0, 0.1, kRate)), 0.05);
        float steepest = 0;
        for (std::size_t i = 1; i < 256; ++i) steepest = std::max(steepest, std::abs(left[i] - left[i - 1]));
        EXPECT_LE(std::abs(left.front() - left.back()), 1.1f * steepest);
    }
}

// However a note ends, its sound dies away: measured in windows of 5 ms, its level never drops by more than half from
// one to the next until it is 40 dB down. A sound cut off while still ringing would click.
TEST(Song, EveryNoteDiesAwayWithoutACut) {
    constexpr double kWindow = 0.005;
    for (const synth::Voice voice :
         {synth::Voice::Bass, synth::Voice::Lead, synth::Voice::Pad, synth::Voice::Pluck, synth::Voice::Bell}) {
        SCOPED_TRACE(static_cast<int>(voice));
        Song song(120, 4, 3);
        song.Play(voice, 0, 4, 57);
        const std::vector<float> left = Left(song.Render());
        double loudest = 0;
        for (double at = 0; at < 4; at += kWindow) {
            loudest = std::max(loudest, test::Rms(test::Window(left, at, at + kWindow, kRate)));
        }
        double last = test::Rms(test::Window(left, 0.5 - kWindow, 0.5, kRate));
        for (double at = 0.5; at < 4; at += kWindow) {
            const double level = test::Rms(test::Window(left, at, at + kWindow, kRate));
            if (last > 1e-2 * loudest) {
                EXPECT_GT(level, 0.5 * last) << at << " s";
            }
            last = level;
        }
    }
}

// The lead's echo comes a dotted eighth later from the other side, and again from the first side, fainter each time.
TEST(Song, TheLeadEchoesFromSideToSide) {
    Song song(120, 4, 5);
    song.Play(synth::Voice::Lead, 0, 1, 69, 1, -1);
    const std::vector<float> mix = song.Render();
    std::vector<float> left, right;
    for (std::size_t i = 0; i < mix.size(); i += 2) {
        left.push_back(mix[i]);
        right.push_back(mix[i + 1]);
    }
    // Three sixteenths at 120 beats a minute.
    constexpr double kDelay = 0.375;
    const auto level = [](const std::vector<float>& channel, double from) {
        return test::Rms(test::Window(channel, from + 0.01, from + 0.1, kRate));
    };
    const double dry = level(left, 0);
    ASSERT_GT(dry, 0.05);
    EXPECT_LT(test::Rms(test::Window(right, 0, kDelay - 0.001, kRate)), 1e-4 * dry);
    EXPECT_NEAR(level(right, kDelay) / dry, 0.3, 0.03);
    EXPECT_NEAR(level(left, 2 * kDelay) / dry, 0.3 * 0.35, 0.01);
    EXPECT_LT(test::Rms(test::Window(left, 3, 8, kRate)), 1e-3 * dry);
}

TEST(Song, ItsStepsFallOnTheBeatAndItPeaksBelowFullScale) {
    Song song(120, 2, 2);
    EXPECT_EQ(song.Steps(), 32);
    for (int step = 0; step < song.Steps(); step += 4) song.Hit(synth::Drum::Kick, step, 4);
    const std::vector<float> mix = song.Render();
    float peak = 0;
    for (const float sample : mix) peak = std::max(peak, std::abs(sample));
    EXPECT_LT(peak, 0.95f);
    EXPECT_GT(peak, 0.5f);
    // A kick on each beat, half a second apart, and quiet just before each.
    const std::vector<float> left = Left(mix);
    for (int beat = 1; beat < 8; ++beat) {
        SCOPED_TRACE(beat);
        EXPECT_GT(test::Rms(test::Window(left, beat * 0.5, beat * 0.5 + 0.05, kRate)), 0.1);
        EXPECT_LT(test::Rms(test::Window(left, beat * 0.5 - 0.03, beat * 0.5 - 0.001, kRate)), 0.05);
    }
}

}  // namespace
}  // namespace dravelin
