// The intro clip as the game reads it from its folder at each start: any bytes. The reader takes a clip that holds a
// picture stream with a frame, and its first sound stream on the way, or refuses it; whatever it took decodes to
// pictures of the size it reports, forwards, back to the start, and past the end.
//
// Each page of the input gets its checksum made right before it is read, so that a mutation inside a page reaches the
// decoders behind the page's check rather than stopping there.
#include <ogg/ogg.h>

#include <cstring>
#include <string>
#include <vector>

#include "engine/audio/vorbis_decoder.h"
#include "engine/core/log.h"
#include "engine/video/theora_stream.h"
#include "fuzz_target.h"

namespace {

constexpr std::size_t kPageHeaderBytes = 27;
constexpr std::size_t kSegmentCountAt = 26;

void SignPages(std::string& bytes) {
    for (std::size_t at = bytes.find("OggS"); at != std::string::npos; at = bytes.find("OggS", at + 1)) {
        if (at + kPageHeaderBytes > bytes.size()) return;
        const std::size_t segments = static_cast<std::uint8_t>(bytes[at + kSegmentCountAt]);
        const std::size_t headerBytes = kPageHeaderBytes + segments;
        if (at + headerBytes > bytes.size()) return;
        std::size_t bodyBytes = 0;
        for (std::size_t i = 0; i < segments; ++i)
            bodyBytes += static_cast<std::uint8_t>(bytes[at + kPageHeaderBytes + i]);
        if (at + headerBytes + bodyBytes > bytes.size()) return;
        ogg_page page{};
        page.header = reinterpret_cast<unsigned char*>(bytes.data() + at);
        page.header_len = static_cast<long>(headerBytes);
        page.body = reinterpret_cast<unsigned char*>(bytes.data() + at + headerBytes);
        page.body_len = static_cast<long>(bodyBytes);
        ogg_page_checksum_set(&page);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace dravelin;
    Log::SetConsoleLevel(Log::Level::Error);

    std::string bytes(fuzz::Text(data, size));
    SignPages(bytes);
    VorbisDecoder sound;
    const std::unique_ptr<TheoraStream> clip = TheoraStream::Read(bytes, sound);
    if (sound.HasHeaders() && sound.Channels() > 0 && sound.Samples().size() % sound.Channels() != 0) {
        fuzz::Fail("the sound holds a part of a sample frame");
    }
    if (!clip) return 0;
    if (clip->Width() <= 0 || clip->Height() <= 0 || clip->FrameCount() < 1) fuzz::Fail("a clip taken without a frame");
    const std::size_t pictureBytes = static_cast<std::size_t>(clip->Width()) * clip->Height() * 4;
    std::vector<std::uint8_t> rgba;
    for (const long frame : {0L, clip->FrameCount() - 1, 0L, clip->FrameCount() + 5}) {
        clip->DecodeTo(frame, rgba);
        if (rgba.size() != pictureBytes) fuzz::Fail("a picture of another size than the clip's");
    }
    return 0;
}
