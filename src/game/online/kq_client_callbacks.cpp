/*
 * Looks an id number up in the maps of online players; an id that is absent, or a clan map without
 * a value, reads as offline.
 */
#include "game/online/kq_client_callbacks.h"

#include "engine/core/log.h"

namespace dravelin {

bool KQClientCallbacks::IsFriendReallyOnline(const std::string& idNumber) {
    return !onlineFriendsFromSocket.empty() && onlineFriendsFromSocket.contains(idNumber);
}

bool KQClientCallbacks::IsPlayerofClanOnline(const std::string& idNumber) {
    if (!onlinePlayersofClanFromSocket) {
        Log::Info("onlinePlayersOfClanFromSocket List null");
        return false;
    }
    return !onlinePlayersofClanFromSocket->empty() && onlinePlayersofClanFromSocket->contains(idNumber);
}

}  // namespace dravelin
