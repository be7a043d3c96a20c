#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace dravelin {

class VorbisDecoder;

// The picture stream of a clip: its compressed frames, held in memory, and a decoder that walks them in order.
class TheoraStream {
public:
    // Null when the bytes hold no Theora stream with at least one frame. The packets of the first Vorbis stream go to
    // `sound` on the way.
    static std::unique_ptr<TheoraStream> Read(std::string_view bytes, VorbisDecoder& sound);
    ~TheoraStream();

    int Width() const;
    int Height() const;
    double FramesPerSecond() const;
    long FrameCount() const;

    // Decodes up to that frame, from the start again when it lies behind, and writes its RGBA pixels, rows from the
    // bottom up. A frame that fails to decode leaves the one before it.
    void DecodeTo(long frame, std::vector<std::uint8_t>& rgba);

private:
    struct State;
    explicit TheoraStream(std::unique_ptr<State> state);
    std::unique_ptr<State> state_;
};

}  // namespace dravelin
