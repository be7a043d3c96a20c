#include "content/sound/music.h"

#include <array>
#include <string_view>

#include "content/sound/song.h"
#include "engine/core/random.h"

namespace dravelin::synth {
namespace {

constexpr int kBarsPerSection = 4;
constexpr int kStepsPerPhrase = 2 * Song::kStepsPerBar;

using Scale = std::array<int, 7>;
constexpr Scale kMinor{0, 2, 3, 5, 7, 8, 10};
constexpr Scale kDorian{0, 2, 3, 5, 7, 9, 10};
constexpr Scale kMajor{0, 2, 4, 5, 7, 9, 11};

// What makes one piece differ from another. Patterns are a bar of sixteenths: 'x' a hit, 'o' a soft one, '.' none.
// The bass pattern plays 'r' the chord's root, 'o' its octave and 'f' its fifth, '-' holds, '.' rests. The tune's
// rhythm spans two bars: 'x' starts a note, '-' holds it.
struct Style {
    double beatsPerMinute;
    int bars;
    int root;  // The MIDI key of the bass's tonic.
    Scale scale;
    std::array<int, 4> chords;  // Scale degrees, a bar each, round and round.
    std::string_view kick, snare, clap, hats, openHats, bass, tune;
    float swing;
    bool arpeggios;
    Voice tuneVoice;
    std::uint64_t seed;
};

// clang-format off
constexpr std::array<Style, 5> kStyles{{
    // Showroom: an unhurried groove under a singing lead.
    {100, 16, 45, kMinor, {0, 5, 2, 6},
     "x.....x...x.....", "....x.......x...", "................", "x.x.x.x.x.x.x.x.", "................",
     "r..r..o.r.-.f.o.", "x-x-x--.x-x-x-----..x.x-x-x-----", 0.1f, false, Voice::Lead, 101},
    // Dusk: swung and mellow, chords that rest on sevenths, a bell for a tune.
    {88, 16, 50, kDorian, {0, 3, 6, 4},
     "x.......x.x.....", "....x.......x...", "............o...", "x.oxx.oxx.oxx.ox", "..............x.",
     "r-----.fr---o-..", "x--x--x-x-------..x-x-x--x------", 0.3f, true, Voice::Bell, 202},
    // Garage: bright, steady, with plucked chords running under the tune.
    {112, 16, 40, kMajor, {0, 4, 5, 3},
     "x...x...x...x...", "....x.......x...", "................", "..x...x...x...x.", "..............x.",
     "r.r.o.r.r.r.o.f.", "x-x-x-x-x--.....x-x-x-x-x-x-----", 0.0f, true, Voice::Lead, 303},
    // Highway: four on the floor and a pumping bass.
    {128, 24, 41, kMinor, {0, 5, 2, 6},
     "x...x...x...x...", "....x.......x...", "....x.......x...", "xxxxxxxxxxxxxxxx", "..x...x...x...x.",
     ".ro..ro..ro..ro.", "x-x-x-x-xx-x----x-x-x-xxx-x-x---", 0.0f, true, Voice::Lead, 404},
    // Overdrive: a broken beat, fast and restless.
    {140, 24, 36, kMinor, {0, 5, 6, 4},
     "x.....x...x..x..", "....x.......x...", "................", "x.xxx.xxx.xxx.xx", "......x.......x.",
     "r.or.or.r.ofr.or", "x.xxx-x.xx-x-x--x.xxx-x.x-xx----", 0.05f, true, Voice::Lead, 505},
}};
// clang-format on

bool At(std::string_view pattern, int step, char mark) {
    return pattern[static_cast<std::size_t>(step) % pattern.size()] == mark;
}

class Composer {
public:
    explicit Composer(const Style& style) : style_(style), song_(style.beatsPerMinute, style.bars, style.seed) {
        song_.SetSwing(style.swing);
    }

    std::vector<float> Compose() {
        const int sections = style_.bars / kBarsPerSection;
        for (int section = 0; section < sections; ++section) {
            // A lull every third section, or the one before the last in a short piece; the tune rests in the first.
            const bool lull = sections > 4 ? section % 3 == 2 : section == 2;
            const bool tune = section > 0 && !lull;
            const std::uint64_t phrase = section % 2 == 1 || !tune ? 1 : 2;
            for (int bar = section * kBarsPerSection; bar < (section + 1) * kBarsPerSection; ++bar) {
                Drums(bar, lull, bar % kBarsPerSection == kBarsPerSection - 1 && section % 2 == 1);
                Bass(bar, lull);
                Chords(bar, lull || style_.arpeggios);
            }
            if (tune) Tune(section * kBarsPerSection, phrase);
        }
        return song_.Render();
    }

private:
    int Degree(int bar) const { return style_.chords[static_cast<std::size_t>(bar) % style_.chords.size()]; }

    // A tone of the scale counted in degrees from the tonic, over any number of octaves.
    int ScaleKey(int degree) const {
        const int octave = degree >= 0 ? degree / 7 : -((6 - degree) / 7);
        return style_.root + 12 * octave + style_.scale[static_cast<std::size_t>(degree - 7 * octave)];
    }

    void Drums(int bar, bool lull, bool fill) {
        for (int step = 0; step < Song::kStepsPerBar; ++step) {
            const int at = bar * Song::kStepsPerBar + step;
            const bool filling = fill && step >= 12;
            if (!lull && At(style_.kick, step, 'x')) song_.Hit(Drum::Kick, at);
            if (!lull && !filling && At(style_.snare, step, 'x')) song_.Hit(Drum::Snare, at, 0.8f);
            if (!lull && At(style_.clap, step, 'x')) song_.Hit(Drum::Clap, at, 0.5f);
            if (At(style_.clap, step, 'o')) song_.Hit(Drum::Clap, at, 0.3f);
            if (At(style_.hats, step, 'x')) song_.Hit(Drum::ClosedHat, at, step % 4 == 0 ? 0.7f : 0.5f);
            if (At(style_.hats, step, 'o')) song_.Hit(Drum::ClosedHat, at, 0.3f);
            if (!lull && At(style_.openHats, step, 'x')) song_.Hit(Drum::OpenHat, at, 0.45f);
            if (filling && step % 2 == 0) song_.Hit(Drum::Tom, at, 0.6f + 0.1f * static_cast<float>(step - 12));
        }
        if (lull && bar % kBarsPerSection == 0) song_.Hit(Drum::Kick, bar * Song::kStepsPerBar, 0.8f);
    }

    void Bass(int bar, bool lull) {
        const int root = ScaleKey(Degree(bar));
        const std::string_view pattern = lull ? std::string_view("r---------------") : style_.bass;
        for (int step = 0; step < Song::kStepsPerBar; ++step) {
            const char mark = pattern[static_cast<std::size_t>(step)];
            if (mark != 'r' && mark != 'o' && mark != 'f') continue;
            int length = 1;
            while (step + length < Song::kStepsPerBar && pattern[static_cast<std::size_t>(step + length)] == '-') {
                ++length;
            }
            const int key = root + (mark == 'o' ? 12 : mark == 'f' ? 7 : 0);
            song_.Play(Voice::Bass, bar * Song::kStepsPerBar + step, length * 0.9, key, lull ? 0.7f : 1);
        }
    }

    // Held chords; with arpeggios also a plucked run through them.
    void Chords(int bar, bool arpeggio) {
        const int degree = Degree(bar) + 7;
        constexpr std::array<float, 3> kPans{-0.5f, 0, 0.5f};
        for (int voice = 0; voice < 3; ++voice) {
            song_.Play(Voice::Pad, bar * Song::kStepsPerBar, Song::kStepsPerBar, ScaleKey(degree + 2 * voice), 0.8f,
                       kPans[static_cast<std::size_t>(voice)]);
        }
        if (!arpeggio) return;
        constexpr std::array<int, 8> kRun{0, 2, 4, 7, 9, 7, 4, 2};
        for (int i = 0; i < 8; ++i) {
            song_.Play(Voice::Pluck, bar * Song::kStepsPerBar + 2 * i, 1.8,
                       ScaleKey(degree + 7 + kRun[static_cast<std::size_t>(i)]), 0.6f, i % 2 == 0 ? -0.6f : 0.6f);
        }
    }

    // Four bars: the rhythm twice, the notes drawn from the chords on the beats and stepping through the scale between,
    // the second time coming home to the tonic. A phrase seed gives the same tune each time it comes back.
    void Tune(int firstBar, std::uint64_t phrase) {
        Random random(style_.seed * 31 + phrase);
        int degree = 14 + 2 * random.Range(0, 3);
        const int firstStep = firstBar * Song::kStepsPerBar;
        const int steps = 2 * kStepsPerPhrase;
        for (int step = 0; step < steps; ++step) {
            const std::string_view rhythm = style_.tune;
            if (rhythm[static_cast<std::size_t>(step % kStepsPerPhrase)] != 'x') continue;
            int length = 1;
            while (step + length < steps &&
                   rhythm[static_cast<std::size_t>((step + length) % kStepsPerPhrase)] == '-') {
                ++length;
            }
            const int chord = Degree(firstBar + step / Song::kStepsPerBar) + 14;
            if (step % 4 == 0) {
                // On the beat, the chord tone nearest to where the tune is.
                int best = chord;
                for (const int tone : {chord - 7, chord - 5, chord - 3, chord, chord + 2, chord + 4, chord + 7}) {
                    if (std::abs(tone - degree) < std::abs(best - degree)) best = tone;
                }
                degree = best;
            } else {
                degree += random.Pick(std::array<int, 6>{-2, -1, -1, 1, 1, 2});
            }
            degree = std::clamp(degree, 11, 21);
            const bool last = step + length >= steps;
            if (last) degree = 14;
            const bool bell = style_.tuneVoice == Voice::Bell;
            song_.Play(style_.tuneVoice, firstStep + step, length * 0.95, ScaleKey(degree) + (bell ? 12 : 0),
                       step % 4 == 0 ? 1 : 0.85f, 0.1f);
        }
    }

    const Style& style_;
    Song song_;
};

}  // namespace

std::vector<float> MakeTrack(Track track) {
    return Composer(kStyles[static_cast<std::size_t>(track)]).Compose();
}

}  // namespace dravelin::synth
