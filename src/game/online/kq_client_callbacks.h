#pragma once

#include <map>
#include <optional>
#include <string>

#include "game/online/player_status.h"

namespace dravelin {

// Who of the player's friends and clan is online, by id number, as the server last pushed it.
struct KQClientCallbacks {
    static inline std::map<std::string, PlayerStatus> onlineFriendsFromSocket;
    // Nothing fills it yet.
    static inline std::optional<std::map<std::string, PlayerStatus>> onlinePlayersofClanFromSocket =
        std::map<std::string, PlayerStatus>();

    static bool IsFriendReallyOnline(const std::string& idNumber);
    static bool IsPlayerofClanOnline(const std::string& idNumber);
};

}  // namespace dravelin
