#include <array>

#include "content/sound/effects.h"
#include "content/sound/synth.h"

namespace dravelin::synth {
namespace {

constexpr double kCountingSeconds = 2;
constexpr int kCountingTicksPerSecond = 20;

// A small, dry tap: a snap of noise over a quick high tone.
void AddTap(std::vector<float>& samples, long start, double hertz, float gain, std::uint64_t seed) {
    Noise noise(seed);
    OnePole thin(1800);
    const long length = Frames(0.03);
    for (long frame = 0; frame < length && start + frame < static_cast<long>(samples.size()); ++frame) {
        const double t = Seconds(frame);
        const float snap = Strike(t, 0.0003, 0.0025) * thin.HighPass(noise.Next());
        const float tone = Strike(t, 0.0005, 0.006) * Sine(hertz * t);
        samples[static_cast<std::size_t>(start + frame)] += gain * (0.6f * snap + tone);
    }
}

// A bell: inharmonic partials that fade slowly, the higher ones first.
void AddBell(std::vector<float>& samples, double at, double hertz, float gain) {
    constexpr std::array<double, 4> kRatios{1, 2.76, 5.4, 8.93};
    constexpr std::array<float, 4> kGains{1, 0.45f, 0.22f, 0.1f};
    const long start = Frames(at);
    for (long frame = start; frame < static_cast<long>(samples.size()); ++frame) {
        const double t = Seconds(frame - start);
        float sum = 0;
        for (std::size_t i = 0; i < kRatios.size(); ++i) {
            sum += kGains[i] * Strike(t, 0.001, 0.35 / kRatios[i]) * Sine(hertz * kRatios[i] * t);
        }
        samples[static_cast<std::size_t>(frame)] += gain * sum;
    }
}

}  // namespace

std::vector<float> MakeButtonClick() {
    std::vector<float> samples(static_cast<std::size_t>(Frames(0.04)));
    AddTap(samples, 0, 2600, 1, 71);
    FadeEnds(samples, 0.001);
    Normalise(samples, kEffectPeak);
    return samples;
}

std::vector<float> MakeLabelSlide() {
    constexpr double kSeconds = 0.35;
    std::vector<float> samples(static_cast<std::size_t>(Frames(kSeconds)));
    Noise noise(73);
    Filter swish(800, 1.8);
    // Air pushed aside: a band of noise gliding up as the panel comes in.
    for (std::size_t frame = 0; frame < samples.size(); ++frame) {
        const double share = Seconds(static_cast<long>(frame)) / kSeconds;
        swish.Set(700 + 2600 * share, 1.8);
        const float level = static_cast<float>(std::sin(std::numbers::pi * share) * (1 - 0.5 * share));
        samples[frame] = level * swish.BandPass(noise.Next());
    }
    FadeEnds(samples);
    Normalise(samples, kQuietEffectPeak);
    return samples;
}

std::vector<float> MakeCountingPoints() {
    std::vector<float> samples(static_cast<std::size_t>(Frames(kCountingSeconds)));
    const long period = Frames(1.0 / kCountingTicksPerSecond);
    const long ticks = static_cast<long>(samples.size()) / period;
    // Each tick dies away well before the next, so the loop's seam is as quiet as any gap between ticks.
    for (long tick = 0; tick < ticks; ++tick) {
        const double hertz = tick % 2 == 0 ? 3200 : 2900;
        AddTap(samples, tick * period, hertz, 1, 79 + static_cast<std::uint64_t>(tick));
    }
    Normalise(samples, kQuietEffectPeak);
    return samples;
}

std::vector<float> MakePurchase() {
    constexpr double kSeconds = 1.8;
    std::vector<float> samples(static_cast<std::size_t>(Frames(kSeconds)));
    // The drawer's clack, coins, then two bright bells a fourth apart.
    AddTap(samples, 0, 900, 1.2f, 83);
    Noise noise(89);
    for (int coin = 0; coin < 7; ++coin) {
        const double at = 0.03 + 0.025 * coin + 0.01 * noise.Next();
        AddBell(samples, at, 3400 + 900 * noise.Next(), 0.12f);
    }
    AddBell(samples, 0.06, 1319, 0.7f);
    AddBell(samples, 0.17, 1760, 0.8f);
    FadeEnds(samples, 0.01);
    Normalise(samples, kEffectPeak);
    return samples;
}

}  // namespace dravelin::synth
