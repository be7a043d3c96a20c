#include "content/sound/engine_sound.h"

#include <algorithm>
#include <cmath>

#include "content/sound/synth.h"
#include "engine/core/maths.h"

namespace dravelin {
namespace {

// Four cylinders and four strokes: two firings each turn of the crank.
constexpr float kFiringsPerRevolution = 2;
constexpr int kCylinders = 4;
// Revs outside these are heard as the nearest of them.
constexpr float kLowestHeardRpm = 500;
constexpr float kHighestHeardRpm = 9000;
// The quietest the engine gets, at idle and coasting, against full revs at full throttle.
constexpr float kIdleLoudness = 0.45f;
constexpr float kCoastLoudness = 0.7f;

// Of the span between two neighbouring loops, on a scale of octaves, the share at either end where only the nearer is
// heard; between, the two cross over, equal in power. A short crossing keeps each loop near the pitch it was made at.
constexpr float kPureShare = 0.15f;

// How strongly each loop is heard by its revs alone.
std::array<float, kEngineLoops.size()> BandWeights(float rpm) {
    std::array<float, kEngineLoops.size()> weights{};
    float below = kEngineLoops.front().rpm, above = kEngineLoops.back().rpm;
    for (const EngineLoop& loop : kEngineLoops) {
        if (loop.rpm <= rpm) below = std::max(below, loop.rpm);
        if (loop.rpm >= rpm) above = std::min(above, loop.rpm);
    }
    if (rpm <= kEngineLoops.front().rpm) above = below = kEngineLoops.front().rpm;
    if (rpm >= kEngineLoops.back().rpm) above = below = kEngineLoops.back().rpm;
    const float span = below == above ? 0 : std::log(rpm / below) / std::log(above / below);
    const float share = InverseLerp(kPureShare, 1 - kPureShare, span);
    for (std::size_t i = 0; i < kEngineLoops.size(); ++i) {
        if (kEngineLoops[i].rpm == below) {
            weights[i] = std::max(0.0f, std::cos(share * kPi / 2));
        } else if (kEngineLoops[i].rpm == above) {
            weights[i] = std::sin(share * kPi / 2);
        }
    }
    return weights;
}

}  // namespace

EngineLoopLevels EngineLevels(float rpm, float load) {
    rpm = Clamp(rpm, kLowestHeardRpm, kHighestHeardRpm);
    load = Clamp01(load);
    const auto weights = BandWeights(rpm);
    const float loudness = Lerp(kIdleLoudness, 1, InverseLerp(kEngineLoops.front().rpm, kEngineLoops.back().rpm, rpm)) *
                           Lerp(kCoastLoudness, 1, load);
    EngineLoopLevels levels;
    for (std::size_t i = 0; i < kEngineLoops.size(); ++i) {
        const float loadShare = std::sqrt(kEngineLoops[i].underLoad ? load : 1 - load);
        levels[i] = {rpm / kEngineLoops[i].rpm, weights[i] * loadShare * loudness};
    }
    return levels;
}

namespace synth {
namespace {

// Each loop is levelled to the same loudness, so that the blend between them does not swell or dip.
constexpr float kEngineLoopRms = 0.2f;
constexpr float kEngineLoopPeak = 0.85f;
// No two cylinders burn quite alike; the uneven beat is what makes it sound like an engine and not a buzzer.
constexpr std::array<float, kCylinders> kCylinderStrength{1, 0.8f, 0.92f, 0.74f};

float Rms(const std::vector<float>& samples) {
    double sum = 0;
    for (const float sample : samples) sum += static_cast<double>(sample) * sample;
    return static_cast<float>(std::sqrt(sum / static_cast<double>(std::max<std::size_t>(samples.size(), 1))));
}

}  // namespace

std::vector<float> MakeEngineLoop(float rpm, float load, unsigned seed) {
    std::vector<float> samples(static_cast<std::size_t>(Frames(kEngineLoopSeconds)));
    const long length = static_cast<long>(samples.size());
    const double firingHertz = rpm / 60 * kFiringsPerRevolution;
    const long firings = std::lround(firingHertz * kEngineLoopSeconds);
    const double period = static_cast<double>(length) / static_cast<double>(firings);
    Noise noise(seed);
    // The exhaust's resonance rises a little with revs; load brings out the harder, higher one and the roar.
    const double bodyHertz = 90 + rpm / 40;
    const double edgeHertz = 700 + rpm / 6;
    const double ringSeconds = std::min(0.7 * period / kRate, 0.012);
    const long window = std::min<long>(length, static_cast<long>(period * 3));
    for (long firing = 0; firing < firings; ++firing) {
        const float strength =
            kCylinderStrength[static_cast<std::size_t>(firing % kCylinders)] * (1 + 0.08f * noise.Next());
        const long start = std::lround(static_cast<double>(firing) * period + 0.02 * period * noise.Next());
        for (long frame = 0; frame < window; ++frame) {
            const double t = Seconds(frame);
            const float body = Strike(t, 0.0006, ringSeconds) * Sine(bodyHertz * t);
            const float edge = Strike(t, 0.0002, ringSeconds * 0.3) * Sine(edgeHertz * t);
            const float roar = Strike(t, 0.0003, ringSeconds * 0.6) * noise.Next();
            const float sample = body + (0.2f + 0.5f * load) * edge + (0.15f + 0.35f * load) * roar;
            samples[static_cast<std::size_t>(((start + frame) % length + length) % length)] += strength * sample;
        }
    }
    // Coasting is muffled; under load the exhaust is driven into grit.
    Filter muffler(1200 + 3800 * load, 0.8);
    OnePole rumble(25);
    const float drive = 1.5f + 2.5f * load;
    ProcessLoop(samples, [&](float input) { return rumble.HighPass(Saturate(drive * muffler.LowPass(input))); });
    const float rms = Rms(samples);
    if (rms > 0) {
        for (float& sample : samples) sample *= kEngineLoopRms / rms;
    }
    if (Peak(samples) > kEngineLoopPeak) Normalise(samples, kEngineLoopPeak);
    return samples;
}

}  // namespace synth
}  // namespace dravelin
