#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

namespace dravelin {

struct ClipFormat {
    // Pixels, any size; both 0 make a file of sound alone.
    int width = 0;
    int height = 0;
    int framesPerSecond = 30;
    // 0 leaves the clip without sound.
    int channels = 2;
    int sampleRate = 48000;
    int pictureQuality = 48;    // 0..63.
    float soundQuality = 0.5f;  // -0.1..1.
};

enum class RowOrder { TopDown, BottomUp };

// Writes frames and samples into an Ogg file of a Theora picture stream and a Vorbis sound stream, or of either alone.
// Everything is held compressed in memory until Finish, which writes the file with the pages of the two streams in time
// order.
class ClipEncoder {
public:
    // Throws std::invalid_argument for a format that cannot be encoded.
    explicit ClipEncoder(const ClipFormat& format);
    ~ClipEncoder();

    ClipEncoder(const ClipEncoder&) = delete;
    ClipEncoder& operator=(const ClipEncoder&) = delete;

    // One picture of width x height RGBA pixels. Throws std::invalid_argument when the size is wrong or the clip has no
    // picture.
    void AddFrame(std::span<const std::uint8_t> rgba, RowOrder order = RowOrder::TopDown);
    // Interleaved samples, -1..1, `channels` a frame.
    void AddSamples(std::span<const float> samples);

    // The whole file. Throws std::logic_error when a clip with a picture has no frame, or on a second call.
    std::string Finish();
    // Finish, written to that path. Throws std::runtime_error when it cannot be written.
    void FinishInto(const std::string& path);

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace dravelin
