// A packet as either end of the game server's wire reads it. What decodes must encode to text that decodes the same.
#include "fuzz_target.h"
#include "net/socket_io/packet.h"

using namespace dravelin;
using namespace dravelin::socket_io;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::optional<Packet> packet = DecodePacket(fuzz::Text(data, size));
    // A bare number after the type, or after an id, reads as (more of) an id: the wire cannot say such a packet, and
    // ours never send one.
    if (!packet || packet->data.IsNumber()) return 0;
    const std::string encoded = EncodePacket(*packet);
    const std::optional<Packet> again = DecodePacket(std::string_view(encoded).substr(1));
    if (!again) fuzz::Fail("an encoded packet does not decode");
    if (again->type != packet->type || again->space != packet->space || again->id != packet->id ||
        !(again->data == packet->data)) {
        fuzz::Fail("a packet changed on its way through encoding");
    }
    return 0;
}
