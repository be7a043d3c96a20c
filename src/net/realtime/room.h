#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "net/realtime/value.h"

namespace dravelin::realtime {

// Where a client stands with the realtime service.
enum class ConnectionState {
    Disconnected,
    Connecting,      // The socket is being opened.
    Authenticating,  // Proving the shared key.
    ConnectedToMaster,
    JoiningLobby,
    JoinedLobby,
    Joining,  // A room is being created or joined.
    Joined,
    Leaving,
    Disconnecting,
};

// "ConnectedToMaster" and so on: the name that the status line shows.
std::string_view ConnectionStateName(ConnectionState state);

enum class DisconnectCause {
    None,
    DisconnectByClient,
    ConnectionFailed,  // The relay could not be reached.
    Timeout,           // A connection that was open went silent.
    Refused,           // The relay did not admit this client: a wrong key or another version.
    ServerFull,
};

std::string_view DisconnectCauseName(DisconnectCause cause);

// Why an operation on a room failed.
enum class ErrorCode {
    None,
    NoRoomFound,  // No open room with a free place, or none of that name.
    RoomFull,
    RoomClosed,
    NameTaken,
    InvalidOperation,  // Not allowed in the client's present state, or refused by the relay.
    TooManyRooms,
};

// The players of a room are told apart by their actor numbers, which the relay gives out from 1 in the order of
// joining; two players may carry the same nickname.
struct Player {
    int actorNumber = 0;
    std::string nickName;
    Properties properties;
    bool isLocal = false;
};

struct RoomOptions {
    int maxPlayers = 2;
    bool isVisible = true;
    bool isOpen = true;
    // The buffered calls and networked objects of a player who leaves go with them.
    bool cleanupCacheOnLeave = true;
    Properties customRoomProperties;
    // The keys of the room's properties that the lobby's room list shows.
    std::vector<std::string> customRoomPropertiesForLobby;
};

struct Room {
    std::string name;
    int maxPlayers = 0;
    bool isOpen = true;
    bool isVisible = true;
    int masterClientActor = 0;
    Properties properties;
    // In the order of their actor numbers.
    std::vector<Player> players;

    int PlayerCount() const { return static_cast<int>(players.size()); }
    const Player* FindPlayer(int actorNumber) const;
};

// One room as the lobby lists it. An update names the rooms that changed; one that closed, turned invisible or
// went away comes with `removedFromList` set.
struct RoomInfo {
    std::string name;
    int playerCount = 0;
    int maxPlayers = 0;
    bool isOpen = true;
    bool isVisible = true;
    bool removedFromList = false;
    // Only the keys that the room lists for the lobby.
    Properties properties;
};

// Who receives a remote call. The buffered ones are kept by the relay for players who join later, until the sender
// leaves the room.
enum class RpcTarget { All, Others, MasterClient, AllBuffered, OthersBuffered };

bool IsBuffered(RpcTarget target);

}  // namespace dravelin::realtime
