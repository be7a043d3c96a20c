/*
 * Holds the parts of the synthesiser that work on whole buffers or run too seldom to need
 * inlining: filter tuning, levelling, fades and the packing of finished samples into clips.
 */
#include "content/sound/synth.h"

#include <algorithm>

namespace dravelin::synth {
// A length under two edges never reaches 1: with both at 0.1 s, the top is 0.5, halfway through.
float Gate(double seconds, double length, double edge) {
    if (seconds < 0 || seconds > length) return 0;
    return static_cast<float>(std::min({1.0, seconds / edge, (length - seconds) / edge}));
}

void Filter::Set(double hertz, double resonance) {
    // The tangent runs off to infinity at half the sample rate, so the cutoff is kept just below
    // it.
    const double g = std::tan(std::numbers::pi * std::clamp(hertz, 1.0, 0.49 * kRate) / kRate);
    const double k = 1 / std::max(resonance, 0.1);
    g_ = static_cast<float>(g);
    k_ = static_cast<float>(k);
    a1_ = static_cast<float>(1 / (1 + g * (g + k)));
    a2_ = g_ * a1_;
    a3_ = g_ * a2_;
}

float Peak(std::span<const float> samples) {
    float peak = 0;
    for (const float sample : samples) peak = std::max(peak, std::abs(sample));
    return peak;
}

void Normalise(std::vector<float>& samples, float peak) {
    const float highest = Peak(samples);
    if (highest <= 0) return;
    const float scale = peak / highest;
    for (float& sample : samples) sample *= scale;
}

void FadeEnds(std::vector<float>& samples, double seconds) {
    // Stopping at half the buffer keeps the two fades from overlapping. A count of 0 skips the
    // loop and its division.
    const long count = std::min<long>(Frames(seconds), static_cast<long>(samples.size()) / 2);
    for (long i = 0; i < count; ++i) {
        const float gain = static_cast<float>(i) / static_cast<float>(count);
        samples[static_cast<std::size_t>(i)] *= gain;
        samples[samples.size() - 1 - static_cast<std::size_t>(i)] *= gain;
    }
}

AudioClipPtr Mono(std::string name, std::vector<float> samples) {
    return AudioClip::Compact(std::move(name), samples, 1, kRate);
}

AudioClipPtr Stereo(std::string name, const std::vector<float>& samples) {
    return AudioClip::Compact(std::move(name), samples, 2, kRate);
}

}  // namespace dravelin::synth
