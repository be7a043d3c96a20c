#include "intro_sound.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace dravelin::intro {
namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;
// In step with the pictures: the streak passes the middle, then the name lands.
constexpr double kWhooshPeak = 0.45;
constexpr double kHit = 0.78;
constexpr double kFadeOutStart = 1.6;
constexpr float kHeadroom = 0.85f;  // The loudest sample.

// A repeatable noise, so every build makes the same clip.
struct Noise {
    std::uint32_t state = 0x2545F491u;
    float Next() {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return static_cast<float>(state) / 2147483648.0f - 1.0f;
    }
};

// A one-pole low-pass whose corner may move every sample.
struct LowPass {
    float value = 0;
    float Step(float in, double cornerHz) {
        const float k = static_cast<float>(1 - std::exp(-kTwoPi * cornerHz / kSampleRate));
        value += (in - value) * k;
        return value;
    }
};

double Envelope(double t, double attack, double decay) {
    if (t < 0) return 0;
    return (1 - std::exp(-t / attack)) * std::exp(-t / decay);
}

}  // namespace

std::vector<float> IntroSound(double lengthSeconds) {
    const int frames = static_cast<int>(lengthSeconds * kSampleRate);
    std::vector<float> left(frames), right(frames);
    Noise noise;
    LowPass whooshLeft, whooshRight, body;
    // A minor ninth chord would be moody; a plain major with the ninth sounds like arriving.
    constexpr double kChord[] = {220.0, 277.18, 329.63, 493.88};
    double subPhase = 0;

    for (int i = 0; i < frames; ++i) {
        const double t = static_cast<double>(i) / kSampleRate;

        // The whoosh: noise through a filter that opens as the streak nears and closes as it leaves, panned with it.
        const double near = std::exp(-std::pow((t - kWhooshPeak) / 0.22, 2));
        const double corner = 300 + 5200 * near;
        const float pan = static_cast<float>(std::clamp((t - 0.1) / 0.7, 0.0, 1.0));
        const float whoosh = static_cast<float>(0.55 * near);
        const float wl = whooshLeft.Step(noise.Next(), corner) * whoosh * (1.2f - pan);
        const float wr = whooshRight.Step(noise.Next(), corner) * whoosh * (0.2f + pan);

        // The hit: a sub that falls in pitch, with a short thump of filtered noise.
        const double sinceHit = t - kHit;
        float hit = 0;
        if (sinceHit >= 0) {
            subPhase += kTwoPi * (48 + 70 * std::exp(-sinceHit / 0.06)) / kSampleRate;
            hit = static_cast<float>(std::sin(subPhase) * Envelope(sinceHit, 0.004, 0.35) * 0.7);
            hit += body.Step(noise.Next(), 900) * static_cast<float>(Envelope(sinceHit, 0.002, 0.05) * 1.2);
        }

        // The chord: soft saw-like partials that swell after the hit and ring on.
        float chord = 0;
        if (sinceHit >= 0) {
            const double swell = Envelope(sinceHit, 0.05, 0.9);
            for (const double f : kChord) {
                for (int partial = 1; partial <= 4; ++partial) {
                    chord += static_cast<float>(std::sin(kTwoPi * f * partial * t + partial) / (partial * partial));
                }
            }
            chord *= static_cast<float>(swell * 0.09);
        }

        const double fade =
            t < kFadeOutStart ? 1 : std::max(0.0, 1 - (t - kFadeOutStart) / (lengthSeconds - kFadeOutStart));
        const double fadeIn = std::min(1.0, t / 0.01);  // No click at the first sample.
        const float gain = static_cast<float>(fade * fadeIn);
        left[i] = (wl + hit + chord) * gain;
        right[i] = (wr + hit + chord * 0.94f) * gain;
    }

    float loudest = 0;
    for (int i = 0; i < frames; ++i) loudest = std::max({loudest, std::abs(left[i]), std::abs(right[i])});
    const float scale = loudest > kHeadroom ? kHeadroom / loudest : 1.0f;
    std::vector<float> interleaved(static_cast<std::size_t>(frames) * kChannels);
    for (int i = 0; i < frames; ++i) {
        interleaved[2 * i] = left[i] * scale;
        interleaved[2 * i + 1] = right[i] * scale;
    }
    return interleaved;
}

}  // namespace dravelin::intro
