#pragma once

#include <optional>
#include <string>

#include "engine/core/json_record.h"

namespace dravelin {

// Where a player is, as the presence says it.
enum class PlayerState {
    MainMenu = 0,
    OnlineGameplay = 1,
    OnlineTrafficDriving = 2,
    Quiz = 3,
    ParkingRace = 4,
    OnlineGameplayLobby = 5,
    CareerMode = 6,
    RankedRacing = 7,
    OnlineBattleRoyale = 8,
};

// The room that friends may join.
struct RoomInfoForFriends {
    static constexpr int kDefaultMaxPeople = 6;

    std::string roomName;
    std::string region;
    int numberOfPeople = 0;
    int numberOfMaxPeople = kDefaultMaxPeople;
    std::string gameVersion;

    RoomInfoForFriends() = default;
    // A maximum of 0 stands for the usual room size.
    RoomInfoForFriends(std::string room, int people, int maxPeople, std::string roomRegion, std::string version);

    void Members(JsonMembers& member);
};

// The presence record sent with each renewal of the player's presence.
struct PlayerStatus {
    std::optional<dravelin::PlayerState> PlayerState;  // Null: not known.
    std::optional<RoomInfoForFriends> roomInfo;
    std::optional<std::string> levelName;
    std::optional<std::string> username;

    void Members(JsonMembers& member);
};

}  // namespace dravelin
