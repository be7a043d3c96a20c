// The game server's end of the wire, as a stranger's client could feed it: frames of any content, over a real
// websocket on loopback. Frames in an input are parted by 0xFF bytes, which text cannot hold. The server may drop the
// connection, but must go on serving: after each input a ping on a connection must still be answered.
#include <optional>
#include <string>

#include "engine/core/log.h"
#include "fuzz_target.h"
#include "net/socket_io/server.h"
#include "wire_client.h"

namespace {

using namespace dravelin;

constexpr char kFrameEnd = '\xff';

struct Wire {
    Wire() : client([this] { server->Poll(); }) {
        Log::SetConsoleLevel(Log::Level::Error);
        socket_io::ServerHandlers handlers;
        // Answers as the game server does, so that replies go out while the frames come in.
        handlers.opened = [this](socket_io::ConnectionId id) { server->Emit(id, "TEST", Json("token")); };
        handlers.event = [this](socket_io::ConnectionId id, const std::string& event, const Json::Array& arguments,
                                std::optional<std::int64_t> ackId) {
            if (ackId) server->Ack(id, *ackId, arguments.empty() ? Json() : arguments.front());
            if (event == "DROP") server->Drop(id);
        };
        server.emplace(socket_io::ServerOptions{}, std::move(handlers));
    }

    bool Answers() { return client.Pinged(); }

    std::optional<socket_io::Server> server;
    fuzz::WireClient client;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Wire wire;
    if (wire.client.Closed()) wire.client.Connect(wire.server->Port());
    std::string_view rest = fuzz::Text(data, size);
    while (!wire.client.Closed()) {
        const std::size_t end = rest.find(kFrameEnd);
        if (!wire.client.Send(rest.substr(0, end))) break;
        if (end == std::string_view::npos) break;
        rest.remove_prefix(end + 1);
    }
    if (wire.client.Closed()) wire.client.Connect(wire.server->Port());
    // A connection that the input left open may have been dropped only now, by the frame before the ping.
    if (!wire.Answers()) {
        wire.client.Connect(wire.server->Port());
        if (!wire.Answers()) fuzz::Fail("the server stopped answering");
    }
    return 0;
}
