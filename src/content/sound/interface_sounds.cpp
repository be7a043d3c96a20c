/*
 * Computes five short sounds from formulas of time and hands each out as a shared clip. Each
 * function keeps a static pointer that starts empty: the first call has Made fill it from the
 * wave, and later calls return that same clip. The waves are sines under an envelope that decays
 * or swells and falls back.
 */
#include "content/sound/interface_sounds.h"

#include <cmath>
#include <numbers>

namespace dravelin::sounds {
namespace {

constexpr double kTau = 2 * std::numbers::pi;

// A tone sweeping from one frequency to another over `seconds`, by its phase at t.
double Chirp(double t, double fromHz, double toHz, double seconds) {
    // The integral of a frequency that changes in a straight line; multiplying the momentary
    // frequency by t instead would sweep twice as far. From 660 to 1320 Hz over 0.32 s it ends at
    // 990 * 0.32 = 316.8 turns.
    return kTau * (fromHz * t + (toHz - fromHz) * t * t / (2 * seconds));
}

// The wave is a plain function pointer, so a lambda passed here can't capture; those below can
// read `seconds` only because it is constexpr.
AudioClipPtr Made(AudioClipPtr& kept, const char* name, double seconds, float (*wave)(double)) {
    if (!kept) kept = AudioClip::FromWave(name, seconds, wave);
    return kept;
}

}  // namespace

AudioClipPtr ButtonClick() {
    static AudioClipPtr kept;
    return Made(kept, "Button Click", 0.07, [](double t) {
        const double body = std::sin(kTau * 1450 * t) * std::exp(-70 * t);
        const double snap = std::sin(kTau * 3900 * t) * std::exp(-220 * t);
        return static_cast<float>(0.45 * body + 0.25 * snap);
    });
}

AudioClipPtr LabelSlide() {
    static AudioClipPtr kept;
    constexpr double seconds = 0.36;
    return Made(kept, "Label Slide", seconds, [](double t) {
        const double envelope = std::sin(std::numbers::pi * t / seconds);
        // Several detuned sweeps beat against each other and sound like moving air rather than a tone.
        double air = 0;
        for (int i = 0; i < 5; ++i) air += std::sin(Chirp(t, 260 + 47 * i, 820 + 61 * i, seconds) + i * 1.7);
        return static_cast<float>(0.07 * envelope * envelope * air);
    });
}

AudioClipPtr CountingPoints() {
    static AudioClipPtr kept;
    return Made(kept, "Counting Points", 0.075,
                [](double t) { return static_cast<float>(0.3 * std::sin(kTau * 2250 * t) * std::exp(-60 * t)); });
}

AudioClipPtr NearMiss() {
    static AudioClipPtr kept;
    constexpr double seconds = 0.32;
    return Made(kept, "Near Miss", seconds, [](double t) {
        // The ramp reaches 1 after 5 ms, so the sound doesn't open at full level.
        const double envelope = std::exp(-9 * t) * std::min(1.0, t * 200);
        const double tone = std::sin(Chirp(t, 660, 1320, seconds)) + 0.4 * std::sin(2 * Chirp(t, 660, 1320, seconds));
        return static_cast<float>(0.3 * envelope * tone);
    });
}

AudioClipPtr BombTimer() {
    static AudioClipPtr kept;
    return Made(kept, "Bomb Timer", 0.12, [](double t) {
        const double beep = std::sin(kTau * 1000 * t) * std::exp(-30 * t);
        return static_cast<float>(0.4 * beep);
    });
}

}  // namespace dravelin::sounds
