#pragma once

#include <cstdint>
#include <span>

#include "engine/audio/audio_clip.h"
#include "engine/core/vector.h"

// What the sources hand to the sound library each frame. Everything that decides what is heard is worked out before:
// the library only renders.
namespace dravelin::AudioOutput {

struct Voice {
    std::uint64_t id = 0;  // The same for as long as one playback of a clip lasts.
    AudioClipPtr clip;
    double seconds = 0;  // Where in the clip playback is now.
    bool loop = false;
    bool advancing = true;  // False while paused: the voice holds its place.
    float gain = 1;
    float pitch = 1;
    // Seen from the listener: x right, y up, z ahead. Zero is inside the listener's head.
    Vec3 position;
};

// Plays exactly these voices from now on; voices of earlier frames that are not among them stop.
void Submit(std::span<const Voice> voices);

// The clip is going away; any copy of it that the sound library holds goes too.
void Forget(const AudioClip& clip);

}  // namespace dravelin::AudioOutput
