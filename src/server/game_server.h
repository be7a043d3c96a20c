#pragma once

#include <memory>
#include <optional>
#include <string>

#include "server/relay/relay.h"

namespace dravelin {

struct GameServerOptions {
    std::string address = "127.0.0.1";
    int port = 0;          // 0: one that the system picks.
    std::string tokenKey;  // A secret shared with the players; never logged.
    std::string databasePath;
    double tokenLifetimeSeconds = 3600;
    // A verified connection is offered a fresh token this long before its own runs out.
    double renewBeforeSeconds = 300;
    // A connection that is not verified for this long is dropped.
    double verifyTimeoutSeconds = 30;
    double healthPingSeconds = 30;
    std::size_t maxMessageBytes = 1 << 20;
    // The race relay, run beside the server when it is set.
    std::optional<RelayOptions> relay;
};

// The game server: the signed-token handshake, the players' records, names, presence, the time and the weekly boards
// with their prizes. It runs only inside Poll, on the caller's thread, and reads the engine's clock, so the game can
// run it between frames, in virtual time too.
class GameServer {
public:
    // Throws std::runtime_error when it cannot listen or open its data.
    explicit GameServer(GameServerOptions options);
    ~GameServer();
    GameServer(const GameServer&) = delete;
    GameServer& operator=(const GameServer&) = delete;

    int Port() const;
    // 0 without a relay.
    int RelayPort() const;
    void Poll();
    // Sends the replies still queued, for at most that much real time.
    bool Flush(double seconds);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
    std::unique_ptr<Relay> relay_;
};

}  // namespace dravelin
