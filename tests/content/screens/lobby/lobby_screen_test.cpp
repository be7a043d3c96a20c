/*
 * Drives the lobby screen against a fake room that stands in for the relay. A press reaches the
 * lobby manager, which asks the room for something; the fake records the request, and the test
 * plays the answer by changing the room's state and raising an event. LobbyScreen holds this
 * set-up, and the tests that use it connect before they join a room or open the room list. The
 * results are read from the panels, the player and room lines, the saved scene and the fake's
 * records.
 */
#include "content/screens/lobby/lobby_screen.h"
#include "../../../game/lobby/fake_room.h"
#include "engine/prefs/preference_store.h"
#include "engine/scene/lookup.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_screen.h"
#include "game/lobby/ui_player_list_line.h"
#include "game/lobby/ui_room_list_line.h"
#include "support/harness.h"
#include "support/screen_taps.h"

namespace dravelin::test {
namespace {

using Lobby = ZD_PlexoLobbyManager;
constexpr Vec2 kWindow{1280, 720};

// The room is a member initializer, so the fake is installed before the constructor's body builds
// the lobby that talks to it.
struct LobbyScreen {
    FakeRoom& room = FakeRoom::Install();
    Ref<Lobby> lobby;

    LobbyScreen() {
        UiScreen::SetSize(kWindow);
        screens::RegisterLobbyTemplates();
        SceneObject& canvas = SceneObject::Create("Canvas");
        canvas.Add<Canvas>();
        // The showroom's handler as the lobby sees it: only its panels, none of its cars.
        SceneObject& menu = SceneObject::Create("Menu");
        // Switched off before the handler is added, so the handler never stands on an active
        // object here.
        menu.SetActive(false);
        ZD_MainMenuHandler& handler = menu.Add<ZD_MainMenuHandler>();
        lobby = screens::MakeLobbyScreen(canvas, handler);
        lobby->Object().SetActive(true);
        RunFrames(2);
    }

    // A panel that was never made counts as not showing, so a check fails instead of following a
    // null reference.
    bool Showing(const Ref<SceneObject>& panel) const { return panel && panel->IsActive(); }

    // The press makes the lobby ask for a connection; the lines after it are the answer. The flag
    // is set before the event, so a listener that looks at the room finds it connected.
    void Connect() {
        Press("Connect");
        room.connected = true;
        room.connectedToMaster.Raise();
        RunFrames(1);
    }

    // Both in the room, as the relay tells it after a join.
    void Join(bool master, std::string scene = "HighwayNight") {
        // Both players get the same name on purpose, so only the actor number tells them apart. As
        // master the local player is actor 1; otherwise it is actor 2 and the master is actor 1.
        room.EnterRoom("Ayla", "Ayla", master, std::move(scene));
        room.joinedRoom.Raise();
        RunFrames(1);
    }

    // Collected afresh at each call. After an event that may rebuild the list, call it again
    // rather than keep the earlier result.
    std::vector<Ref<ZD_UI_PlayerListLine>> Lines() const {
        return lobby->playerListContent->GetAllInChildren<ZD_UI_PlayerListLine>();
    }

    void SetReady(int actor, bool ready) {
        // Changes the fake's own record first and then reports it. An actor number that nobody has
        // changes nothing, yet the event is still raised.
        for (RoomPlayer& player : room.players)
            if (player.actorNumber == actor) player.ready = ready;
        room.playerPropertiesChanged.Raise();
        RunFrames(1);
    }
};

// A scene named as a path gives its file name alone; a build index without a scene gives nothing.
TEST(LobbyScreen, TheNameOfASceneByItsIndexIsItsFileName) {
    // The folders before the last slash and the part from the dot on are both dropped:
    // Scenes/Race/HighwayNight.v2 becomes HighwayNight. A name with neither, such as Garage, comes
    // back whole.
    Scenes::Register({"Scenes/Race/HighwayNight.v2", 3, [] {}});
    Scenes::Register({"Garage", 4, [] {}});
    EXPECT_EQ(ZD_PlexoLobbyManager::NameFromIndex(3), "HighwayNight");
    EXPECT_EQ(ZD_PlexoLobbyManager::NameFromIndex(4), "Garage");
    EXPECT_EQ(ZD_PlexoLobbyManager::NameFromIndex(9), "");
}

TEST(LobbyScreen, AQuickMatchOnAFirstLaunchMakesARoomWithAHighway) {
    LobbyScreen screen;
    EXPECT_TRUE(screen.Showing(screen.lobby->loginPanel));
    screen.Connect();
    ASSERT_TRUE(screen.Showing(screen.lobby->selectionPanel));
    // Makes sure that no scene is saved from before; otherwise the highway found below could be an
    // old choice and not the default.
    ASSERT_EQ(PlainPrefs().GetString("SelectedScene", ""), "");
    Press("Quick Match");
    EXPECT_EQ(screen.room.joinRandomAsks, 1);
    EXPECT_TRUE(screen.Showing(screen.lobby->joinRandomRoomPanel));
    // No open room: one is made instead, on a highway though none was chosen yet.
    screen.room.joinRandomFailed.Raise();
    // After the failure the lobby makes a room by itself, without another press, and saves the
    // scene it picked. If that fails too, the player is back at the selection panel.
    RunFrames(1);
    ASSERT_EQ(screen.room.created.size(), 1u);
    EXPECT_EQ(screen.room.roomScene, "HighwaySunny");
    EXPECT_EQ(PlainPrefs().GetString("SelectedScene", ""), "HighwaySunny");
    EXPECT_TRUE(screen.Showing(screen.lobby->creatingRoomPanel));
    screen.room.createRoomFailed.Raise();
    RunFrames(1);
    EXPECT_TRUE(screen.Showing(screen.lobby->selectionPanel));
}

TEST(LobbyScreen, TwoPlayersOfOneNameGetALineEachAndTheMasterStartsWhenBothAreReady) {
    LobbyScreen screen;
    screen.Connect();
    screen.Join(true);
    EXPECT_EQ(PlainPrefs().GetString("SelectedScene", ""), "HighwayNight");
    EXPECT_EQ(screen.lobby->selectedMapText->text, "Map: HighwayNight");
    const auto lines = screen.Lines();
    ASSERT_EQ(lines.size(), 2u);
    // The master's kick button stands on the other line alone.
    EXPECT_FALSE(lines[0]->kickButton->IsActiveSelf());
    EXPECT_TRUE(lines[1]->kickButton->IsActiveSelf());
    EXPECT_FALSE(screen.Showing(screen.lobby->startGameButton));

    Press("Ready");
    EXPECT_TRUE(screen.room.LocalReady());
    // Pressing Ready only marks the local player in the room; the relay's notice that properties
    // changed is raised by hand. With one of two players ready, the start button must stay hidden.
    screen.room.playerPropertiesChanged.Raise();
    RunFrames(1);
    EXPECT_FALSE(screen.Showing(screen.lobby->startGameButton));
    screen.SetReady(2, true);
    EXPECT_TRUE(screen.Showing(screen.lobby->startGameButton));
    EXPECT_EQ(screen.Lines()[1]->PlayerReadyText->text, "Ready");
    // Readiness can be taken back, and the start button must go with it.
    screen.SetReady(2, false);
    EXPECT_FALSE(screen.Showing(screen.lobby->startGameButton));
    screen.SetReady(2, true);

    Press("Start Online Race");
    // Starting closes the room to newcomers and loads the room's scene exactly once.
    EXPECT_FALSE(screen.room.roomOpen);
    EXPECT_EQ(screen.room.loaded, std::vector<std::string>{"HighwayNight"});
}

TEST(LobbyScreen, AlonePlayerNeverSeesTheStartAndTheFreePlaceCannotBeKicked) {
    LobbyScreen screen;
    screen.Connect();
    screen.Join(true);
    // Takes actor 2 out of the room before the event tells of it, so the lobby finds one player
    // left when it looks. SetReady then runs the frame that both changes need.
    screen.room.players.pop_back();
    screen.room.playerLeft.Raise({.actorNumber = 2});
    screen.SetReady(1, true);
    const auto lines = screen.Lines();
    // There are still two lines, because a free place keeps its line with a waiting text.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_TRUE(lines[0]->localMark->IsActiveSelf());
    EXPECT_EQ(lines[1]->PlayerNameText->text, "Waiting Player...");
    EXPECT_FALSE(lines[1]->kickButton->IsActiveSelf());
    EXPECT_FALSE(lines[1]->localMark->IsActiveSelf());
    EXPECT_FALSE(screen.Showing(screen.lobby->startGameButton));
    // Called directly, since the button is hidden: the line itself must refuse to open the kick
    // panel for a place without a player.
    lines[1]->KickPlayer();
    EXPECT_FALSE(screen.Showing(screen.lobby->kickPlayerPanel));

    // The other player comes back: the free place is theirs again.
    screen.room.players.push_back({.actorNumber = 2, .nickName = "Ayla"});
    screen.room.playerEntered.Raise(screen.room.players.back());
    RunFrames(1);
    ASSERT_EQ(screen.Lines().size(), 2u);
    EXPECT_EQ(screen.Lines()[1]->PlayerNameText->text, "Ayla");
    EXPECT_TRUE(screen.Lines()[1]->kickButton->IsActiveSelf());

    // The server's answer gives that player another name than the one they came in with: the line follows.
    screen.room.players.back().nickName = "Driver100002";
    screen.room.playerNickNameChanged.Raise(screen.room.players.back());
    RunFrames(1);
    ASSERT_EQ(screen.Lines().size(), 2u);
    EXPECT_EQ(screen.Lines()[1]->PlayerNameText->text, "Driver100002");
}

TEST(LobbyScreen, AKickNamesTheOtherActorAndIsObeyedOnlyFromTheMaster) {
    LobbyScreen screen;
    screen.Connect();
    screen.Join(true);
    Press("Kick");
    EXPECT_TRUE(screen.Showing(screen.lobby->kickPlayerPanel));
    EXPECT_TRUE(Shown("Kick Player Ayla?"));
    // The first press, on the line, only asks; this one, in the panel, confirms and sends the
    // call.
    Press("KICK");
    ASSERT_EQ(screen.room.sent.size(), 1u);
    // The call carries the actor number 2 and not a name, as both players are called Ayla.
    EXPECT_EQ(std::get<int>(screen.room.sent[0].argument), 2);
    // The relay is told too, so that a game that does not listen is sent out all the same.
    EXPECT_EQ(screen.room.kickedByRelay, std::vector<int>{2});
    // The master hears its own call, and stays: the name is the same, the actor is not.
    screen.room.Receive(std::string(Lobby::kKickCall), 1, 2);
    EXPECT_EQ(screen.room.leaves, 0);
}

TEST(LobbyScreen, TheKickedPlayerLeavesOnlyWhenTheMasterAsks) {
    LobbyScreen screen;
    screen.Connect();
    screen.Join(false);
    EXPECT_TRUE(std::none_of(screen.Lines().begin(), screen.Lines().end(),
                             [](const auto& line) { return line->kickButton->IsActiveSelf(); }));
    screen.room.Receive(std::string(Lobby::kKickCall), 2, 2);  // from itself
    screen.room.Receive(std::string(Lobby::kKickCall), 1, 1);  // for the master
    // A name in place of a number is ignored too, even though it matches this player. Only the
    // call from actor 1 for actor 2, sent below, is obeyed.
    screen.room.Receive(std::string(Lobby::kKickCall), 1, std::string("Ayla"));
    EXPECT_EQ(screen.room.leaves, 0);
    screen.room.Receive(std::string(Lobby::kKickCall), 1, 2);
    EXPECT_EQ(screen.room.leaves, 1);
    // The lobby has only asked to leave; the test now ends the stay and raises the event that
    // brings the selection panel back.
    screen.room.inRoom = false;
    screen.room.leftRoom.Raise();
    RunFrames(1);
    EXPECT_TRUE(screen.Showing(screen.lobby->selectionPanel));
}

TEST(LobbyScreen, ARoomWithoutAHighwayIsLeft) {
    LobbyScreen screen;
    screen.Connect();
    // The scene does not name a highway, so the lobby leaves at once and does not save it as the
    // chosen scene.
    screen.Join(false, "DaduvazIdezOvov");
    EXPECT_EQ(screen.room.leaves, 1);
    EXPECT_EQ(PlainPrefs().GetString("SelectedScene", ""), "");
}

TEST(LobbyScreen, TheRoomListShowsFreeAndFullRoomsAndDropsClosedOnes) {
    LobbyScreen screen;
    screen.Connect();
    Press("Room List");
    EXPECT_TRUE(Shown("No open rooms yet. Create one!"));
    screen.room.roomListUpdate.Raise({{.name = "Dunes", .scene = "HighwaySunny", .playerCount = 1, .maxPlayers = 2},
                                      {.name = "Busy", .scene = "HighwayRainy", .playerCount = 2, .maxPlayers = 2}});
    RunFrames(1);
    auto lines = screen.lobby->roomListContent->GetAllInChildren<ZD_UI_RoomListLine>();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_FALSE(Shown("No open rooms yet. Create one!"));
    for (const auto& line : lines) {
        // Dunes holds 1 of 2 players and can be joined; Busy holds 2 of 2, so it stays in the list
        // with its button disabled.
        const bool free = line->roomName == "Dunes";
        EXPECT_EQ(line->JoinRoomButton->interactable, free) << line->roomName;
        // The place as the race set-up names it, not the scene's own name.
        EXPECT_EQ(line->MapNameText->text, free ? "SUNNY" : "RAIN") << line->roomName;
    }
    Press("Join");
    EXPECT_EQ(screen.room.joined, std::vector<std::string>{"Dunes"});

    // An update carries changes, not the whole list: it names only Dunes, now closed, and Busy
    // stays although it is not mentioned.
    screen.room.roomListUpdate.Raise({{.name = "Dunes", .open = false}});
    RunFrames(1);
    lines = screen.lobby->roomListContent->GetAllInChildren<ZD_UI_RoomListLine>();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]->roomName, "Busy");
}

TEST(LobbyScreen, ALostConnectionAlwaysShowsTheLoginAndAnEmptyNameStaysThere) {
    LobbyScreen screen;
    screen.Connect();
    screen.Join(true);
    screen.room.Disconnect();
    RunFrames(1);
    EXPECT_TRUE(screen.Showing(screen.lobby->loginPanel));

    screen.lobby->playerNameInput->SetValue("");
    // Must exist before the press, so that the message is logged while it is listening.
    LogCapture log;
    Press("Connect");
    EXPECT_EQ(log.Count("Player Name is invalid."), 1);
    EXPECT_TRUE(screen.Showing(screen.lobby->loginPanel));
}

}  // namespace
}  // namespace dravelin::test
