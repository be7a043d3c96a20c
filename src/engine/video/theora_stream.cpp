/*
 * Splits an Ogg clip into sound and picture packets, and decodes the pictures to RGBA on demand.
 * Read goes through the bytes once: sound packets go straight to the Vorbis decoder, Theora
 * headers fill the State, and frame packets are stored still compressed. DecodeTo feeds those to
 * the decoder in order, because frames build on earlier ones, and Convert writes out the newest
 * picture. Going back means a new decoder and decoding again from the first frame.
 */
#include "engine/video/theora_stream.h"

#include <theora/theoradec.h>

#include <algorithm>
#include <cstring>

#include "engine/audio/ogg_reader.h"
#include "engine/audio/vorbis_decoder.h"

namespace dravelin {
namespace {

// Owns a copy of the bytes, so it stays valid after the reader moves on to its next packet.
struct Packet {
    std::vector<std::uint8_t> bytes;
    std::int64_t granule;
    std::int64_t number;
    bool endsStream;
};

// The result points into `packet`'s bytes and owns nothing, so `packet` must outlive it.
ogg_packet ToRaw(Packet& packet, bool beginsStream) {
    ogg_packet raw{};
    raw.packet = packet.bytes.data();
    raw.bytes = static_cast<long>(packet.bytes.size());
    raw.b_o_s = beginsStream;
    raw.e_o_s = packet.endsStream;
    raw.granulepos = packet.granule;
    raw.packetno = packet.number;
    return raw;
}

// The length is tested before the bytes, so a short packet is never read past its end.
bool BeginsTheora(const OggPacket& packet) {
    constexpr std::uint8_t kIdentification = 0x80;
    return packet.beginsStream && packet.bytes.size() >= 7 && packet.bytes[0] == kIdentification &&
           std::memcmp(packet.bytes.data() + 1, "theora", 6) == 0;
}

std::uint8_t Clamp255(int value) {
    return static_cast<std::uint8_t>(std::clamp(value, 0, 255));
}

// Whether the decoder's plane holds the pixels up to that column and row, not counting them.
bool Covers(const th_img_plane& plane, int right, int bottom) {
    return plane.data && plane.width >= right && plane.height >= bottom;
}

constexpr std::uint8_t kOpaque = 255;
// A damaged header can claim a frame of many gigabytes; no screen shows more than this.
constexpr std::uint64_t kLargestFramePixels = std::uint64_t{7680} * 4320;

}  // namespace

// What libtheora needs for one stream. `info` and `setup` come from the headers and are kept after
// the decoder is made, since Restart builds each new decoder from them.
struct TheoraStream::State {
    th_info info{};
    th_comment comment{};
    th_setup_info* setup = nullptr;
    th_dec_ctx* decoder = nullptr;
    std::vector<Packet> frames;
    long next = 0;  // The frame the decoder takes next.
    // Whether the decoder has made a picture since it began: before that it hands out a buffer that it never set up.
    bool hasPicture = false;

    State() {
        th_info_init(&info);
        th_comment_init(&comment);
    }
    ~State() {
        if (decoder) th_decode_free(decoder);
        th_setup_free(setup);
        th_comment_clear(&comment);
        th_info_clear(&info);
    }

    // The decoder only moves forwards, so going back means replacing it. Allocation can give null,
    // which Read checks before it hands out a stream.
    void Restart() {
        if (decoder) th_decode_free(decoder);
        decoder = th_decode_alloc(&info, setup);
        next = 0;
        hasPicture = false;
    }

    // Studio-range BT.601, in fixed point with 16 fraction bits.
    void Convert(std::vector<std::uint8_t>& rgba) const {
        th_ycbcr_buffer planes{};
        const int width = static_cast<int>(info.pic_width);
        const int height = static_cast<int>(info.pic_height);
        const int left = static_cast<int>(info.pic_x);
        const int top = static_cast<int>(info.pic_y);
        // 4:2:0 halves the colour planes both ways, 4:2:2 halves their width only, and 4:4:4 keeps
        // them at full size.
        const int xShift = info.pixel_fmt == TH_PF_444 ? 0 : 1;
        const int yShift = info.pixel_fmt == TH_PF_420 ? 1 : 0;
        // One past the last colour column in use. With left 1 and width 4, the last pixel column
        // is 4, which is colour column 2, so the plane must be 3 wide.
        const int chromaRight = ((left + width - 1) >> xShift) + 1;
        const int chromaBottom = ((top + height - 1) >> yShift) + 1;
        // A damaged clip can leave the decoder with no picture, or one smaller than its header promised: the picture
        // before stays, and before the first one the screen is black.
        const bool whole = hasPicture && th_decode_ycbcr_out(decoder, planes) == 0 &&
                           Covers(planes[0], left + width, top + height) &&
                           Covers(planes[1], chromaRight, chromaBottom) && Covers(planes[2], chromaRight, chromaBottom);
        const std::size_t bytes = static_cast<std::size_t>(width) * height * 4;
        if (!whole) {
            // A buffer of the right size already holds an earlier picture or the black one, so it
            // is left as it is.
            if (rgba.size() == bytes) return;
            rgba.assign(bytes, 0);
            for (std::size_t alpha = 3; alpha < bytes; alpha += 4) rgba[alpha] = kOpaque;
            return;
        }
        rgba.resize(bytes);
        for (int y = 0; y < height; ++y) {
            const int row = top + y;
            const std::uint8_t* luma = planes[0].data + row * planes[0].stride + left;
            const std::uint8_t* blue = planes[1].data + (row >> yShift) * planes[1].stride;
            const std::uint8_t* red = planes[2].data + (row >> yShift) * planes[2].stride;
            // Theora's top row goes last in the buffer: with a height of 720, y 0 is written to
            // row 719.
            std::uint8_t* out = rgba.data() + static_cast<std::size_t>(height - 1 - y) * width * 4;
            for (int x = 0; x < width; ++x) {
                const int column = (left + x) >> xShift;
                // Luma 16 becomes 0 and 235 becomes 255 when the colour is neutral at 128. Values
                // outside that range overshoot, as 255 does to 278, hence the clamp.
                const int l = (luma[x] - 16) * 76309;
                const int cb = blue[column] - 128;
                const int cr = red[column] - 128;
                constexpr int kHalf = 1 << 15;
                *out++ = Clamp255((l + 104597 * cr + kHalf) >> 16);
                *out++ = Clamp255((l - 25675 * cb - 53279 * cr + kHalf) >> 16);
                *out++ = Clamp255((l + 132201 * cb + kHalf) >> 16);
                *out++ = kOpaque;
            }
        }
    }
};

TheoraStream::TheoraStream(std::unique_ptr<State> state) : state_(std::move(state)) {}
TheoraStream::~TheoraStream() = default;

std::unique_ptr<TheoraStream> TheoraStream::Read(std::string_view bytes, VorbisDecoder& sound) {
    auto state = std::make_unique<State>();
    OggReader reader(bytes);
    OggPacket packet;
    int pictureSerial = -1, soundSerial = -1;
    bool headersDone = false, pictureBroken = false, soundBroken = false;
    while (reader.Next(packet)) {
        // The first Theora stream and the first Vorbis stream are taken; packets of any others are
        // skipped.
        if (pictureSerial < 0 && BeginsTheora(packet)) pictureSerial = packet.serial;
        if (soundSerial < 0 && packet.beginsStream && VorbisDecoder::BeginsVorbis(packet)) soundSerial = packet.serial;
        if (packet.serial == soundSerial && !soundBroken) {
            // A failure ends the sound alone, and the picture packets are still gathered.
            soundBroken = !sound.Feed(packet);
            continue;
        }
        if (packet.serial != pictureSerial || pictureBroken) continue;
        Packet stored{{packet.bytes.begin(), packet.bytes.end()}, packet.granule, packet.number, packet.endsStream};
        if (!headersDone) {
            ogg_packet raw = ToRaw(stored, packet.beginsStream);
            // Positive means that a header was taken and more may follow, negative that it was
            // bad. Zero means that the headers are complete and this packet is already a frame, so
            // it falls through to be stored.
            const int result = th_decode_headerin(&state->info, &state->comment, &state->setup, &raw);
            if (result > 0) continue;
            if (result < 0) {
                pictureBroken = true;
                continue;
            }
            headersDone = true;  // Zero: that was the first frame.
        }
        state->frames.push_back(std::move(stored));
    }
    const th_info& info = state->info;
    if (!headersDone || state->frames.empty() || info.pic_width == 0 || info.pic_height == 0 ||
        static_cast<std::uint64_t>(info.frame_width) * info.frame_height > kLargestFramePixels) {
        return nullptr;
    }
    state->Restart();
    if (!state->decoder) return nullptr;
    return std::unique_ptr<TheoraStream>(new TheoraStream(std::move(state)));
}

int TheoraStream::Width() const {
    return static_cast<int>(state_->info.pic_width);
}

int TheoraStream::Height() const {
    return static_cast<int>(state_->info.pic_height);
}

// Gives 0 when the header has no denominator, instead of dividing by it.
double TheoraStream::FramesPerSecond() const {
    const th_info& info = state_->info;
    return info.fps_denominator == 0 ? 0 : static_cast<double>(info.fps_numerator) / info.fps_denominator;
}

long TheoraStream::FrameCount() const {
    return static_cast<long>(state_->frames.size());
}

void TheoraStream::DecodeTo(long frame, std::vector<std::uint8_t>& rgba) {
    State& state = *state_;
    // Read returns no stream without frames, so the upper bound is at least 0.
    frame = std::clamp(frame, 0L, FrameCount() - 1);
    // `next - 1` is the frame decoded last. With `next` at 5, frame 4 returns at once, frame 7
    // decodes 5, 6 and 7, and frame 3 starts over. An empty buffer also starts over, as it has no
    // picture to keep.
    if (frame < state.next - 1 || rgba.empty()) state.Restart();
    if (frame < state.next) return;
    bool decoded = false;
    for (; state.next <= frame; ++state.next) {
        ogg_packet raw = ToRaw(state.frames[state.next], false);
        ogg_int64_t granule = 0;
        const int result = th_decode_packetin(state.decoder, &raw, &granule);
        // A duplicate frame repeats the picture before it, so it counts as decoded but does not
        // prove that there is a picture.
        decoded = decoded || result == 0 || result == TH_DUPFRAME;
        state.hasPicture = state.hasPicture || result == 0;
    }
    // Converted once after the loop, so frames that are skipped cost no colour conversion. When
    // all of them fail, a filled buffer keeps its old pixels.
    if (decoded || rgba.empty()) state.Convert(rgba);
}

}  // namespace dravelin
