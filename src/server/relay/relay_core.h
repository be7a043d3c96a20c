#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <string>

#include "net/realtime/message.h"
#include "server/relay/relay.h"

namespace dravelin {

// The relay's rules, apart from its sockets: what each connection may do, the lobby and the rooms. Bytes go in by
// connection; messages come out through the outbox. Every input is checked here, so a fuzzer may drive it directly.
class RelayCore {
public:
    using ConnectionId = std::uint32_t;

    class Outbox {
    public:
        virtual ~Outbox() = default;
        virtual void Send(ConnectionId to, const realtime::Message& message, bool reliable) = 0;
        // Sends what is queued for it, then ends the connection. The core has already forgotten it.
        virtual void Close(ConnectionId connection) = 0;
    };

    RelayCore(RelayOptions options, Outbox& outbox);
    ~RelayCore();
    RelayCore(const RelayCore&) = delete;
    RelayCore& operator=(const RelayCore&) = delete;

    // Times are the engine's monotonic seconds.
    void Opened(ConnectionId connection, double now);
    void Received(ConnectionId connection, std::span<const std::uint8_t> bytes, double now);
    // The connection ended or went silent: its player leaves the room.
    void Closed(ConnectionId connection);
    // Ends the handshakes that took too long.
    void Tick(double now);

    int ClientCount() const;
    int RoomCount() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace dravelin
