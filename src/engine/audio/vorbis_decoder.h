#pragma once

#include <memory>
#include <vector>

#include "engine/audio/ogg_reader.h"

namespace dravelin {

// Turns the packets of one Vorbis stream into samples: three header packets first, then sound.
class VorbisDecoder {
public:
    VorbisDecoder();
    ~VorbisDecoder();

    VorbisDecoder(const VorbisDecoder&) = delete;
    VorbisDecoder& operator=(const VorbisDecoder&) = delete;

    // True when the packet is the first header of a Vorbis stream.
    static bool BeginsVorbis(const OggPacket& packet);

    // False when the stream is damaged; a sound packet that fails to decode is only skipped.
    bool Feed(const OggPacket& packet);
    bool HasHeaders() const;

    int Channels() const;
    int SampleRate() const;
    // Interleaved samples decoded so far; a caller may take them away.
    std::vector<float>& Samples();

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace dravelin
