/*
 * Decodes one Vorbis stream with libvorbis. The first three packets fill info and comment, the
 * third also sets up synthesis, and later packets append their sound to samples. Packets must
 * therefore come in stream order, beginning with the headers.
 */
#include "engine/audio/vorbis_decoder.h"

#include <vorbis/codec.h>

#include <cstring>

namespace dravelin {
namespace {

constexpr int kHeaderPackets = 3;

// Borrows the packet's bytes, so the result lasts no longer than they do. The cast is there
// because libogg's field is not const.
ogg_packet ToRaw(const OggPacket& packet) {
    ogg_packet raw{};
    raw.packet = const_cast<unsigned char*>(packet.bytes.data());
    raw.bytes = static_cast<long>(packet.bytes.size());
    raw.b_o_s = packet.beginsStream;
    raw.e_o_s = packet.endsStream;
    raw.granulepos = packet.granule;
    raw.packetno = packet.number;
    return raw;
}

}  // namespace

struct VorbisDecoder::State {
    vorbis_info info{};
    vorbis_comment comment{};
    vorbis_dsp_state dsp{};
    vorbis_block block{};
    int headers = 0;
    bool synthesising = false;
    std::vector<float> samples;

    State() {
        vorbis_info_init(&info);
        vorbis_comment_init(&comment);
    }
    ~State() {
        // The block and dsp exist only once synthesis was set up. The block refers to dsp and dsp
        // to info, so they are cleared in that order.
        if (synthesising) {
            vorbis_block_clear(&block);
            vorbis_dsp_clear(&dsp);
        }
        vorbis_comment_clear(&comment);
        vorbis_info_clear(&info);
    }
};

VorbisDecoder::VorbisDecoder() : state_(std::make_unique<State>()) {}
VorbisDecoder::~VorbisDecoder() = default;

bool VorbisDecoder::BeginsVorbis(const OggPacket& packet) {
    constexpr std::uint8_t kIdentification = 1;
    // The size is tested first, so that the type byte and the six letters can be read.
    return packet.bytes.size() >= 7 && packet.bytes[0] == kIdentification &&
           std::memcmp(packet.bytes.data() + 1, "vorbis", 6) == 0;
}

bool VorbisDecoder::Feed(const OggPacket& packet) {
    State& state = *state_;
    ogg_packet raw = ToRaw(packet);
    if (state.headers < kHeaderPackets) {
        if (vorbis_synthesis_headerin(&state.info, &state.comment, &raw) != 0) return false;
        if (++state.headers == kHeaderPackets) {
            if (vorbis_synthesis_init(&state.dsp, &state.info) != 0) return false;
            vorbis_block_init(&state.dsp, &state.block);
            state.synthesising = true;
        }
        return true;
    }
    if (vorbis_synthesis(&state.block, &raw) == 0) vorbis_synthesis_blockin(&state.dsp, &state.block);
    float** channels = nullptr;
    const int count = state.info.channels;
    int frames = 0;
    while ((frames = vorbis_synthesis_pcmout(&state.dsp, &channels)) > 0) {
        const std::size_t start = state.samples.size();
        // A frame holds one sample per channel, so 3 stereo frames add 6 floats. The write pointer
        // is taken after the resize, which may move the buffer.
        state.samples.resize(start + static_cast<std::size_t>(frames) * count);
        float* out = state.samples.data() + start;
        for (int frame = 0; frame < frames; ++frame) {
            for (int channel = 0; channel < count; ++channel) *out++ = channels[channel][frame];
        }
        // Marks the frames as taken; without it the next vorbis_synthesis_pcmout would offer them
        // again and the loop would not end.
        vorbis_synthesis_read(&state.dsp, frames);
    }
    return true;
}

bool VorbisDecoder::HasHeaders() const {
    return state_->synthesising;
}

int VorbisDecoder::Channels() const {
    return state_->info.channels;
}

int VorbisDecoder::SampleRate() const {
    return static_cast<int>(state_->info.rate);
}

// Feed appends to whatever is left here, so after a caller takes the samples away only later ones
// gather.
std::vector<float>& VorbisDecoder::Samples() {
    return state_->samples;
}

}  // namespace dravelin
