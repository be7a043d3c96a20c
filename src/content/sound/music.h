#pragma once

#include <vector>

// The game's music: three calm pieces for the menus and two driving ones for races. Each is a stereo loop of about
// half a minute to a minute, with drums, bass, chords and a tune, levelled below full scale.
namespace dravelin::synth {

enum class Track { Showroom, Dusk, Garage, Highway, Overdrive };

// Left and right interleaved. Takes a good part of a second: make it off the game's thread.
std::vector<float> MakeTrack(Track track);

}  // namespace dravelin::synth
