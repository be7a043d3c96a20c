#pragma once

#include <optional>
#include <string>

#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "game/common/singleton_behaviour.h"
#include "game/online/player_status.h"

namespace dravelin {

// The player's presence as the scene describes it. Where a scene holds one, the connection renews the presence and
// uploads the record now and then. Its notices tell of a room that cannot be joined.
class PlayerStateSystem : public SingletonBehaviour<PlayerStateSystem> {
public:
    static constexpr std::string_view kPlayerNamePlaceholder = "*PLAYERNAME*";

    dravelin::PlayerState _state = dravelin::PlayerState::MainMenu;
    std::optional<RoomInfoForFriends> _roomInfoForFriends;
    std::optional<std::string> _currLevel;

    Ref<SceneObject> differentGameVersionPopup;
    Ref<SceneObject> MaxPlayerLimitPopup;
    Ref<SceneObject> RoomWithPasswordPopup;
    // Its text holds the placeholder where the other player's name goes.
    Ref<Text> differentGameVersionText;
    Ref<Button> joinWithPassword;
    Ref<InputField> passwordInput;

    // A new record with the record's current name.
    dravelin::PlayerStatus PlayerStatus() const;

    void MaxPlayerLimit();
    void DifferentGameVersion(const std::string& playerName);
    void EnterRoomWithPassWord(const dravelin::PlayerStatus& status);
    void DifferentRegion() {}
    void JoinRoomWithPassword() {}
    void UpdateInfos() {}
    void JoinFriendsRoom() {}

    int GetRoomMaxLimit() const { return -1; }
    bool CheckRoomPasssword() const { return false; }

private:
    // The notice's text as the scene wrote it, so that each notice names its own player.
    std::optional<std::string> versionTextTemplate_;
};

}  // namespace dravelin
