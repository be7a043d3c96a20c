// The game server's end of the wire, as a stranger's client could feed it: frames of any content, over a real
// websocket on loopback. Frames in an input are parted by 0xFF bytes, which text cannot hold. The server may drop the
// connection, but must go on serving: after each input a ping on a connection must still be answered.
#include <utility>
// Boost 1.74 needs <utility> before its own headers.
#include <boost/asio.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/websocket.hpp>
#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/log.h"
#include "fuzz_target.h"
#include "net/socket_io/server.h"

namespace {

using namespace dravelin;
namespace asio = boost::asio;
namespace beast = boost::beast;
using tcp = asio::ip::tcp;

constexpr char kFrameEnd = '\xff';
constexpr auto kPatience = std::chrono::seconds(5);

struct Wire {
    Wire() {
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

    // Polls both ends until the condition holds; false when it did not in time.
    template <class Condition>
    bool Until(Condition condition) {
        const auto end = std::chrono::steady_clock::now() + kPatience;
        while (!condition()) {
            if (std::chrono::steady_clock::now() > end) return false;
            server->Poll();
            io.poll();
            io.restart();
        }
        return true;
    }

    void Connect() {
        ws.emplace(io);
        closed = false;
        // libFuzzer's timer interrupts a blocking call now and then; that is no fault of the server's.
        beast::error_code error;
        do {
            ws->next_layer().close(error);
            ws->next_layer().connect({asio::ip::make_address("127.0.0.1"), static_cast<unsigned short>(server->Port())},
                                     error);
        } while (error == asio::error::interrupted);
        if (error) fuzz::Fail("the server did not take a connection");
        // Small frames one after another: without this each waits for the last one's acknowledgement.
        ws->next_layer().set_option(tcp::no_delay(true));
        bool upgraded = false;
        ws->async_handshake("127.0.0.1", "/socket.io/?EIO=3&transport=websocket",
                            [&](beast::error_code error) { upgraded = true, closed = bool(error); });
        if (!Until([&] { return upgraded; })) fuzz::Fail("the server did not take a websocket");
        if (closed) fuzz::Fail("the server refused a websocket");
        Read();
    }

    void Read() {
        ws->async_read(buffer, [this](beast::error_code error, std::size_t) {
            if (error) {
                closed = true;
                return;
            }
            if (beast::buffers_to_string(buffer.data()) == "3probe") ++pongs;
            buffer.consume(buffer.size());
            Read();
        });
    }

    bool Send(std::string_view frame) {
        bool sent = false;
        bool failed = false;
        ws->text(true);
        ws->async_write(asio::buffer(frame), [&](beast::error_code error, std::size_t) {
            sent = true;
            failed = bool(error);
        });
        Until([&] { return sent || closed; });
        return sent && !failed;
    }

    std::optional<socket_io::Server> server;
    asio::io_context io;
    std::optional<beast::websocket::stream<tcp::socket>> ws;
    beast::flat_buffer buffer;
    int pongs = 0;
    bool closed = true;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Wire wire;
    if (wire.closed) wire.Connect();
    std::string_view rest = fuzz::Text(data, size);
    while (!wire.closed) {
        const std::size_t end = rest.find(kFrameEnd);
        if (!wire.Send(rest.substr(0, end))) break;
        if (end == std::string_view::npos) break;
        rest.remove_prefix(end + 1);
    }
    // Frames are read in order: the answer to this ping comes after every frame above was handled.
    if (wire.closed) wire.Connect();
    const int pongs = wire.pongs;
    if (!wire.Send("2probe") || !wire.Until([&] { return wire.pongs > pongs || wire.closed; }) || wire.closed) {
        // A connection that the input left open may have been dropped only now, by the frame before the ping.
        wire.Connect();
        const int before = wire.pongs;
        if (!wire.Send("2probe") || !wire.Until([&] { return wire.pongs > before; })) {
            fuzz::Fail("the server stopped answering");
        }
    }
    return 0;
}
