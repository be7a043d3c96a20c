#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>

namespace dravelin {

// One packet of a logical stream inside an Ogg file. The bytes stay valid until the next call to OggReader::Next.
struct OggPacket {
    std::span<const std::uint8_t> bytes;
    int serial = 0;
    bool beginsStream = false;
    bool endsStream = false;
    std::int64_t granule = -1;
    std::int64_t number = 0;
};

// Walks the packets of every stream of an Ogg file held in memory, in the order of the file.
class OggReader {
public:
    // The bytes must outlive the reader.
    explicit OggReader(std::string_view bytes);
    ~OggReader();

    OggReader(const OggReader&) = delete;
    OggReader& operator=(const OggReader&) = delete;

    // False at the end of the file. A damaged or cut-off page ends the file there.
    bool Next(OggPacket& packet);

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace dravelin
