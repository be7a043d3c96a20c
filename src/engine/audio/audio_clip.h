#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace dravelin {

// A sound held whole in memory: mono or stereo samples, -1..1, at a sample rate. Shared and never changed once made.
class AudioClip {
public:
    static constexpr int kDefaultSampleRate = 48000;

    // Interleaved samples, `channels` (1 or 2) a frame. Throws std::invalid_argument on other channel counts, on a
    // rate that is not positive, and on a last frame that is cut short.
    static std::shared_ptr<const AudioClip> FromSamples(std::string name, std::vector<float> samples, int channels = 1,
                                                        int sampleRate = kDefaultSampleRate);
    // The same in 16 bits a sample, half the memory of the float form: for long sounds such as music. Samples
    // beyond -1..1 are clipped.
    static std::shared_ptr<const AudioClip> Compact(std::string name, std::span<const float> samples, int channels = 1,
                                                    int sampleRate = kDefaultSampleRate);
    // A mono sound of that length from a function of the time in seconds, for synthesised sounds.
    static std::shared_ptr<const AudioClip> FromWave(std::string name, double seconds,
                                                     const std::function<float(double seconds)>& wave,
                                                     int sampleRate = kDefaultSampleRate);

    ~AudioClip();
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    const std::string& Name() const { return name_; }
    int Channels() const { return channels_; }
    int SampleRate() const { return sampleRate_; }
    long Frames() const { return static_cast<long>(Count()) / channels_; }
    // Seconds.
    float Length() const { return static_cast<float>(static_cast<double>(Frames()) / sampleRate_); }
    // A clip holds its samples in one of two forms: floats, or 16 bits for a compact one (the other span is empty).
    bool IsCompact() const { return samples_.empty() && !compactSamples_.empty(); }
    std::span<const float> Samples() const { return samples_; }
    std::span<const std::int16_t> CompactSamples() const { return compactSamples_; }
    // Interleaved sample `index` of either form, -1..1.
    float Sample(std::size_t index) const {
        return IsCompact() ? static_cast<float>(compactSamples_[index]) / kCompactScale : samples_[index];
    }
    std::size_t Count() const { return IsCompact() ? compactSamples_.size() : samples_.size(); }

    static constexpr float kCompactScale = 32767;

private:
    AudioClip(std::string name, std::vector<float> samples, int channels, int sampleRate)
        : name_(std::move(name)), samples_(std::move(samples)), channels_(channels), sampleRate_(sampleRate) {}
    AudioClip(std::string name, std::vector<std::int16_t> samples, int channels, int sampleRate)
        : name_(std::move(name)), compactSamples_(std::move(samples)), channels_(channels), sampleRate_(sampleRate) {}

    std::string name_;
    std::vector<float> samples_;
    std::vector<std::int16_t> compactSamples_;
    int channels_;
    int sampleRate_;
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace dravelin
