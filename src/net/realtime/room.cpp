/*
 * Gives connection states and disconnect causes fixed names, looks up a room's player by actor
 * number, and tells which call targets are the buffered ones.
 */
#include "net/realtime/room.h"

namespace dravelin::realtime {

// The names are string literals, so a returned view stays valid for the whole run.
std::string_view ConnectionStateName(ConnectionState state) {
    switch (state) {
        case ConnectionState::Disconnected:
            return "Disconnected";
        case ConnectionState::Connecting:
            return "Connecting";
        case ConnectionState::Authenticating:
            return "Authenticating";
        case ConnectionState::ConnectedToMaster:
            return "ConnectedToMaster";
        case ConnectionState::JoiningLobby:
            return "JoiningLobby";
        case ConnectionState::JoinedLobby:
            return "JoinedLobby";
        case ConnectionState::Joining:
            return "Joining";
        case ConnectionState::Joined:
            return "Joined";
        case ConnectionState::Leaving:
            return "Leaving";
        case ConnectionState::Disconnecting:
            return "Disconnecting";
    }
    // Reached only by a value outside the enumerators, such as one made by a cast; without a
    // default case, compilers can warn of a state that has no name.
    return "Disconnected";
}

std::string_view DisconnectCauseName(DisconnectCause cause) {
    switch (cause) {
        case DisconnectCause::None:
            return "None";
        case DisconnectCause::DisconnectByClient:
            return "DisconnectByClient";
        case DisconnectCause::ConnectionFailed:
            return "ConnectionFailed";
        case DisconnectCause::Timeout:
            return "Timeout";
        case DisconnectCause::Refused:
            return "Refused";
        case DisconnectCause::ServerFull:
            return "ServerFull";
    }
    return "None";
}

// A linear search that gives null for an unknown number. The pointer leads into `players`, so it
// must not be kept across a change to that vector.
const Player* Room::FindPlayer(int actorNumber) const {
    for (const Player& player : players)
        if (player.actorNumber == actorNumber) return &player;
    return nullptr;
}

bool IsBuffered(RpcTarget target) {
    return target == RpcTarget::AllBuffered || target == RpcTarget::OthersBuffered;
}

}  // namespace dravelin::realtime
