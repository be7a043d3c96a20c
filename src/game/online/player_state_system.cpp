/*
 * Builds the presence record from the state held here and the name in the player record, and shows
 * the notices about rooms that cannot be joined; popups, text and input that the scene leaves
 * unset are skipped.
 */
#include "game/online/player_state_system.h"

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/scene/scene_object.h"
#include "game/record/database.h"

namespace dravelin {
namespace {

void Show(const Ref<SceneObject>& popup) {
    if (popup) popup->SetActive(true);
}

}  // namespace

dravelin::PlayerStatus PlayerStateSystem::PlayerStatus() const {
    dravelin::PlayerStatus status;
    status.PlayerState = _state;
    status.roomInfo = _roomInfoForFriends;
    status.levelName = _currLevel;
    status.username = Database::Instance().Username();
    return status;
}

void PlayerStateSystem::MaxPlayerLimit() {
    Show(MaxPlayerLimitPopup);
}

void PlayerStateSystem::DifferentGameVersion(const std::string& playerName) {
    Show(differentGameVersionPopup);
    if (!differentGameVersionText) return;
    // Taken at the first notice only: "*PLAYERNAME* left" gives "P1 left", and by the second
    // notice the shown text no longer holds the placeholder.
    if (!versionTextTemplate_) versionTextTemplate_ = differentGameVersionText->text;
    differentGameVersionText->text = ReplaceAll(*versionTextTemplate_, kPlayerNamePlaceholder, playerName);
}

void PlayerStateSystem::EnterRoomWithPassWord(const dravelin::PlayerStatus& /*status*/) {
    Log::Error(" sifreli giris yapmalisin");
    if (passwordInput) passwordInput->SetValue("");
    if (joinWithPassword) joinWithPassword->onClick.AddListener(this, [] {});
    Show(RoomWithPasswordPopup);
}

}  // namespace dravelin
