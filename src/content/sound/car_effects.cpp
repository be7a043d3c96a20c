#include <algorithm>

#include "content/sound/effects.h"
#include "content/sound/synth.h"

namespace dravelin::synth {
namespace {

// Every loop lasts a whole number of seconds and every tone and wobble in it runs a whole number of cycles a second,
// so each ends exactly where it began.
constexpr double kWindSeconds = 4;
constexpr double kSkidSeconds = 2;
constexpr double kNitrousSeconds = 2;
constexpr double kHornSeconds = 1;

std::vector<float> Loop(double seconds) {
    return std::vector<float>(static_cast<std::size_t>(Frames(seconds)));
}

// A slow swell that repeats `cycles` times over the loop, 0..1.
float Swell(long frame, long length, double cycles, double offset = 0) {
    return 0.5f + 0.5f * Sine(cycles * static_cast<double>(frame) / static_cast<double>(length) + offset);
}

// A loop of noise shaped by `shape` (the noise, the frame and the loop's length in frames), levelled.
template <class Shape>
std::vector<float> NoiseLoop(double seconds, std::uint64_t seed, Shape shape) {
    std::vector<float> samples = Loop(seconds);
    Noise noise(seed);
    for (float& sample : samples) sample = noise.Next();
    const long length = static_cast<long>(samples.size());
    long frame = 0;
    ProcessLoop(samples, [&](float input) { return shape(input, frame++ % length, length); });
    Normalise(samples, kEffectPeak);
    return samples;
}

}  // namespace

std::vector<float> MakeWind() {
    // A low roar and a thinner whistle that gust at different rates.
    Filter roar(380, 0.6), whistle(1400, 2.2);
    return NoiseLoop(kWindSeconds, 11, [&](float input, long at, long length) {
        const float gust = 0.6f + 0.4f * Swell(at, length, 1) * Swell(at, length, 3, 0.3);
        return gust * (roar.LowPass(input) + 0.25f * Swell(at, length, 2, 0.6) * whistle.BandPass(input));
    });
}

std::vector<float> MakeTyreSkid() {
    std::vector<float> samples = Loop(kSkidSeconds);
    const long length = static_cast<long>(samples.size());
    Noise noise(23);
    for (float& sample : samples) sample = noise.Next();
    Filter scrape(2400, 1.2);
    ProcessLoop(samples, [&](float input) { return scrape.BandPass(input); });
    // The squeal: a rubbery tone that wavers, with its overtones, over the scraping.
    constexpr double kSquealHertz = 920;
    constexpr double kWaverHertz = 7;
    constexpr double kWaverDepth = 0.004;  // Of the squeal's frequency.
    for (long frame = 0; frame < length; ++frame) {
        const double t = Seconds(frame);
        const double phase = kSquealHertz * t + kWaverDepth * kSquealHertz / kWaverHertz * Sine(kWaverHertz * t);
        const float flutter = 0.75f + 0.25f * Sine(13 * t) * Sine(3 * t + 0.2);
        samples[static_cast<std::size_t>(frame)] =
            flutter * (Sine(phase) + 0.4f * Sine(2 * phase) + 0.15f * Sine(3 * phase)) +
            0.9f * samples[static_cast<std::size_t>(frame)];
    }
    Normalise(samples, kEffectPeak);
    return samples;
}

std::vector<float> MakeNitrous() {
    // A high hiss of gas over the low rush of the burn.
    Filter hiss(5200, 0.7), rush(160, 0.8);
    return NoiseLoop(kNitrousSeconds, 37, [&](float input, long at, long length) {
        const float surge = 0.8f + 0.2f * Swell(at, length, 6) * Swell(at, length, 2, 0.4);
        return surge * (0.55f * hiss.HighPass(input) + 1.6f * rush.LowPass(input));
    });
}

std::vector<float> MakeHorn() {
    std::vector<float> samples = Loop(kHornSeconds);
    // Two brassy notes a major third apart, driven hard, and shaped by the horn's bell.
    constexpr double kLowHertz = 392, kHighHertz = 494;
    for (std::size_t frame = 0; frame < samples.size(); ++frame) {
        const double t = Seconds(static_cast<long>(frame));
        const float buzz = 1 + 0.05f * Sine(31 * t);
        const float tones =
            Pulse(kLowHertz * t, kLowHertz / kRate, 0.3) + Pulse(kHighHertz * t, kHighHertz / kRate, 0.3);
        samples[frame] = Saturate(1.6f * buzz * tones);
    }
    Filter bell(1500, 1.1);
    OnePole body(180);
    ProcessLoop(samples, [&](float input) { return body.HighPass(bell.LowPass(input)); });
    Normalise(samples, kSignalPeak);
    return samples;
}

std::vector<float> MakeSiren() {
    // A wail that rises and falls once in each sweep, twice over the loop.
    constexpr double kSweepSeconds = 2.2;
    constexpr int kSweeps = 2;
    constexpr double kLowHertz = 640, kHighHertz = 1380;
    std::vector<float> samples = Loop(kSweepSeconds * kSweeps);
    const long length = static_cast<long>(samples.size());
    std::vector<double> hertz(samples.size());
    double cycles = 0;
    for (long frame = 0; frame < length; ++frame) {
        const double sweep = Seconds(frame) / kSweepSeconds;
        const double rise = 0.5 - 0.5 * std::cos(kTwoPi * sweep);
        hertz[static_cast<std::size_t>(frame)] = kLowHertz + (kHighHertz - kLowHertz) * rise;
        cycles += hertz[static_cast<std::size_t>(frame)] / kRate;
    }
    // Bends every frequency a hair so that the loop holds a whole number of cycles.
    const double bend = std::round(cycles) / cycles;
    double phase = 0;
    for (long frame = 0; frame < length; ++frame) {
        const double step = hertz[static_cast<std::size_t>(frame)] * bend / kRate;
        samples[static_cast<std::size_t>(frame)] = Saturate(2.2f * (Triangle(phase) + 0.3f * Pulse(phase, step)));
        phase += step;
    }
    Filter speaker(2600, 0.9);
    OnePole hum(300);
    ProcessLoop(samples, [&](float input) { return hum.HighPass(speaker.LowPass(input)); });
    Normalise(samples, kSignalPeak);
    return samples;
}

}  // namespace dravelin::synth
