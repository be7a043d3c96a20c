/*
 * Synthesises the race's one-off sounds as buffers of samples. A maker starts from a silent buffer
 * of fixed length or from Beep, computes its layers frame by frame from the time in seconds, and
 * adds struck metal with AddRing where it needs it. Shaping comes first and Normalise last, so the
 * peak is set on the finished wave. MakeCountdown instead places the finished beep and go sounds
 * on one timeline with Mix.
 */
#include <algorithm>
#include <array>

#include "content/sound/effects.h"
#include "content/sound/synth.h"

namespace dravelin::synth {
namespace {

std::vector<float> Silence(double seconds) {
    return std::vector<float>(static_cast<std::size_t>(Frames(seconds)));
}

// A struck piece of metal: partials that ring and die away at their own rates.
struct Partial {
    double hertz;
    float gain;
    // The tables below give higher partials shorter decays, so a ring grows duller as it fades.
    double decaySeconds;
};

// Adds to what the buffer already holds, with time counted from `at` so that each partial is
// struck there. The ring is cut at the buffer's end, and a start past the end adds nothing.
void AddRing(std::vector<float>& samples, double at, std::span<const Partial> partials) {
    const long start = Frames(at);
    for (long frame = start; frame < static_cast<long>(samples.size()); ++frame) {
        const double t = Seconds(frame - start);
        float sum = 0;
        for (const Partial& partial : partials) {
            sum += partial.gain * Strike(t, 0.001, partial.decaySeconds) * Sine(partial.hertz * t);
        }
        samples[static_cast<std::size_t>(frame)] += sum;
    }
}

// A beep with a soft start and end; the third overtone gives it an edge.
std::vector<float> Beep(double hertz, double seconds) {
    std::vector<float> samples = Silence(seconds);
    for (std::size_t frame = 0; frame < samples.size(); ++frame) {
        const double t = Seconds(static_cast<long>(frame));
        samples[frame] = Gate(t, seconds, 0.006) * (Sine(hertz * t) + 0.25f * Sine(3 * hertz * t));
    }
    return samples;
}

// Whatever runs past the end of `into` is dropped, as the buffer never grows. `at` must not be
// negative, because the start is cast to an unsigned index.
void Mix(std::vector<float>& into, const std::vector<float>& sound, double at, float gain = 1) {
    const auto start = static_cast<std::size_t>(Frames(at));
    for (std::size_t i = 0; i < sound.size() && start + i < into.size(); ++i) into[start + i] += gain * sound[i];
}

}  // namespace

std::vector<float> MakeNearMiss() {
    constexpr double kSeconds = 0.75;
    std::vector<float> samples = Silence(kSeconds);
    Noise noise(41);
    Filter swish(600, 2.5);
    // The rush of a car flashing past: a band of noise that sweeps up and falls back.
    for (std::size_t frame = 0; frame < samples.size(); ++frame) {
        const double t = Seconds(static_cast<long>(frame));
        // The pass is over at 0.5 s and then stays at 1, where the level is practically zero; the
        // last quarter of a second is left to the chime. Halfway through, the band is at 500 +
        // 3200 * 0.8 = 3060 Hz.
        const double pass = std::clamp(t / 0.5, 0.0, 1.0);
        swish.Set(500 + 3200 * std::sin(std::numbers::pi * pass) * (1 - 0.4 * pass), 2.5);
        const float level = static_cast<float>(std::pow(std::sin(std::numbers::pi * pass), 2));
        samples[frame] = 1.4f * level * swish.BandPass(noise.Next());
    }
    // And a bright chime that rewards it.
    constexpr std::array<Partial, 3> kChime{{{1568, 0.35f, 0.12}, {2349, 0.25f, 0.09}, {3136, 0.12f, 0.06}}};
    AddRing(samples, 0.16, kChime);
    FadeEnds(samples);
    Normalise(samples, kEffectPeak);
    return samples;
}

std::vector<float> MakeCrash() {
    constexpr double kSeconds = 1.8;
    std::vector<float> samples = Silence(kSeconds);
    Noise noise(53);
    Filter crunch(2500, 0.6), debris(6500, 3);
    for (std::size_t frame = 0; frame < samples.size(); ++frame) {
        const double t = Seconds(static_cast<long>(frame));
        // The thump of the bodies meeting, falling in pitch.
        const double thumpPhase = 38 * t + 40 * 0.05 * (1 - std::exp(-t / 0.05));
        // Sine takes its phase in turns, so the pitch is the slope of thumpPhase: 38 + 40 * exp(-t
        // / 0.05), falling from 78 Hz towards 38. The factor 0.05 in the phase comes from
        // integrating that decay.
        const float thump = 1.2f * Strike(t, 0.002, 0.12) * Sine(thumpPhase);
        // Crumpling sheet metal: noise that breaks up as it dies.
        crunch.Set(2800 * std::exp(-t / 0.5) + 300, 0.6);
        const float crumple = Strike(t, 0.001, 0.22) * crunch.LowPass(noise.Next()) * (0.6f + 0.4f * noise.Next());
        // Bits of glass and trim still falling after.
        const float grit =
            0.25f * Decay(t - 0.05, 0.45) * debris.BandPass(noise.Next()) * std::max(0.0f, noise.Next() - 0.6f) * 3;
        // The grit passes only where its last noise draw exceeds 0.6, which breaks it into
        // separate specks instead of a steady hiss.
        samples[frame] = thump + 1.3f * crumple + grit;
    }
    constexpr std::array<Partial, 5> kPanel{
        {{212, 0.3f, 0.3}, {537, 0.25f, 0.22}, {1183, 0.18f, 0.16}, {1877, 0.12f, 0.1}, {2613, 0.08f, 0.07}}};
    AddRing(samples, 0.004, kPanel);
    constexpr std::array<Partial, 3> kBumper{{{341, 0.2f, 0.15}, {902, 0.15f, 0.1}, {1629, 0.1f, 0.06}}};
    // A second, lighter knock, 0.136 s after the panel's.
    AddRing(samples, 0.14, kBumper);
    // Saturation works on the sum, so the layers are shaped together; it changes the levels and so
    // has to come before Normalise.
    for (float& sample : samples) sample = Saturate(sample);
    FadeEnds(samples, 0.05);
    Normalise(samples, kImpactPeak);
    return samples;
}

std::vector<float> MakeExplosion() {
    constexpr double kSeconds = 3.2;
    std::vector<float> samples = Silence(kSeconds);
    Noise noise(67);
    Filter blast(3000, 0.6), rumble(120, 0.9);
    OnePole crackle(4000);
    for (std::size_t frame = 0; frame < samples.size(); ++frame) {
        const double t = Seconds(static_cast<long>(frame));
        // A boom that drops to a sub-bass rumble.
        const double boomPhase = 28 * t + 60 * 0.12 * (1 - std::exp(-t / 0.12));
        // As with the crash's thump, the pitch is the phase's slope: from 28 + 60 = 88 Hz down
        // towards 28.
        const float boom = 1.3f * Strike(t, 0.004, 0.45) * Sine(boomPhase);
        // The blast: broad noise whose top closes as it dies away.
        blast.Set(200 + 4500 * std::exp(-t / 0.35), 0.6);
        // One draw feeds both the roar and the tail, so the two filters shape the same noise; the
        // pops take a draw of their own.
        const float white = noise.Next();
        const float roar = Strike(t, 0.003, 0.7) * blast.LowPass(white);
        const float tail = 1.5f * Decay(t, 1.2) * rumble.LowPass(white);
        // Burning pieces: sparse pops.
        const float pop = noise.Next();
        // Between pops the filter is fed zeros rather than skipped, so its state moves on every
        // frame and each pop can die away through it.
        const float pops = Decay(t - 0.2, 0.8) * (pop > 0.985f ? crackle.LowPass(pop) : crackle.LowPass(0));
        samples[frame] = boom + 1.5f * roar + tail + 0.6f * pops;
    }
    for (float& sample : samples) sample = Saturate(1.2f * sample);
    FadeEnds(samples, 0.1);
    Normalise(samples, kImpactPeak);
    return samples;
}

std::vector<float> MakeBombTick() {
    std::vector<float> samples = Beep(2100, 0.07);
    for (std::size_t frame = 0; frame < samples.size(); ++frame) {
        // Beep alone would hold its level for most of the 0.07 s; this decay makes it a tick.
        samples[frame] *= Decay(Seconds(static_cast<long>(frame)), 0.03);
    }
    Normalise(samples, kEffectPeak);
    return samples;
}

std::vector<float> MakeCountdownBeep() {
    std::vector<float> samples = Beep(880, 0.22);
    Normalise(samples, kEffectPeak);
    return samples;
}

std::vector<float> MakeCountdownGo() {
    // An octave higher, longer, with a fifth above to open it out.
    constexpr double kSeconds = 1.1;
    std::vector<float> samples = Beep(1760, kSeconds);
    // The same length as the first beep, which the loop relies on when it indexes both by one
    // frame.
    const std::vector<float> fifth = Beep(2637, kSeconds);
    for (std::size_t frame = 0; frame < samples.size(); ++frame) {
        const double t = Seconds(static_cast<long>(frame));
        // Held for a quarter of a second, then left to fade, with the decay's time counted from
        // that point.
        samples[frame] = (samples[frame] + 0.4f * fifth[frame]) * (t < 0.25 ? 1.0f : Decay(t - 0.25, 0.18));
    }
    Normalise(samples, kEffectPeak);
    return samples;
}

std::vector<float> MakeCountdown() {
    constexpr int kBeeps = 3;
    constexpr double kGoAtSeconds = 4;
    const std::vector<float> beep = MakeCountdownBeep();
    const std::vector<float> go = MakeCountdownGo();
    // Room for the whole go sound after its start: 4 + 1.1 = 5.1 s.
    std::vector<float> samples = Silence(kGoAtSeconds + Seconds(static_cast<long>(go.size())));
    // The beeps start at 1, 2 and 3 s, so the clip opens with a second of silence and the go
    // follows at the same pace.
    for (int i = 1; i <= kBeeps; ++i) Mix(samples, beep, i);
    Mix(samples, go, kGoAtSeconds);
    // No Normalise here: both parts already have their peak set, and the 0.22 s beeps end long
    // before the next sound, so nothing adds up.
    return samples;
}

}  // namespace dravelin::synth
