#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace dravelin {

struct RelayLimits {
    int maxClients = 1024;
    int maxRooms = 600;
    int maxPlayersPerRoom = 4;
    // Calls kept for players who join later, in one room.
    int maxBufferedCalls = 256;
    // Objects that one player may have in a room at once.
    int maxObjectsPerPlayer = 200;
    // Messages a second that one client may send on average, and at once after a quiet spell. Over it, messages are
    // dropped; a client that keeps far over it is sent away.
    double messagesPerSecond = 400;
    double messageBurst = 800;
    // A client that has not proved the key this long after connecting is sent away.
    double handshakeSeconds = 5;
    // A connection that stays silent this long counts as lost: its player leaves the room.
    double timeoutSeconds = 4;
};

struct RelayOptions {
    std::string address = "127.0.0.1";
    int port = 0;  // 0: one that the system picks.
    // The secret that every client must prove; never logged, never sent.
    std::string sharedKey;
    // The template folders that may be instantiated ("Cars/" admits "Cars/Skala") and the scenes that a room may load.
    std::vector<std::string> prefabFolders;
    std::vector<std::string> scenes;
    RelayLimits limits;
};

// The race relay: admits the clients that prove the shared key, keeps the lobby and the rooms, and passes calls,
// objects and states between the players of a room, holding every client to the rules of the room. It runs only
// inside Poll, on the caller's thread.
class Relay {
public:
    // Throws std::runtime_error when it cannot listen, or the key is empty.
    explicit Relay(RelayOptions options);
    ~Relay();
    Relay(const Relay&) = delete;
    Relay& operator=(const Relay&) = delete;

    int Port() const;
    void Poll();

    int ClientCount() const;
    int RoomCount() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace dravelin
