/*
 * Serves websocket clients from one io_context that runs only while Poll or Flush drives it, so
 * socket handlers and callers share a thread without locks. A socket passes from Accept through
 * Welcome, which reads the HTTP header, and Upgrade, which checks it and shakes hands, into a loop
 * of Read and Receive. Outgoing frames go through Send into the connection's outbox, which Write
 * empties one frame at a time. Close takes a connection out of the shared map and marks it gone,
 * which tells handlers still pending to leave it alone.
 */
#include <utility>
// Boost 1.74 needs <utility> before its own headers.
#include "net/socket_io/server.h"

#include <boost/asio.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket.hpp>
#include <chrono>
#include <deque>
#include <map>
#include <stdexcept>
#include <thread>

#include "engine/core/clock.h"
#include "engine/core/guard.h"
#include "engine/core/log.h"
#include "net/socket_io/packet.h"

namespace dravelin::socket_io {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
namespace websocket = beast::websocket;
using tcp = asio::ip::tcp;
using ErrorCode = boost::system::error_code;

constexpr std::uint32_t kMaxRequestHeaderBytes = 8 * 1024;
constexpr double kMilliseconds = 1000;
// A client that never stops sending must not keep a poll from ending, nor the answers that wait for its end: a poll
// runs at most this many of the sockets' handlers, and the next poll takes up the rest.
constexpr std::size_t kMaxHandlersAPoll = 1024;

// Owned by the map and also by the handlers of its pending operations, so the buffers those
// operations use outlive the removal from the map.
struct Connection {
    explicit Connection(tcp::socket socket) : ws(std::move(socket)) {}
    ConnectionId id = 0;
    websocket::stream<beast::tcp_stream> ws;
    beast::flat_buffer incoming;
    http::request_parser<http::empty_body> request;
    std::deque<std::string> outbox;
    // The sizes of all frames in the outbox, the one being written included.
    std::size_t queuedBytes = 0;
    // A websocket stream allows only one write at a time; the others wait in the outbox.
    bool writing = false;
    bool open = false;  // Greeted.
    bool gone = false;
    double started = 0;
    // When the last frame with any content arrived; before that, the time of the accept and then
    // of the handshake.
    double lastHeard = 0;
};

// Compares whole pairs, so "EIO=3" is found in "/socket.io/?EIO=3&transport=websocket" but not in
// "/socket.io/?EIO=30". Nothing is percent-decoded.
bool QueryHas(std::string_view target, std::string_view pair) {
    const std::size_t query = target.find('?');
    if (query == std::string_view::npos) return false;
    for (std::string_view rest = target.substr(query + 1); !rest.empty();) {
        const std::size_t amp = rest.find('&');
        if (rest.substr(0, amp) == pair) return true;
        if (amp == std::string_view::npos) break;
        rest.remove_prefix(amp + 1);
    }
    return false;
}

}  // namespace

struct Server::Impl {
    ServerOptions options;
    ServerHandlers handlers;
    // Declared before the acceptor and the connections so that it is destroyed after them: their
    // sockets depend on it.
    asio::io_context io;
    tcp::acceptor acceptor{io};
    std::map<ConnectionId, std::shared_ptr<Connection>> connections;
    ConnectionId nextId = 1;

    static double Now() { return Clock::MonotonicSeconds(); }

    Impl(ServerOptions chosen, ServerHandlers given) : options(std::move(chosen)), handlers(std::move(given)) {
        ErrorCode error;
        const auto address = asio::ip::make_address(options.address, error);
        if (error) throw std::runtime_error("the server's address is not an address: " + options.address);
        const tcp::endpoint endpoint(address, static_cast<unsigned short>(options.port));
        acceptor.open(endpoint.protocol(), error);
        // Must come before bind to have an effect on it. Each step runs only if the ones before
        // succeeded, so `error` still holds the first failure when it is reported.
        if (!error) acceptor.set_option(asio::socket_base::reuse_address(true), error);
        if (!error) acceptor.bind(endpoint, error);
        if (!error) acceptor.listen(asio::socket_base::max_listen_connections, error);
        if (error) {
            throw std::runtime_error("the server cannot listen on " + options.address + " port " +
                                     std::to_string(options.port) + ": " + error.message());
        }
        Accept();
    }

    // Each completed accept starts the next, so one is pending at a time. Closing the acceptor
    // aborts it, which ends the chain.
    void Accept() {
        acceptor.async_accept([this](const ErrorCode& error, tcp::socket socket) {
            if (error == asio::error::operation_aborted) return;
            if (!error) {
                // Connections still in their handshake count too, and a socket over the limit is
                // closed without an answer.
                if (connections.size() >= options.maxConnections) {
                    ErrorCode ignored;
                    socket.close(ignored);
                } else {
                    // Replies are small frames, often two together: neither should wait for an acknowledgement.
                    ErrorCode ignored;
                    socket.set_option(tcp::no_delay(true), ignored);
                    Welcome(std::move(socket));
                }
            }
            Accept();
        });
    }

    void Welcome(tcp::socket socket) {
        auto connection = std::make_shared<Connection>(std::move(socket));
        connection->id = nextId++;
        connection->started = Now();
        connection->lastHeard = connection->started;
        connection->request.header_limit(kMaxRequestHeaderBytes);
        connection->ws.read_message_max(options.maxMessageBytes);
        // Entered before the handshake, so that CheckTimes can drop a client that stalls in it.
        connections[connection->id] = connection;
        http::async_read(connection->ws.next_layer(), connection->incoming, connection->request,
                         [this, connection](const ErrorCode& error, std::size_t) {
                             // Closing a socket completes its pending operations with an error,
                             // and their handlers run in a later poll. By then the connection has
                             // been taken off the map and its end reported.
                             if (connection->gone) return;
                             if (error) return Close(*connection);
                             Upgrade(connection);
                         });
    }

    void Upgrade(const std::shared_ptr<Connection>& connection) {
        const auto& request = connection->request.get();
        const std::string_view target(request.target().data(), request.target().size());
        // The path is compared as a prefix, since the query follows it in the target; the two
        // pairs may stand in any order.
        const bool fits = websocket::is_upgrade(request) && target.starts_with(options.path) &&
                          QueryHas(target, "EIO=3") && QueryHas(target, "transport=websocket");
        if (!fits) {
            auto answer =
                std::make_shared<http::response<http::string_body>>(http::status::bad_request, request.version());
            answer->set(http::field::content_type, "text/plain");
            answer->body() = "Only websocket connections of transport revision 3 are served.";
            answer->prepare_payload();
            // The handler holds `answer` because the write only refers to it. The connection was
            // not greeted, so this Close does not call the closed handler.
            http::async_write(connection->ws.next_layer(), *answer,
                              [this, connection, answer](const ErrorCode&, std::size_t) { Close(*connection); });
            return;
        }
        connection->ws.async_accept(request, [this, connection](const ErrorCode& error) {
            if (connection->gone) return;
            if (error) return Close(*connection);
            // Read takes the whole buffer for one frame, so it must start empty.
            connection->incoming.consume(connection->incoming.size());
            // Has to precede the two sends below: Send ignores a connection that is not open.
            connection->open = true;
            connection->lastHeard = Now();
            Json greeting(Json::Object{});
            greeting.Set("sid", std::to_string(connection->id));
            greeting.Set("upgrades", Json(Json::Array{}));
            // Whole milliseconds, the unit ReadHeartbeat expects: 25 seconds are sent as 25000.
            greeting.Set("pingInterval", static_cast<std::int64_t>(options.pingIntervalSeconds * kMilliseconds));
            greeting.Set("pingTimeout", static_cast<std::int64_t>(options.pingTimeoutSeconds * kMilliseconds));
            Send(*connection, static_cast<char>(EnginePacket::Open) + greeting.Dump());
            Send(*connection, EncodePacket({.type = PacketType::Connect}));
            Read(connection);
            // Comes last, so whatever the handler emits is queued behind the greeting and the
            // connect packet "40".
            if (handlers.opened) Guarded("connection opened", [&] { handlers.opened(connection->id); });
        });
    }

    void Read(const std::shared_ptr<Connection>& connection) {
        connection->ws.async_read(connection->incoming, [this, connection](const ErrorCode& error, std::size_t) {
            if (connection->gone) return;
            if (error) return Close(*connection);
            // Copied out before the buffer is emptied, because Receive works on a view of the
            // frame.
            std::string frame = beast::buffers_to_string(connection->incoming.data());
            connection->incoming.consume(connection->incoming.size());
            if (!connection->ws.got_text() || !Receive(*connection, frame)) return Close(*connection);
            // The event handler may have dropped this connection even though Receive returned
            // true.
            if (!connection->gone) Read(connection);
        });
    }

    // False for a frame that ends the connection.
    bool Receive(Connection& connection, std::string_view frame) {
        if (frame.empty()) return false;
        connection.lastHeard = Now();
        switch (static_cast<EnginePacket>(frame[0])) {
            case EnginePacket::Ping:
                // The rest of the ping goes back unchanged: "2probe" is answered with "3probe".
                Send(connection, static_cast<char>(EnginePacket::Pong) + std::string(frame.substr(1)));
                return true;
            case EnginePacket::Pong:
            case EnginePacket::Noop:
                return true;
            case EnginePacket::Message:
                break;
            default:
                return false;
        }
        const std::optional<Packet> packet = DecodePacket(frame.substr(1));
        if (!packet || packet->space != "/") return false;
        switch (packet->type) {
            case PacketType::Connect:
                return true;
            case PacketType::Event: {
                const Json::Array& data = packet->data.AsArray();
                // The name in front is left out: ["move",1,2] calls the handler with "move" and
                // [1,2].
                const Json::Array arguments(data.begin() + 1, data.end());
                if (handlers.event) {
                    Guarded("client event",
                            [&] { handlers.event(connection.id, data[0].AsText(), arguments, packet->id); });
                }
                return true;
            }
            // Emit sends its events without an id, so no callback waits for an acknowledgement
            // here.
            case PacketType::Ack:
                return true;
            // A client's disconnect packet, "41", ends up here and closes the connection.
            default:
                return false;
        }
    }

    // May close the connection and erase it from the map, so a caller must not rely on either
    // afterwards.
    void Send(Connection& connection, std::string frame) {
        if (connection.gone || !connection.open) return;
        // A peer that asks and never reads would otherwise hold the server's memory with its replies.
        connection.queuedBytes += frame.size();
        // The new frame is already counted, so a single frame above the limit drops the client
        // even when nothing else waits.
        if (connection.queuedBytes > options.maxQueuedBytes) {
            Log::Warning("Socket server: a client that does not read its replies was dropped");
            return Close(connection);
        }
        connection.outbox.push_back(std::move(frame));
        // The lookup succeeds because Close sets `gone` and erases the entry together, and `gone`
        // was ruled out above.
        Write(connections.at(connection.id));
    }

    void Write(const std::shared_ptr<Connection>& connection) {
        if (connection->writing || connection->outbox.empty()) return;
        connection->writing = true;
        connection->ws.text(true);
        // The buffer only points at the front frame, which therefore stays in the outbox until the
        // write ends. Appending to a deque does not move its elements, so Send may add frames
        // meanwhile.
        connection->ws.async_write(asio::buffer(connection->outbox.front()),
                                   [this, connection](const ErrorCode& error, std::size_t) {
                                       connection->writing = false;
                                       connection->queuedBytes -= connection->outbox.front().size();
                                       connection->outbox.pop_front();
                                       if (connection->gone) return;
                                       if (error) return Close(*connection);
                                       Write(connection);
                                   });
    }

    // Shuts the socket down without a websocket close frame, and what is still queued is lost. A
    // second call does nothing.
    void Close(Connection& connection) {
        if (connection.gone) return;
        connection.gone = true;
        ErrorCode ignored;
        beast::get_lowest_layer(connection.ws).socket().shutdown(tcp::socket::shutdown_both, ignored);
        beast::get_lowest_layer(connection.ws).socket().close(ignored);
        // Copied because the handler below needs both after the connection may have been freed.
        const ConnectionId id = connection.id;
        const bool wasOpen = connection.open;
        connections.erase(id);  // May free the connection: nothing of it is touched after this.
        if (wasOpen && handlers.closed) Guarded("connection closed", [&] { handlers.closed(id); });
    }

    void CheckTimes() {
        const double now = Now();
        // With the default options a client is dropped after more than 25 + 5 = 30 seconds of
        // silence.
        const double silence = options.pingIntervalSeconds + options.pingTimeoutSeconds;
        // Collected first because Close erases from the map being walked. The shared pointers also
        // keep an entry valid if a closed handler drops it before its turn.
        std::vector<std::shared_ptr<Connection>> late;
        for (const auto& [id, connection] : connections) {
            const bool stalled = !connection->open && now - connection->started > options.upgradeTimeoutSeconds;
            if (stalled || now - connection->lastHeard > silence) late.push_back(connection);
        }
        for (const auto& connection : late) Close(*connection);
    }

    void Pump() {
        // An io_context that has run out of work stays stopped, and would run no handler until
        // restarted.
        io.restart();
        for (std::size_t handled = 0; handled < kMaxHandlersAPoll && io.poll_one() > 0; ++handled) {
        }
    }
};

Server::Server(ServerOptions options, ServerHandlers handlers)
    : impl_(std::make_unique<Impl>(std::move(options), std::move(handlers))) {}

Server::~Server() {
    ErrorCode ignored;
    impl_->acceptor.close(ignored);
    // Cleared before the connections are closed, so that the destructor calls none of the owner's
    // handlers. The loop starts from the beginning each time because Close erases the entry.
    impl_->handlers = {};
    while (!impl_->connections.empty()) impl_->Close(*impl_->connections.begin()->second);
}

int Server::Port() const {
    // Asked of the socket, so a configured port of 0 yields the one the system picked.
    return impl_->acceptor.local_endpoint().port();
}

// The wait ends after one handler or when the time is up, and is measured in real time, unlike the
// time-outs. CheckTimes follows the pump so that frames just handled count as signs of life.
void Server::Poll(double waitSeconds) {
    if (waitSeconds > 0) {
        impl_->io.restart();
        impl_->io.run_one_for(std::chrono::duration_cast<std::chrono::steady_clock::duration>(
            std::chrono::duration<double>(waitSeconds)));
    }
    impl_->Pump();
    impl_->CheckTimes();
}

// An id that is no longer connected is ignored. Ids count up and are not given out again, so a
// late call cannot reach a different client.
void Server::Emit(ConnectionId connection, std::string_view event, Json argument) {
    const auto found = impl_->connections.find(connection);
    if (found == impl_->connections.end()) return;
    impl_->Send(*found->second, EncodeEvent(event, {std::move(argument)}));
}

void Server::Ack(ConnectionId connection, std::int64_t ackId, Json reply) {
    const auto found = impl_->connections.find(connection);
    if (found == impl_->connections.end()) return;
    impl_->Send(*found->second, EncodeAck(ackId, {std::move(reply)}));
}

void Server::Drop(ConnectionId connection) {
    const auto found = impl_->connections.find(connection);
    if (found != impl_->connections.end()) impl_->Close(*found->second);
}

std::size_t Server::ConnectionCount() const {
    // Includes connections that have not been greeted yet.
    return impl_->connections.size();
}

// Pumps at least once, even for 0 seconds. Incoming frames are handled meanwhile, so handlers may
// run and queue more. A frame leaves the outbox only when its write has completed, so empty
// outboxes mean nothing is still being written.
bool Server::Flush(double seconds) {
    using namespace std::chrono;
    const auto end = steady_clock::now() + duration_cast<steady_clock::duration>(duration<double>(seconds));
    while (true) {
        impl_->Pump();
        bool pending = false;
        for (const auto& [id, connection] : impl_->connections) pending |= !connection->outbox.empty();
        if (!pending) return true;
        if (steady_clock::now() >= end) return false;
        std::this_thread::sleep_for(milliseconds(1));
    }
}

}  // namespace dravelin::socket_io
