/*
 * Turns a written piece of music into one stereo loop. Small synthesisers fill mono buffers, which
 * the song adds into a ring of interleaved samples. Hit makes a new drum sound for each stroke,
 * while Play takes pitched notes from the cache that Note fills. Both go on through Add, for
 * level, pan and echoes, and AddAt, which wraps sounds round the loop. Swing must be set before
 * the notes it is meant for, and Render comes last, as it gives the mix away.
 */
#include "content/sound/song.h"

#include <algorithm>
#include <cmath>

#include "content/sound/synth.h"

namespace dravelin::synth {
namespace {

// The lead's echo: a dotted eighth at the song's tempo, fed back at this share and heard at this level. Each echo
// crosses to the other side. They go on until they are below the finest step of a 16-bit sample.
constexpr double kEchoSixteenths = 3;
constexpr float kEchoFeedback = 0.35f;
constexpr float kEchoLevel = 0.3f;
constexpr float kFaintestEcho = 1.0f / 65536;
// The buses' levels in the mix.
constexpr float kDrumLevel = 0.9f, kBassLevel = 0.8f, kLeadLevel = 0.42f, kPadLevel = 0.3f, kPluckLevel = 0.32f;

// Twelve keys double the frequency: key 81 gives 880 Hz and key 57 gives 220 Hz.
double KeyHertz(double key) {
    return 440 * std::pow(2.0, (key - 69) / 12);
}

std::vector<float> Buffer(double seconds) {
    return std::vector<float>(static_cast<std::size_t>(Frames(seconds)));
}

constexpr double kNoteFadeSeconds = 0.02;
// Sweeping filters are retuned this often, in frames: far cheaper than every frame, and as smooth to the ear.
constexpr int kRetuneFrames = 32;

std::vector<float> Kick(Noise& noise) {
    std::vector<float> out = Buffer(0.45);
    Envelope body = Envelope::Strike(0.001, 0.16), click = Envelope::Strike(0.0002, 0.003);
    // The pitch falls from 156 Hz to 46 Hz.
    const float drop = static_cast<float>(std::exp(-1 / (0.035 * kRate)));
    // bend falls by a factor of e every 35 ms, so by then the pitch is 46 + 110 * 0.37, about 87
    // Hz.
    float bend = 1;
    double phase = 0;
    for (float& sample : out) {
        // The phase is summed frame by frame because the pitch moves; the current pitch times the
        // elapsed time would give a wrong sweep.
        phase += (46 + 110 * bend) / kRate;
        bend *= drop;
        sample = body.Next() * Sine(phase) + 0.2f * click.Next() * noise.Next();
    }
    return out;
}

std::vector<float> Snare(Noise& noise, bool clap) {
    std::vector<float> out = Buffer(0.35);
    Filter rattle(clap ? 1300 : 3200, clap ? 1.4 : 0.7);
    Envelope level = Envelope::Strike(0.001, clap ? 0.09 : 0.11), tone = Envelope::Strike(0.001, 0.05);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = Seconds(static_cast<long>(i));
        // Stepped even while the clap's three bursts override it, so that at 30 ms it has already
        // fallen to about 0.72 and carries on as the clap's tail.
        float gain = level.Next();
        // A clap is a few hands a moment apart.
        if (clap && t < 0.03) gain = Strike(std::fmod(t, 0.01), 0.0005, 0.004);
        const float body = clap ? 0.0f : tone.Next() * Sine(185 * t);
        out[i] = 0.7f * body + gain * rattle.BandPass(noise.Next()) * (clap ? 2.2f : 1.4f);
    }
    return out;
}

// Six decay times take the level down to about 0.25 percent before the buffer ends.
std::vector<float> Hat(Noise& noise, double decaySeconds) {
    std::vector<float> out = Buffer(decaySeconds * 6);
    Filter shimmer(8000, 0.9);
    Envelope level = Envelope::Strike(0.0005, decaySeconds);
    for (float& sample : out) sample = 0.6f * level.Next() * shimmer.HighPass(noise.Next());
    return out;
}

std::vector<float> Tom() {
    std::vector<float> out = Buffer(0.4);
    Envelope level = Envelope::Strike(0.001, 0.12);
    const float drop = static_cast<float>(std::exp(-1 / (0.05 * kRate)));
    float bend = 1;
    double phase = 0;
    for (float& sample : out) {
        phase += (95 + 60 * bend) / kRate;
        bend *= drop;
        sample = 0.8f * level.Next() * Sine(phase);
    }
    return out;
}

std::vector<float> Bass(double hertz, double seconds) {
    std::vector<float> out = Buffer(seconds + 0.15);
    Filter tone(400, 1.3);
    Envelope level(0.004, seconds, 0.03);
    const double step = hertz / kRate;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = Seconds(static_cast<long>(i));
        // The cutoff drops from 1780 Hz towards 180 Hz. Set changes only the coefficients, so the
        // filter's memory carries on through each retuning.
        if (i % kRetuneFrames == 0) tone.Set(180 + 1600 * std::exp(-t / 0.09), 1.3);
        const float wave = Saw(hertz * t, step) + 0.8f * Sine(hertz * t);
        out[i] = level.Next() * tone.LowPass(wave);
    }
    return out;
}

std::vector<float> Lead(double hertz, double seconds) {
    std::vector<float> out = Buffer(seconds + 0.4);
    Filter tone(3200, 0.9);
    Envelope level(0.008, seconds, 0.09), accent = Envelope::Strike(0.008, 0.15);
    const double step = hertz / kRate;
    double phase = 0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = Seconds(static_cast<long>(i));
        // Vibrato creeps in once the note is held.
        const double vibrato = 1 + 0.004 * std::min(1.0, std::max(0.0, t - 0.18) * 4) * Sine(5.5 * t);
        // The vibrato reaches its full 0.4 percent at 0.43 s, where (0.43 - 0.18) * 4 = 1.
        phase += hertz * vibrato / kRate;
        const float wave = 0.6f * Pulse(phase, step, 0.4) + 0.5f * Saw(phase * 1.003, step);
        out[i] = level.Next() * (0.75f + 0.25f * accent.Next()) * tone.LowPass(wave);
    }
    return out;
}

std::vector<float> Pad(double hertz, double seconds) {
    std::vector<float> out = Buffer(seconds + 1);
    Filter tone(1400, 0.6);
    // An envelope holds at least as long as its attack, so a pad shorter than 0.3 s still swells
    // to full level.
    Envelope level(0.3, seconds, 0.25);
    constexpr double kDetune = 1.006;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = Seconds(static_cast<long>(i));
        const float wave = Saw(hertz * t, hertz / kRate) + Saw(hertz * kDetune * t + 0.3, hertz * kDetune / kRate);
        out[i] = level.Next() * tone.LowPass(wave) / 2;
    }
    return out;
}

std::vector<float> Pluck(double hertz, double seconds) {
    // The note's length only sets how long the buffer runs, 0.9 s at most; the envelope is the
    // same for all lengths.
    std::vector<float> out = Buffer(std::min(seconds, 0.5) + 0.4);
    Filter tone(2000, 1.1);
    Envelope level = Envelope::Strike(0.002, 0.22);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = Seconds(static_cast<long>(i));
        if (i % kRetuneFrames == 0) tone.Set(300 + 4200 * std::exp(-t / 0.05), 1.1);
        const float wave = Saw(hertz * t, hertz / kRate) + 0.5f * Pulse(hertz * t * 2, hertz * 2 / kRate);
        out[i] = level.Next() * tone.LowPass(wave);
    }
    return out;
}

std::vector<float> Bell(double hertz) {
    std::vector<float> out = Buffer(2);
    constexpr std::array<double, 4> kRatios{1, 2.0, 3.01, 4.2};
    constexpr std::array<float, 4> kGains{1, 0.4f, 0.18f, 0.1f};
    std::vector<Envelope> rings;
    // Higher partials die sooner: the decay is 0.5 s for the first, 0.25 s for the second and
    // about 0.12 s for the last.
    for (const double ratio : kRatios) rings.push_back(Envelope::Strike(0.002, 0.5 / ratio));
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = Seconds(static_cast<long>(i));
        float sum = 0;
        for (std::size_t p = 0; p < kRatios.size(); ++p)
            sum += kGains[p] * rings[p].Next() * Sine(hertz * kRatios[p] * t);
        out[i] = sum * 0.6f;
    }
    return out;
}

}  // namespace

// At 120 beats a minute a step lasts 0.125 s and a bar 2 s. The initialisers rely on the order of
// the members' declarations: frames_ needs framesPerStep_, and mix_ needs frames_.
Song::Song(double beatsPerMinute, int bars, std::uint64_t seed)
    : framesPerStep_(kRate * 60.0 / beatsPerMinute / 4),
      steps_(bars * kStepsPerBar),
      frames_(std::lround(framesPerStep_ * bars * kStepsPerBar)),
      seed_(seed),
      mix_(static_cast<std::size_t>(2 * frames_)) {}

// Each start is rounded from the song's beginning, so rounding errors do not add up. With a swing
// of 0.2, step 3 starts at 3.2 steps while step 4 stays on the grid.
long Song::StartFrame(int step) const {
    const double swing = step % 2 == 1 ? swing_ * framesPerStep_ : 0;
    return std::lround(step * framesPerStep_ + swing);
}

void Song::Add(long start, const std::vector<float>& sound, float level, float gain, float pan, bool echoed) {
    // Equal-power panning.
    const double angle = (std::clamp(pan, -1.0f, 1.0f) + 1) * std::numbers::pi / 4;
    // The root of 2 makes the centre neutral: pan 0 gives both sides the plain level, and pan -1
    // gives the left 1.41 times it and the right nothing.
    const float left = level * gain * static_cast<float>(std::cos(angle)) * std::numbers::sqrt2_v<float>;
    const float right = level * gain * static_cast<float>(std::sin(angle)) * std::numbers::sqrt2_v<float>;
    AddAt(start, sound, left, right);
    if (!echoed) return;
    const long delay = std::lround(kEchoSixteenths * framesPerStep_);
    float echo = kEchoLevel;
    // Echoes are heard at 0.3, 0.105, 0.037 and so on, 0.375 s apart at 120 beats a minute. A
    // centred lead at gain 1 gets nine of them. The loop ends because the feedback is below 1.
    for (int round = 1; echo * std::max(left, right) > kFaintestEcho; ++round, echo *= kEchoFeedback) {
        const bool crossed = round % 2 == 1;
        AddAt(start + round * delay, sound, echo * (crossed ? right : left), echo * (crossed ? left : right));
    }
}

void Song::AddAt(long start, const std::vector<float>& sound, float left, float right) {
    // % alone keeps the sign of a negative start, hence the second round: in a loop of 1000
    // frames, -5 becomes 995 and 2003 becomes 3.
    auto at = static_cast<std::size_t>((start % frames_ + frames_) % frames_);
    const auto length = static_cast<std::size_t>(frames_);
    // What still rings when a note's sound ends is faded out, not cut off.
    const std::size_t fadeFrom = sound.size() - std::min<std::size_t>(sound.size() / 2, Frames(kNoteFadeSeconds));
    // Half of a one-frame sound rounds to 0 frames of fade; the maximum then avoids a division by
    // zero.
    const float fadeStep = 1.0f / static_cast<float>(std::max<std::size_t>(1, sound.size() - fadeFrom));
    // In runs that stop only where the loop comes round or the fade begins, which the compiler can vectorise.
    std::size_t i = 0;
    // In a loop of 1000 frames, a sound of 100 that starts at 950 fills the last 50 frames and
    // goes on from frame 0. One longer than the loop comes round again and adds to itself. Each
    // run covers at least one frame, as at stays below length.
    while (i < sound.size()) {
        const std::size_t end = std::min({sound.size(), i + (length - at), i < fadeFrom ? fadeFrom : sound.size()});
        float* out = &mix_[2 * at];
        if (i < fadeFrom) {
            for (std::size_t j = i; j < end; ++j, out += 2) {
                out[0] += left * sound[j];
                out[1] += right * sound[j];
            }
        } else {
            for (std::size_t j = i; j < end; ++j, out += 2) {
                // The gain is 1 at fadeFrom, so the fade joins the full part without a jump.
                const float fade = static_cast<float>(sound.size() - j) * fadeStep;
                out[0] += left * fade * sound[j];
                out[1] += right * fade * sound[j];
            }
        }
        at = (at + (end - i)) % length;
        i = end;
    }
}

void Song::Hit(Drum drum, int step, float gain) {
    // The running count gives each hit its own noise, while the same seed and order of hits repeat
    // the same song. An extra hit changes the noise of those after it.
    Noise noise(seed_ * 7919 + ++notes_);
    const long start = StartFrame(step);
    switch (drum) {
        case Drum::Kick:
            Add(start, Kick(noise), kDrumLevel, gain, 0);
            break;
        case Drum::Snare:
            Add(start, Snare(noise, false), kDrumLevel, gain, 0.05f);
            break;
        case Drum::Clap:
            Add(start, Snare(noise, true), kDrumLevel, gain, -0.1f);
            break;
        case Drum::ClosedHat:
            Add(start, Hat(noise, 0.022), kDrumLevel, gain, 0.3f);
            break;
        case Drum::OpenHat:
            Add(start, Hat(noise, 0.12), kDrumLevel, gain, 0.3f);
            break;
        case Drum::Tom:
            Add(start, Tom(), kDrumLevel, gain, -0.35f);
            break;
    }
}

const std::vector<float>& Song::Note(Voice voice, int key, double length) {
    // One lookup finds the entry or makes an empty one for the switch to fill. Lengths are
    // compared exactly. The reference survives later insertions, as a map does not move its
    // entries, but not the clearing in Render.
    auto [at, made] = sounds_.try_emplace({voice, key, length});
    if (!made) return at->second;
    const double hertz = KeyHertz(key);
    const double seconds = length * framesPerStep_ / kRate;
    switch (voice) {
        case Voice::Bass:
            at->second = Bass(hertz, seconds);
            break;
        case Voice::Lead:
            at->second = Lead(hertz, seconds);
            break;
        case Voice::Pad:
            at->second = Pad(hertz, seconds);
            break;
        case Voice::Pluck:
            at->second = Pluck(hertz, seconds);
            break;
        case Voice::Bell:
            at->second = Bell(hertz);
            break;
    }
    return at->second;
}

// Swing moves a note's start and not its length, so equal notes share one buffer on any step.
void Song::Play(Voice voice, int step, double length, int key, float gain, float pan) {
    const std::vector<float>& sound = Note(voice, key, length);
    const long start = StartFrame(step);
    switch (voice) {
        case Voice::Bass:
            Add(start, sound, kBassLevel, gain, pan);
            break;
        case Voice::Lead:
            Add(start, sound, kLeadLevel, gain, pan, true);
            break;
        case Voice::Pad:
            Add(start, sound, kPadLevel, gain, pan);
            break;
        case Voice::Pluck:
        case Voice::Bell:
            Add(start, sound, kPluckLevel, gain, pan);
            break;
    }
}

std::vector<float> Song::Render() {
    sounds_.clear();
    // The move avoids copying the whole loop. AddAt indexes into mix_, which is empty from here
    // on, so all notes must be written before this.
    std::vector<float> mix = std::move(mix_);
    mix_.clear();
    // Saturation depends on level, so it comes first: a sum of 2 is pressed to about 0.98 while
    // quiet passages hardly change. Normalising afterwards then sets the exact peak.
    for (float& sample : mix) sample = Saturate(sample);
    Normalise(mix, kMusicPeak);
    return mix;
}

}  // namespace dravelin::synth
