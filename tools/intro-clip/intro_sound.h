#pragma once

#include <vector>

namespace dravelin::intro {

inline constexpr int kSampleRate = 48000;
inline constexpr int kChannels = 2;

// The intro's sound, in step with its pictures: a whoosh as the streak passes, a low hit and a bright chord as the
// name lands, fading with the picture. Interleaved stereo, -1..1.
std::vector<float> IntroSound(double lengthSeconds);

}  // namespace dravelin::intro
