#include "content/sound/song.h"

#include <algorithm>
#include <cmath>

#include "content/sound/synth.h"

namespace dravelin::synth {
namespace {

// The lead's echo: a dotted eighth at the song's tempo, fed back at this share and heard at this level.
constexpr double kEchoSixteenths = 3;
constexpr float kEchoFeedback = 0.35f;
constexpr float kEchoLevel = 0.3f;
// The buses' levels in the mix.
constexpr float kDrumLevel = 0.9f, kBassLevel = 0.8f, kLeadLevel = 0.42f, kPadLevel = 0.3f, kPluckLevel = 0.32f;

double KeyHertz(double key) {
    return 440 * std::pow(2.0, (key - 69) / 12);
}

std::vector<float> Buffer(double seconds) {
    return std::vector<float>(static_cast<std::size_t>(Frames(seconds)));
}

// Held for `hold` seconds after its attack, then released.
float Sustain(double t, double attack, double hold, double release) {
    if (t < 0) return 0;
    if (t < attack) return static_cast<float>(t / attack);
    if (t < hold) return 1;
    return Decay(t - hold, release);
}

std::vector<float> Kick(Noise& noise) {
    std::vector<float> out = Buffer(0.45);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = Seconds(static_cast<long>(i));
        const double phase = 46 * t + 110 * 0.035 * (1 - std::exp(-t / 0.035));
        out[i] = Strike(t, 0.001, 0.16) * Sine(phase) + 0.2f * Strike(t, 0.0002, 0.003) * noise.Next();
    }
    return out;
}

std::vector<float> Snare(Noise& noise, bool clap) {
    std::vector<float> out = Buffer(0.35);
    Filter rattle(clap ? 1300 : 3200, clap ? 1.4 : 0.7);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = Seconds(static_cast<long>(i));
        float level = Strike(t, 0.001, clap ? 0.09 : 0.11);
        // A clap is a few hands a moment apart.
        if (clap && t < 0.03) level = Strike(std::fmod(t, 0.01), 0.0005, 0.004);
        const float tone = clap ? 0.0f : Strike(t, 0.001, 0.05) * Sine(185 * t);
        out[i] = 0.7f * tone + level * rattle.BandPass(noise.Next()) * (clap ? 2.2f : 1.4f);
    }
    return out;
}

std::vector<float> Hat(Noise& noise, double decaySeconds) {
    std::vector<float> out = Buffer(decaySeconds * 6);
    Filter shimmer(8000, 0.9);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = Seconds(static_cast<long>(i));
        out[i] = 0.6f * Strike(t, 0.0005, decaySeconds) * shimmer.HighPass(noise.Next());
    }
    return out;
}

std::vector<float> Tom() {
    std::vector<float> out = Buffer(0.4);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = Seconds(static_cast<long>(i));
        out[i] = 0.8f * Strike(t, 0.001, 0.12) * Sine(95 * t + 60 * 0.05 * (1 - std::exp(-t / 0.05)));
    }
    return out;
}

std::vector<float> Bass(double hertz, double seconds) {
    std::vector<float> out = Buffer(seconds + 0.15);
    Filter tone(400, 1.3);
    const double step = hertz / kRate;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = Seconds(static_cast<long>(i));
        tone.Set(180 + 1600 * std::exp(-t / 0.09), 1.3);
        const float wave = Saw(hertz * t, step) + 0.8f * Sine(hertz * t);
        out[i] = Sustain(t, 0.004, seconds, 0.03) * tone.LowPass(wave);
    }
    return out;
}

std::vector<float> Lead(double hertz, double seconds) {
    std::vector<float> out = Buffer(seconds + 0.4);
    Filter tone(3200, 0.9);
    const double step = hertz / kRate;
    double phase = 0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = Seconds(static_cast<long>(i));
        // Vibrato creeps in once the note is held.
        const double vibrato = 1 + 0.004 * std::min(1.0, std::max(0.0, t - 0.18) * 4) * Sine(5.5 * t);
        phase += hertz * vibrato / kRate;
        const float wave = 0.6f * Pulse(phase, step, 0.4) + 0.5f * Saw(phase * 1.003, step);
        const float level = Sustain(t, 0.008, seconds, 0.09) * (0.75f + 0.25f * Decay(t, 0.15));
        out[i] = level * tone.LowPass(wave);
    }
    return out;
}

std::vector<float> Pad(double hertz, double seconds) {
    std::vector<float> out = Buffer(seconds + 1.2);
    Filter tone(1400, 0.6);
    constexpr std::array<double, 3> kDetune{0.995, 1, 1.006};
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = Seconds(static_cast<long>(i));
        float wave = 0;
        for (const double detune : kDetune) wave += Saw(hertz * detune * t + detune, hertz * detune / kRate);
        out[i] = Sustain(t, 0.3, seconds, 0.4) * tone.LowPass(wave) / 3;
    }
    return out;
}

std::vector<float> Pluck(double hertz, double seconds) {
    std::vector<float> out = Buffer(std::min(seconds, 0.5) + 0.4);
    Filter tone(2000, 1.1);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = Seconds(static_cast<long>(i));
        tone.Set(300 + 4200 * std::exp(-t / 0.05), 1.1);
        out[i] = Strike(t, 0.002, 0.22) *
                 tone.LowPass(Saw(hertz * t, hertz / kRate) + 0.5f * Pulse(hertz * t * 2, hertz * 2 / kRate));
    }
    return out;
}

std::vector<float> Bell(double hertz) {
    std::vector<float> out = Buffer(1.6);
    constexpr std::array<double, 4> kRatios{1, 2.0, 3.01, 4.2};
    constexpr std::array<float, 4> kGains{1, 0.4f, 0.18f, 0.1f};
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = Seconds(static_cast<long>(i));
        float sum = 0;
        for (std::size_t p = 0; p < kRatios.size(); ++p) {
            sum += kGains[p] * Strike(t, 0.002, 0.5 / kRatios[p]) * Sine(hertz * kRatios[p] * t);
        }
        out[i] = sum * 0.6f;
    }
    return out;
}

// Feeds the loop back into itself a fixed time later; twice round, so that the echoes of the end sound over the start.
void Echo(std::vector<float>& left, std::vector<float>& right, long delay) {
    const std::vector<float> dryLeft = left, dryRight = right;
    const long length = static_cast<long>(left.size());
    std::vector<float> wetLeft(left.size()), wetRight(right.size());
    for (int pass = 0; pass < 2; ++pass) {
        for (long i = 0; i < length; ++i) {
            const auto from = static_cast<std::size_t>(((i - delay) % length + length) % length);
            // The echoes cross from side to side.
            wetLeft[static_cast<std::size_t>(i)] = dryRight[from] + kEchoFeedback * wetRight[from];
            wetRight[static_cast<std::size_t>(i)] = dryLeft[from] + kEchoFeedback * wetLeft[from];
        }
    }
    for (long i = 0; i < length; ++i) {
        left[static_cast<std::size_t>(i)] += kEchoLevel * wetLeft[static_cast<std::size_t>(i)];
        right[static_cast<std::size_t>(i)] += kEchoLevel * wetRight[static_cast<std::size_t>(i)];
    }
}

}  // namespace

Song::Song(double beatsPerMinute, int bars, std::uint64_t seed)
    : framesPerStep_(kRate * 60.0 / beatsPerMinute / 4),
      steps_(bars * kStepsPerBar),
      frames_(std::lround(framesPerStep_ * bars * kStepsPerBar)),
      seed_(seed) {
    for (Bus* bus : {&drums_, &bass_, &lead_, &pad_, &pluck_}) {
        bus->left.assign(static_cast<std::size_t>(frames_), 0);
        bus->right.assign(static_cast<std::size_t>(frames_), 0);
    }
}

long Song::StartFrame(int step) const {
    const double swing = step % 2 == 1 ? swing_ * framesPerStep_ : 0;
    return std::lround(step * framesPerStep_ + swing);
}

void Song::Add(Bus& bus, long start, const std::vector<float>& sound, float gain, float pan) {
    // Equal-power panning.
    const double angle = (std::clamp(pan, -1.0f, 1.0f) + 1) * std::numbers::pi / 4;
    const float left = gain * static_cast<float>(std::cos(angle)) * std::numbers::sqrt2_v<float>;
    const float right = gain * static_cast<float>(std::sin(angle)) * std::numbers::sqrt2_v<float>;
    for (std::size_t i = 0; i < sound.size(); ++i) {
        const auto at = static_cast<std::size_t>(((start + static_cast<long>(i)) % frames_ + frames_) % frames_);
        bus.left[at] += left * sound[i];
        bus.right[at] += right * sound[i];
    }
}

void Song::Hit(Drum drum, int step, float gain) {
    Noise noise(seed_ * 7919 + ++notes_);
    const long start = StartFrame(step);
    switch (drum) {
        case Drum::Kick:
            Add(drums_, start, Kick(noise), gain, 0);
            break;
        case Drum::Snare:
            Add(drums_, start, Snare(noise, false), gain, 0.05f);
            break;
        case Drum::Clap:
            Add(drums_, start, Snare(noise, true), gain, -0.1f);
            break;
        case Drum::ClosedHat:
            Add(drums_, start, Hat(noise, 0.022), gain, 0.3f);
            break;
        case Drum::OpenHat:
            Add(drums_, start, Hat(noise, 0.12), gain, 0.3f);
            break;
        case Drum::Tom:
            Add(drums_, start, Tom(), gain, -0.35f);
            break;
    }
}

void Song::Play(Voice voice, int step, double length, int key, float gain, float pan) {
    const double hertz = KeyHertz(key);
    const double seconds = length * framesPerStep_ / kRate;
    const long start = StartFrame(step);
    switch (voice) {
        case Voice::Bass:
            Add(bass_, start, Bass(hertz, seconds), gain, pan);
            break;
        case Voice::Lead:
            Add(lead_, start, Lead(hertz, seconds), gain, pan);
            break;
        case Voice::Pad:
            Add(pad_, start, Pad(hertz, seconds), gain, pan);
            break;
        case Voice::Pluck:
            Add(pluck_, start, Pluck(hertz, seconds), gain, pan);
            break;
        case Voice::Bell:
            Add(pluck_, start, Bell(hertz), gain, pan);
            break;
    }
}

std::vector<float> Song::Render() const {
    Bus lead = lead_;
    Echo(lead.left, lead.right, std::lround(kEchoSixteenths * framesPerStep_));
    std::vector<float> mix(static_cast<std::size_t>(frames_) * 2);
    for (std::size_t i = 0; i < static_cast<std::size_t>(frames_); ++i) {
        const float left = kDrumLevel * drums_.left[i] + kBassLevel * bass_.left[i] + kLeadLevel * lead.left[i] +
                           kPadLevel * pad_.left[i] + kPluckLevel * pluck_.left[i];
        const float right = kDrumLevel * drums_.right[i] + kBassLevel * bass_.right[i] + kLeadLevel * lead.right[i] +
                            kPadLevel * pad_.right[i] + kPluckLevel * pluck_.right[i];
        mix[2 * i] = Saturate(left);
        mix[2 * i + 1] = Saturate(right);
    }
    Normalise(mix, kMusicPeak);
    return mix;
}

}  // namespace dravelin::synth
