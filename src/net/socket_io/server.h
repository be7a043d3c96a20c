#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/json.h"

namespace dravelin::socket_io {

using ConnectionId = std::uint64_t;

struct ServerOptions {
    std::string address = "127.0.0.1";
    int port = 0;  // 0: one that the system picks.
    std::string path = "/socket.io/";
    // A larger message drops its connection.
    std::size_t maxMessageBytes = 1 << 20;
    // What may wait to be sent to one client; a client that lets more pile up, not reading, is dropped.
    std::size_t maxQueuedBytes = 8 << 20;
    // Clients ping this often; one that stays silent for both together is dropped.
    double pingIntervalSeconds = 25;
    double pingTimeoutSeconds = 5;
    // From the first byte to the greeting.
    double upgradeTimeoutSeconds = 10;
    std::size_t maxConnections = 512;
};

struct ServerHandlers {
    std::function<void(ConnectionId)> opened;
    // Also for connections that the server dropped itself.
    std::function<void(ConnectionId)> closed;
    // `ackId` is set when the client waits for an acknowledgement.
    std::function<void(ConnectionId, const std::string& event, const Json::Array& arguments,
                       std::optional<std::int64_t> ackId)>
        event;
};

// The server side of the same protocol. Like the client it works only inside Poll, on the caller's thread, and reads
// the engine's monotonic clock for its time-outs. A connection that sends what is not a packet, a frame beyond the
// limit, or nothing for too long is dropped; the others carry on.
class Server {
public:
    // Listens at once. Throws std::runtime_error when the address cannot be had.
    Server(ServerOptions options, ServerHandlers handlers);
    ~Server();
    Server(const Server&) = delete;
    Server& operator=(const Server&) = delete;

    int Port() const;
    // Waits at most that long for something to happen first.
    void Poll(double waitSeconds = 0);

    void Emit(ConnectionId connection, std::string_view event, Json argument);
    void Ack(ConnectionId connection, std::int64_t ackId, Json reply);
    void Drop(ConnectionId connection);
    std::size_t ConnectionCount() const;

    // Sends what is queued, for at most that much real time.
    bool Flush(double seconds);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace dravelin::socket_io
