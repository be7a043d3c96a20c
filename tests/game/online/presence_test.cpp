/*
 * Checks the presence component alone, without a server or frames: the status it reports and the
 * popups it opens. Each test sets the component's public fields by hand, calls one of its methods
 * and reads the result at once.
 */
#include <gtest/gtest.h>

#include "engine/scene/scene_object.h"
#include "game/online/player_state_system.h"
#include "game/record/database.h"
#include "support/harness.h"

namespace dravelin::test {
namespace {

struct Presence : ::testing::Test {
    SceneObject& root = SceneObject::Create("Presence");
    PlayerStateSystem& presence = root.Add<PlayerStateSystem>();

    // Starts the popup inactive, so that finding it active later proves that the notice opened it.
    Ref<SceneObject> Popup(const char* name) {
        SceneObject& popup = root.AddChild(name);
        popup.SetActive(false);
        return popup;
    }
};

TEST_F(Presence, TheRecordCarriesTheNameOfTheMomentAndTheScenesState) {
    Database::Instance().SetUsername("Kite");
    presence._state = PlayerState::OnlineGameplay;
    presence._currLevel = "HighwaySunny";
    const PlayerStatus status = presence.PlayerStatus();
    EXPECT_EQ(status.username, "Kite");
    EXPECT_EQ(status.PlayerState, PlayerState::OnlineGameplay);
    EXPECT_EQ(status.levelName, "HighwaySunny");
    // The name is read from the record at each call, so a status taken earlier keeps "Kite" while
    // a new one says "Rin".
    Database::Instance().SetUsername("Rin");
    EXPECT_EQ(presence.PlayerStatus().username, "Rin");
}

TEST_F(Presence, EachNoticeOpensItsPopupAndAVersionNoticeNamesItsOwnPlayer) {
    presence.MaxPlayerLimitPopup = Popup("Full");
    presence.MaxPlayerLimit();
    EXPECT_TRUE(presence.MaxPlayerLimitPopup->IsActiveSelf());

    presence.differentGameVersionPopup = Popup("Version");
    presence.differentGameVersionText = root.AddChild("Version Text").Add<Text>();
    presence.differentGameVersionText->text = "*PLAYERNAME* plays another version";
    presence.DifferentGameVersion("Ayla");
    EXPECT_TRUE(presence.differentGameVersionPopup->IsActiveSelf());
    EXPECT_EQ(presence.differentGameVersionText->text, "Ayla plays another version");
    // The first notice has already overwritten the placeholder in the text. The second must still
    // start from the original wording, or it would go on naming Ayla.
    presence.DifferentGameVersion("Rin");
    EXPECT_EQ(presence.differentGameVersionText->text, "Rin plays another version");

    presence.RoomWithPasswordPopup = Popup("Password");
    presence.passwordInput = root.AddChild("Password Field").Add<InputField>();
    // Leftover input from an earlier room, which opening the popup has to clear.
    presence.passwordInput->SetValue("old");
    presence.EnterRoomWithPassWord(PlayerStatus());
    EXPECT_TRUE(presence.RoomWithPasswordPopup->IsActiveSelf());
    EXPECT_EQ(presence.passwordInput->Value(), "");
}

}  // namespace
}  // namespace dravelin::test
