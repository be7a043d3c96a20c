#pragma once

#include <optional>
#include <string>

#include "game/common/singleton_behaviour.h"
#include "game/online/player_status.h"

namespace dravelin {

// The player's presence as the scene describes it. Where a scene holds one, the connection renews the presence and
// uploads the record now and then.
class PlayerStateSystem : public SingletonBehaviour<PlayerStateSystem> {
public:
    dravelin::PlayerState _state = dravelin::PlayerState::MainMenu;
    std::optional<RoomInfoForFriends> _roomInfoForFriends;
    std::optional<std::string> _currLevel;

    // A new record with the record's current name.
    dravelin::PlayerStatus PlayerStatus() const;

    int GetRoomMaxLimit() const { return -1; }
    bool CheckRoomPasssword() const { return false; }
};

}  // namespace dravelin
