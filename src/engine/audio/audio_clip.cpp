/*
 * Makes immutable clips from float samples, in float or 16-bit form, or from a function of time.
 * The factories check the shape before a clip exists, and FromWave leaves that check to
 * FromSamples. A dying clip tells the output to drop what it holds for it.
 */
#include "engine/audio/audio_clip.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/audio/output.h"

namespace dravelin {

namespace {

void CheckShape(std::size_t count, int channels, int sampleRate) {
    if (channels != 1 && channels != 2) throw std::invalid_argument("a sound has one or two channels");
    if (sampleRate <= 0) throw std::invalid_argument("a sound needs a positive sample rate");
    // The channel count is checked first, so the divisor is 1 or 2 here. Five stereo samples leave
    // one over and are refused.
    if (count % static_cast<std::size_t>(channels) != 0) {
        throw std::invalid_argument("the last frame of the sound is cut short");
    }
}

}  // namespace

AudioClipPtr AudioClip::FromSamples(std::string name, std::vector<float> samples, int channels, int sampleRate) {
    CheckShape(samples.size(), channels, sampleRate);
    return AudioClipPtr(new AudioClip(std::move(name), std::move(samples), channels, sampleRate));
}

AudioClipPtr AudioClip::Compact(std::string name, std::span<const float> samples, int channels, int sampleRate) {
    CheckShape(samples.size(), channels, sampleRate);
    std::vector<std::int16_t> compact(samples.size());
    for (std::size_t i = 0; i < samples.size(); ++i) {
        // Clipping comes before the conversion, which would otherwise overflow 16 bits. 0.5
        // becomes 16384, and -1 becomes -32767.
        compact[i] = static_cast<std::int16_t>(std::lround(std::clamp(samples[i], -1.0f, 1.0f) * kCompactScale));
    }
    return AudioClipPtr(new AudioClip(std::move(name), std::move(compact), channels, sampleRate));
}

AudioClipPtr AudioClip::FromWave(std::string name, double seconds, const std::function<float(double)>& wave,
                                 int sampleRate) {
    // Rounds to whole frames, so 0.5 s at 48000 is 24000; a negative length gives an empty clip. A
    // rate of zero gives no frames either, so the division below is not reached before FromSamples
    // throws.
    const auto frames = static_cast<std::size_t>(std::max(0.0, std::round(seconds * sampleRate)));
    std::vector<float> samples(frames);
    for (std::size_t frame = 0; frame < frames; ++frame) samples[frame] = wave(static_cast<double>(frame) / sampleRate);
    return FromSamples(std::move(name), std::move(samples), 1, sampleRate);
}

// The output finds its buffers by the clip's address, so the entry must go before another clip can
// be made at the same place.
AudioClip::~AudioClip() {
    AudioOutput::Forget(*this);
}

}  // namespace dravelin
