#include "engine/video/theora_stream.h"

#include <gmock/gmock.h>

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

}  // namespace
}  // namespace dravelin
