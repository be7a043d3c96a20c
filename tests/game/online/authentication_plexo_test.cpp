/*
 * Plays a realtime service to the login component and checks which panels the player is left with.
 * The fixture adds the component under a scene root, gives it inactive panels and one active
 * online button, and installs a fake room in the service's place. A test starts a login, lets
 * frames run so the component can act, then raises the room's events through Admit or Disconnect.
 * The results are read from the panels, the room and connectedToLobby.
 */
#include "game/online/authentication_plexo.h"

#include <gtest/gtest.h>

#include "../lobby/fake_room.h"
#include "engine/scene/scene_object.h"
#include "game/account/network_connection_status.h"
#include "game/record/database.h"
#include "support/harness.h"

namespace dravelin::test {
namespace {

struct RealtimeLogin : ::testing::Test {
    // Members are initialised in the order they are declared, so room and root already exist when
    // Make adds the component to root. Moving login above them would break this.
    RealtimeLogin() : login(Make()) {
        login.waitingPanel = Panel("Waiting");
        login.reconnectPanel = Panel("Reconnect");
        login.loginPanel = Panel("Login");
        login.serverFullPanel = Panel("Full");
        login.multiObjects = {Panel("Online Button")};
        login.multiObjects[0]->SetActive(true);
        RunFrames(1);
    }

    Ref<SceneObject> Panel(const char* name) {
        SceneObject& panel = root.AddChild(name);
        panel.SetActive(false);
        return panel;
    }

    // The service lets this client in, with that many players on it already.
    void Admit(int playersOnService) {
        // The state is set before each event is raised: listeners of lobbyJoined must find the
        // player list already at its new size.
        room.connected = true;
        room.connectedToMaster.Raise();
        room.players.resize(static_cast<std::size_t>(playersOnService));
        room.lobbyJoined.Raise();
        RunFrames(2);
    }

    AuthenticationPlexo& Make() {
        // The name has to be in the record before the component is added, as the first test
        // expects it in the room without any login call.
        Database::Instance().SetUsername("Kite");
        return root.Add<AuthenticationPlexo>();
    }

    FakeRoom& room = FakeRoom::Install();
    SceneObject& root = SceneObject::Create("Realtime Login");
    AuthenticationPlexo& login;
};

TEST_F(RealtimeLogin, ASignedInPlayerWaitsForTheLobbyUnderTheRecordsName) {
    EXPECT_EQ(room.nickName, "Kite");
    NetworkConnectionStatus::IsAuthencticated = false;
    login.LoginToPlexoIfNetworkAvailable();
    EXPECT_TRUE(login.loginPanel->IsActiveSelf()) << "not signed in: the sign-in panel";

    NetworkConnectionStatus::IsAuthencticated = true;
    login.reconnectPanel->SetActive(true);
    login.LoginToPlexoIfNetworkAvailable();
    RunFrames(2);
    EXPECT_TRUE(login.waitingPanel->IsActiveSelf());
    // One below the limit is the largest crowd that still lets the player in; the next test admits
    // exactly the limit and is turned away.
    Admit(AuthenticationPlexo::kDefaultLimitCcu - 1);
    EXPECT_TRUE(room.inLobby);
    EXPECT_TRUE(login.connectedToLobby.Value());
    EXPECT_FALSE(login.waitingPanel->IsActiveSelf());
    EXPECT_FALSE(login.reconnectPanel->IsActiveSelf());
}

TEST_F(RealtimeLogin, AFullServiceSendsThePlayerAwayAndALostOneMustBeJoinedAgain) {
    NetworkConnectionStatus::IsAuthencticated = true;
    login.Authenticate();
    RunFrames(1);
    Admit(AuthenticationPlexo::kDefaultLimitCcu);
    EXPECT_FALSE(room.connected);
    EXPECT_TRUE(login.serverFullPanel->IsActiveSelf());
    EXPECT_FALSE(login.waitingPanel->IsActiveSelf());
    EXPECT_FALSE(login.isServerFull.Value());
    EXPECT_FALSE(login.multiObjects[0]->IsActiveSelf());

    login.Authenticate();
    RunFrames(1);
    Admit(1);
    ASSERT_TRUE(login.connectedToLobby.Value());
    room.Disconnect();
    EXPECT_FALSE(login.connectedToLobby.Value()) << "the next attempt must wait for a lobby again";
    // No Admit follows this time, so the waiting panel has to stay up for as long as no lobby is
    // joined.
    login.Authenticate();
    RunFrames(3);
    EXPECT_TRUE(login.waitingPanel->IsActiveSelf());
}

TEST_F(RealtimeLogin, AFailedConnectionOffersAnotherTryAndTellsWhere) {
    login.waitingPanel->SetActive(true);
    LogCapture log;
    login.OnFailedToConnectToPlexo(1040);
    EXPECT_TRUE(login.reconnectPanel->IsActiveSelf());
    EXPECT_FALSE(login.waitingPanel->IsActiveSelf());
    EXPECT_EQ(log.Count("OnFailedToConnectToPlexo. StatusCode: 1040 ServerAddress: relay.test:5055"), 1);
}

}  // namespace
}  // namespace dravelin::test
