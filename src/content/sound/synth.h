#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <span>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/random.h"

// The building blocks of every sound of the game: oscillators, noise, filters and envelopes, all on plain sample
// buffers at one rate.
namespace dravelin::synth {

inline constexpr int kRate = AudioClip::kDefaultSampleRate;
inline constexpr double kTwoPi = 2 * std::numbers::pi;
// Every finished sound peaks below this, so that a few of them together still leave room before full scale.
// Together they stay below full scale at the busiest moments of a race, with the music at its usual volume.
inline constexpr float kEffectPeak = 0.45f;
inline constexpr float kQuietEffectPeak = 0.35f;  // What plays under the rest: slides and counting.
inline constexpr float kImpactPeak = 0.5f;        // Crashes and explosions.
inline constexpr float kSignalPeak = 0.35f;       // The horn and the siren, which are held for long.
inline constexpr float kMusicPeak = 0.7f;

inline long Frames(double seconds) {
    return std::lround(seconds * kRate);
}

inline double Seconds(long frame) {
    return static_cast<double>(frame) / kRate;
}

// White noise, -1..1. The same seed gives the same sound.
class Noise {
public:
    explicit Noise(std::uint64_t seed) : random_(seed) {}
    float Next() { return random_.Value() * 2 - 1; }

private:
    Random random_;
};

// Waves of a phase counted in cycles. The saw and pulse are smoothed at their steps so that they do not alias. They
// run for every frame of every note, so they are inline.
inline double Fraction(double phase) {
    return phase - std::floor(phase);
}

inline float Sine(double phase) {
    // Folded into a quarter turn either side of zero, where a short series is exact to a few millionths.
    double x = phase - std::floor(phase + 0.5);
    if (x > 0.25) x = 0.5 - x;
    if (x < -0.25) x = -0.5 - x;
    const double y = kTwoPi * x, y2 = y * y;
    return static_cast<float>(y * (1 + y2 * (-1.0 / 6 + y2 * (1.0 / 120 + y2 * (-1.0 / 5040 + y2 / 362880)))));
}

inline float Triangle(double phase) {
    const double t = Fraction(phase);
    return static_cast<float>(t < 0.5 ? 4 * t - 1 : 3 - 4 * t);
}

// The correction that rounds off a unit step at phase 0, over one sample either side; `step` is the frequency over
// the sample rate.
inline double StepCorrection(double t, double step) {
    if (t < step) {
        t /= step;
        return t + t - t * t - 1;
    }
    if (t > 1 - step) {
        t = (t - 1) / step;
        return t * t + t + t + 1;
    }
    return 0;
}

inline float Saw(double phase, double step) {
    const double t = Fraction(phase);
    return static_cast<float>(2 * t - 1 - StepCorrection(t, step));
}

inline float Pulse(double phase, double step, double width = 0.5) {
    const double t = Fraction(phase);
    double value = t < width ? 1 : -1;
    value += StepCorrection(t, step);
    value -= StepCorrection(Fraction(t + 1 - width), step);
    return static_cast<float>(value);
}

inline float Decay(double seconds, double timeConstant) {
    return seconds < 0 ? 0.0f : static_cast<float>(std::exp(-seconds / timeConstant));
}

// A linear rise over `attack` seconds, then an exponential fall.
inline float Strike(double seconds, double attack, double timeConstant) {
    if (seconds < 0) return 0;
    if (seconds < attack) return static_cast<float>(seconds / attack);
    return Decay(seconds - attack, timeConstant);
}

// 0 outside [0, length], rising and falling over `edge` seconds at either end.
float Gate(double seconds, double length, double edge);

// Strike and hold-then-release envelopes stepped a frame at a time: the same shapes, without an exponential each frame.
class Envelope {
public:
    // Rises over `attack` seconds, stays up until `hold`, then falls by e every `release` seconds.
    Envelope(double attack, double hold, double release)
        : rise_(1 / std::max(1.0, attack * kRate)),
          holdFrames_(std::lround(std::max(hold, attack) * kRate)),
          fall_(static_cast<float>(std::exp(-1 / (release * kRate)))) {}
    static Envelope Strike(double attack, double release) { return {attack, attack, release}; }

    float Next() {
        if (frame_++ < holdFrames_) {
            level_ = std::min(1.0f, level_ + static_cast<float>(rise_));
        } else {
            level_ *= fall_;
        }
        return level_;
    }

private:
    double rise_;
    long holdFrames_;
    float fall_;
    float level_ = 0;
    long frame_ = 0;
};

// Soft saturation: about linear below 0.5, never beyond 1. A close and cheap stand-in for the hyperbolic tangent.
inline float Saturate(float value) {
    const float x = std::clamp(value, -3.0f, 3.0f);
    return x * (27 + x * x) / (27 + 9 * x * x);
}

// A one-pole smoother: the gentle slope of 6 dB an octave.
class OnePole {
public:
    explicit OnePole(double hertz = 1000) { SetCutoff(hertz); }
    void SetCutoff(double hertz) { coefficient_ = static_cast<float>(1 - std::exp(-kTwoPi * hertz / kRate)); }
    float LowPass(float input) { return state_ += coefficient_ * (input - state_); }
    float HighPass(float input) { return input - LowPass(input); }

private:
    float coefficient_ = 1;
    float state_ = 0;
};

// A resonant two-pole filter with low, band and high outputs, stable for any cutoff below half the rate.
class Filter {
public:
    struct Outputs {
        float low, band, high;
    };

    Filter(double hertz = 1000, double resonance = 0.7) { Set(hertz, resonance); }
    // Resonance is the quality factor: 0.5 is soft, 0.7 flat, 5 and above rings.
    void Set(double hertz, double resonance);
    Outputs Process(float input) {
        const float v3 = input - s2_;
        const float v1 = a1_ * s1_ + a2_ * v3;
        const float v2 = s2_ + a2_ * s1_ + a3_ * v3;
        s1_ = 2 * v1 - s1_;
        s2_ = 2 * v2 - s2_;
        return {v2, v1, input - k_ * v1 - v2};
    }
    float LowPass(float input) { return Process(input).low; }
    float BandPass(float input) { return Process(input).band; }
    float HighPass(float input) { return Process(input).high; }

private:
    float g_ = 0, k_ = 0, a1_ = 0, a2_ = 0, a3_ = 0;
    float s1_ = 0, s2_ = 0;
};

// Runs a filter over a loop twice and keeps the second pass, so that the filter's memory carries over the seam as it
// would in an endless playback.
template <class Step>
void ProcessLoop(std::vector<float>& samples, Step step) {
    for (const float sample : samples) step(sample);
    for (float& sample : samples) sample = step(sample);
}

float Peak(std::span<const float> samples);
// Scales to that peak; silence stays silent.
void Normalise(std::vector<float>& samples, float peak);
// Short fades at both ends, so that a one-shot starts and ends at rest.
void FadeEnds(std::vector<float>& samples, double seconds = 0.002);

// Finished clips, held in 16 bits a sample: half the memory of floats, and more than a mix can tell apart.
AudioClipPtr Mono(std::string name, std::vector<float> samples);
// Left and right interleaved: the stereo clips are the long music loops.
AudioClipPtr Stereo(std::string name, const std::vector<float>& samples);

}  // namespace dravelin::synth
