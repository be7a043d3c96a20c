#include "game/online/player_state_system.h"

#include "game/record/database.h"

namespace dravelin {

dravelin::PlayerStatus PlayerStateSystem::PlayerStatus() const {
    dravelin::PlayerStatus status;
    status.PlayerState = _state;
    status.roomInfo = _roomInfoForFriends;
    status.levelName = _currLevel;
    status.username = Database::Instance().Username();
    return status;
}

}  // namespace dravelin
