/*
 * Makes test tones and measures how strongly a given frequency is present in recorded samples. The
 * two functions are each other's check: what Sine writes with amplitude 0.5, AmplitudeAt reads
 * back as about 0.5, provided both use the same sample rate and channel layout.
 */
#pragma once

#include <cmath>
#include <numbers>
#include <span>
#include <vector>

namespace dravelin::test {

inline std::vector<float> Sine(double hertz, double seconds, int sampleRate, float amplitude = 0.5f, int channels = 1) {
    const auto frames = static_cast<std::size_t>(seconds * sampleRate);
    std::vector<float> samples(frames * channels);
    for (std::size_t frame = 0; frame < frames; ++frame) {
        // The phase comes from the frame number instead of a running sum, so rounding errors do
        // not pile up over a long tone.
        const double phase = 2 * std::numbers::pi * hertz * static_cast<double>(frame) / sampleRate;
        for (int channel = 0; channel < channels; ++channel) {
            samples[frame * channels + channel] = amplitude * static_cast<float>(std::sin(phase));
        }
    }
    return samples;
}

// The amplitude of one frequency in one channel of interleaved samples (Goertzel's filter). A full-scale sine of that
// frequency gives about 1.
inline double AmplitudeAt(std::span<const float> samples, double hertz, int sampleRate, int channels = 1,
                          int channel = 0) {
    const double coefficient = 2 * std::cos(2 * std::numbers::pi * hertz / sampleRate);
    double previous = 0, beforeThat = 0;
    std::size_t count = 0;
    // Steps over whole frames to stay in one channel; count is therefore the samples of that
    // channel, not of the buffer.
    for (std::size_t i = channel; i < samples.size(); i += channels, ++count) {
        const double next = samples[i] + coefficient * previous - beforeThat;
        beforeThat = previous;
        previous = next;
    }
    if (count == 0) return 0;
    const double power = previous * previous + beforeThat * beforeThat - coefficient * previous * beforeThat;
    // A sine of amplitude A over n samples yields a magnitude near A * n / 2, hence the factor 2 /
    // n. Rounding can push the power of near silence just below zero, where the root would be NaN.
    return 2 * std::sqrt(std::max(power, 0.0)) / static_cast<double>(count);
}

}  // namespace dravelin::test
