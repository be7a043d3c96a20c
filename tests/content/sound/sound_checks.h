#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>
#include <span>
#include <string_view>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/scene/resources.h"

// Measures of a clip's samples for the sound tests.
namespace dravelin::test {

inline AudioClipPtr LoadClip(std::string_view name) {
    return Resources::Load<const AudioClip>(name);
}

// All the interleaved samples, whichever form the clip holds them in.
inline std::vector<float> AllSamples(const AudioClip& clip) {
    std::vector<float> out(clip.Count());
    for (std::size_t i = 0; i < out.size(); ++i) out[i] = clip.Sample(i);
    return out;
}

// One channel of interleaved samples.
inline std::vector<float> Channel(const AudioClip& clip, int channel) {
    std::vector<float> out;
    for (std::size_t i = static_cast<std::size_t>(channel); i < clip.Count(); i += clip.Channels()) {
        out.push_back(clip.Sample(i));
    }
    return out;
}

inline double Rms(std::span<const float> samples) {
    double sum = 0;
    for (const float sample : samples) sum += static_cast<double>(sample) * sample;
    return samples.empty() ? 0 : std::sqrt(sum / static_cast<double>(samples.size()));
}

inline std::span<const float> Window(std::span<const float> samples, double from, double to, int rate) {
    const auto begin = static_cast<std::size_t>(std::clamp(from * rate, 0.0, static_cast<double>(samples.size())));
    const auto end = static_cast<std::size_t>(std::clamp(to * rate, 0.0, static_cast<double>(samples.size())));
    return samples.subspan(begin, end - begin);
}

// Adds what a source playing the clip (its first channel) at that pitch and volume sends out, from its start and round
// and round if it loops.
inline void AddPlayed(std::vector<float>& into, const AudioClip& clip, float pitch, float volume, bool loop = true) {
    const std::vector<float> samples = Channel(clip, 0);
    const double length = static_cast<double>(samples.size());
    double at = 0;
    for (float& sample : into) {
        const auto index = static_cast<std::size_t>(at);
        const auto fraction = static_cast<float>(at - std::floor(at));
        const float next = samples[(index + 1) % samples.size()];
        sample += volume * (samples[index] + fraction * (next - samples[index]));
        at += pitch;
        if (at >= length - 1 && !loop) break;
        at = std::fmod(at, length);
    }
}

// The amplitude of one frequency (Goertzel's filter): a full-scale sine of it gives about 1.
inline double AmplitudeAt(std::span<const float> samples, double hertz, int rate) {
    const double coefficient = 2 * std::cos(2 * std::numbers::pi * hertz / rate);
    double previous = 0, beforeThat = 0;
    for (const float sample : samples) {
        const double next = sample + coefficient * previous - beforeThat;
        beforeThat = previous;
        previous = next;
    }
    const double power = previous * previous + beforeThat * beforeThat - coefficient * previous * beforeThat;
    return samples.empty() ? 0 : 2 * std::sqrt(std::max(power, 0.0)) / static_cast<double>(samples.size());
}

// The share of the signal's power above a frequency, by a one-pole split.
inline double HighShare(std::span<const float> samples, double hertz, int rate) {
    const double coefficient = 1 - std::exp(-2 * std::numbers::pi * hertz / rate);
    double low = 0, high = 0, all = 0;
    double state = 0;
    for (const float sample : samples) {
        state += coefficient * (sample - state);
        low += state * state;
        high += (sample - state) * (sample - state);
        all += static_cast<double>(sample) * sample;
    }
    return all == 0 ? 0 : high / all;
}

}  // namespace dravelin::test
