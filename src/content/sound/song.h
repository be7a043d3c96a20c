#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <tuple>
#include <vector>

namespace dravelin::synth {

enum class Drum { Kick, Snare, Clap, ClosedHat, OpenHat, Tom };
enum class Voice { Bass, Lead, Pad, Pluck, Bell };

// A piece of music written on a grid of sixteenth notes and rendered as one seamless stereo loop: whatever rings past
// the end of the last bar sounds again over the start of the first, as it would when the loop comes round.
class Song {
public:
    static constexpr int kStepsPerBar = 16;

    Song(double beatsPerMinute, int bars, std::uint64_t seed);

    int Steps() const { return steps_; }
    int Bars() const { return steps_ / kStepsPerBar; }

    // Swing delays every second sixteenth by that share of a sixteenth.
    void SetSwing(float share) { swing_ = share; }

    void Hit(Drum drum, int step, float gain = 1);
    // A note of a MIDI key (69 is the A of 440 Hz), `length` sixteenths long, panned -1 (left) to 1 (right).
    void Play(Voice voice, int step, double length, int key, float gain = 1, float pan = 0);

    // Left and right interleaved, levelled below full scale; a whole number of frames that loops without a seam. The
    // notes are mixed as they are written, so this hands over that mix and leaves the song silent.
    std::vector<float> Render();

private:
    long StartFrame(int step) const;
    // Mixes a note's sound in at that level and pan; the lead's also with its echoes.
    void Add(long start, const std::vector<float>& sound, float level, float gain, float pan, bool echoed = false);
    void AddAt(long start, const std::vector<float>& sound, float left, float right);
    // A voice's note depends on nothing but its key and length, and a piece plays the same few again and again.
    const std::vector<float>& Note(Voice voice, int key, double length);

    double framesPerStep_;
    int steps_;
    long frames_;
    float swing_ = 0;
    std::uint64_t seed_;
    std::uint64_t notes_ = 0;
    // Every voice at its level, left and right interleaved: one loop for the whole song, as the mix is linear.
    std::vector<float> mix_;
    std::map<std::tuple<Voice, int, double>, std::vector<float>> sounds_;
};

}  // namespace dravelin::synth
