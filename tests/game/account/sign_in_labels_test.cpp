/*
 * Checks two components that copy the stored name into labels, each at its own pace. ServisUI
 * reacts to the events that announce the record and tries again later if its label is missing.
 * NicnameChanger works on a repeating wait, asks for a token while there is no connection, and
 * stops once Database::ServerDataParsed is set.
 */
#include <gtest/gtest.h>

#include "engine/prefs/preference_store.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/account/network_connection_status.h"
#include "game/account/nicname_changer.h"
#include "game/account/online_requests.h"
#include "game/account/servis_kontrol.h"
#include "game/account/servis_ui.h"
#include "game/record/database.h"
#include "support/harness.h"

namespace dravelin {
namespace {

TEST(ServisUI, FollowsTheArrivalOfTheRecordAndRetriesWithoutALabel) {
    SceneObject::Create("Services").Add<ServisKontrol>();
    SceneObject& panel = SceneObject::Create("Panel");
    ServisUI& ui = panel.Add<ServisUI>();
    SceneObject& popup = SceneObject::Create("Popup");
    ui.loginPopUps = {Ref<SceneObject>(&popup)};
    Button& online = SceneObject::Create("Online").Add<Button>();
    // Starts disabled, so its turning on shows that the update got past the missing label.
    online.interactable = false;
    ui.onlineButton = Ref<Button>(&online);
    test::RunFrames(1);
    Database::Instance().SetUsername("Racer");

    // Without a label the event still closes the popup and marks the player as authenticated; the
    // name and the button wait for the retry.
    OnlineRequests::userDataReceived.Raise();
    EXPECT_FALSE(popup.IsActive());
    EXPECT_TRUE(NetworkConnectionStatus::IsAuthencticated);
    EXPECT_FALSE(online.interactable) << "no label yet";

    ui.NickName = Ref<Text>(&SceneObject::Create("Name").Add<Text>());
    // Just over three seconds, enough for the retry, which now finds the label.
    test::RunSeconds(3.1);
    EXPECT_EQ(ui.NickName->text, "Racer");
    EXPECT_TRUE(online.interactable);
    EXPECT_EQ(PlainPrefs().GetString("Username", ""), "Racer");

    OnlineRequests::userDataReceiveFailed.Raise();
    EXPECT_EQ(ui.NickName->text, "");
    EXPECT_FALSE(NetworkConnectionStatus::IsAuthencticated);

    panel.Destroy();
    test::RunFrames(1);
    // The failure above left the flag false, so a panel that was still subscribed would show
    // itself by turning it true.
    OnlineRequests::userDataReceived.Raise();
    EXPECT_FALSE(NetworkConnectionStatus::IsAuthencticated) << "a destroyed panel listens no more";
}

TEST(NicnameChanger, AsksForATokenUntilConnectedThenFillsTheLabelsUntilTheRecordIsIn) {
    bool connected = false;
    int tokens = 0;
    OnlineRequests::alreadyConnected = [&] { return connected; };
    OnlineRequests::newToken = [&] { ++tokens; };
    SceneObject& label = SceneObject::Create("Name");
    label.Add<Text>();
    // NickName is left unset and the component sits on the same object as the Text, so it has to
    // find its label by itself.
    NicnameChanger& changer = label.Add<NicnameChanger>();
    changer.Idnumber = Ref<Text>(&SceneObject::Create("Id").Add<Text>());
    Database& record = Database::Instance();
    record.SetUsername("Racer");
    record.SetIdNumber("1234");

    test::RunSeconds(3.1);
    EXPECT_EQ(tokens, 0) << "the first try finds its own label";
    // The second try has its label but no connection, so it asks for a token, and it asks only
    // once.
    test::RunSeconds(3);
    EXPECT_EQ(tokens, 1);
    connected = true;
    // Three seconds bring the next try, which finds the connection, and two more leave time for
    // the labels to be filled.
    test::RunSeconds(3 + 2);
    ASSERT_TRUE(changer.NickName);
    EXPECT_EQ(changer.NickName->text, "Racer");
    // The # is added for display; the record holds the bare number.
    EXPECT_EQ(changer.Idnumber->text, "#1234");

    record.SetUsername("Rider");
    test::RunSeconds(6);
    EXPECT_EQ(changer.NickName->text, "Rider") << "filled again while the record is not in";
    // The flag goes up before the name changes, yet "Driver" still arrives: one more fill takes
    // place before the repetition ends. Only the name after it can show the stop.
    Database::ServerDataParsed = true;
    record.SetUsername("Driver");
    test::RunSeconds(6);
    EXPECT_EQ(changer.NickName->text, "Driver");
    record.SetUsername("Later");
    test::RunSeconds(12);
    EXPECT_EQ(changer.NickName->text, "Driver") << "stops once the record is in";
    EXPECT_EQ(tokens, 1);
}

}  // namespace
}  // namespace dravelin
