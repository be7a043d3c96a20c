#include "engine/video/theora_stream.h"

#include <gmock/gmock.h>
#include <ogg/ogg.h>

#include "clip_encoder.h"
#include "engine/audio/vorbis_decoder.h"
#include "engine/core/files.h"
#include "support/harness.h"

namespace dravelin {
namespace {

// A clip whose setup header was damaged in a way that its checks let through: its first frame does not decode, so the
// decoder holds no picture yet. Until one decodes the picture is black, and it keeps the clip's size throughout.
TEST(TheoraStream, AClipWhoseFirstFrameDoesNotDecodeStartsBlackAtItsSize) {
    const std::optional<std::string> bytes = ReadFile(test::SourcePath("tests/engine/video/undecodable_frames.ogv"));
    ASSERT_TRUE(bytes);
    VorbisDecoder sound;
    const std::unique_ptr<TheoraStream> clip = TheoraStream::Read(*bytes, sound);
    ASSERT_NE(clip, nullptr);
    std::vector<std::uint8_t> black(static_cast<std::size_t>(clip->Width()) * clip->Height() * 4, 0);
    for (std::size_t alpha = 3; alpha < black.size(); alpha += 4) black[alpha] = 255;

    std::vector<std::uint8_t> rgba;
    clip->DecodeTo(0, rgba);
    EXPECT_EQ(rgba, black);
    for (const long frame : {clip->FrameCount() - 1, 0L}) {
        clip->DecodeTo(frame, rgba);
        EXPECT_EQ(rgba.size(), black.size()) << "frame " << frame;
    }
}

// The size of the frame in the first header: macroblocks across and down, sixteen pixels each.
constexpr std::size_t kFrameMacroblocksAt = 10;
constexpr std::size_t kPageHeaderBytes = 27;

// A header may claim any frame size up to a million pixels square: the reader refuses one larger than any screen
// rather than asking for the memory to decode it.
TEST(TheoraStream, AClipClaimingAFrameLargerThanAnyScreenIsRefused) {
    ClipEncoder encoder({.width = 16, .height = 16, .channels = 0});
    encoder.AddFrame(std::vector<std::uint8_t>(16 * 16 * 4, 128));
    std::string bytes = encoder.Finish();
    // The first page holds the first header alone.
    const std::size_t header = kPageHeaderBytes + 1;
    ASSERT_EQ(bytes.compare(header + 1, 6, "theora"), 0);
    for (std::size_t i = 0; i < 4; ++i) bytes[header + kFrameMacroblocksAt + i] = '\xff';
    ogg_page page{};
    page.header = reinterpret_cast<unsigned char*>(bytes.data());
    page.header_len = static_cast<long>(header);
    page.body = reinterpret_cast<unsigned char*>(bytes.data() + header);
    page.body_len = static_cast<std::uint8_t>(bytes[kPageHeaderBytes]);
    ogg_page_checksum_set(&page);

    VorbisDecoder sound;
    EXPECT_EQ(TheoraStream::Read(bytes, sound), nullptr);
}

}  // namespace
}  // namespace dravelin
