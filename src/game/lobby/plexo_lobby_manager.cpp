/*
 * Runs the online lobby as a set of panels of which OpenMenu shows one at a time. Buttons send
 * requests to the RealtimeRoom and usually open a panel for the wait; the outcome comes back
 * through the events subscribed in OnEnable, whose handlers choose the next panel. The chosen
 * highway travels through the SelectedScene preference, which room creation, joining and the race
 * start share. Player and room lines are kept in maps beside the data they were built from, and a
 * change in membership or in the room list clears the lines and builds them anew.
 */
#include "game/lobby/plexo_lobby_manager.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/prefs/preference_store.h"
#include "engine/scene/lookup.h"
#include "engine/scene/scenes.h"
#include "engine/scene/template.h"
#include "game/common/main_menu_input_guard.h"
#include "game/garage/garage_hooks.h"
#include "game/garage/main_menu_handler.h"
#include "game/lobby/ui_player_list_line.h"
#include "game/lobby/ui_room_list_line.h"
#include "game/record/database.h"

namespace dravelin {
namespace {

// A lobby list is the server's to fill; the screen shows no more than this.
constexpr std::size_t kMaxRoomLines = 50;

void Show(const Ref<SceneObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

std::string RandomName(std::string_view prefix) {
    return std::string(prefix) + std::to_string(Random::Game().Range(0, ZD_PlexoLobbyManager::kRandomNameLimit + 1));
}

// Returns a pointer into the given vector, so the caller must keep that vector alive and unchanged
// while using it; null when no player is marked as master.
const RoomPlayer* MasterOf(const std::vector<RoomPlayer>& players) {
    const auto master = std::find_if(players.begin(), players.end(), [](const RoomPlayer& p) { return p.isMaster; });
    return master == players.end() ? nullptr : &*master;
}

}  // namespace

Ref<ZD_PlexoLobbyManager> ZD_PlexoLobbyManager::Instance() {
    static Ref<ZD_PlexoLobbyManager> cached;
    // Inactive objects are searched too, because the lobby switches its own object off when it
    // hands back to the car selection. An empty result is not final: the next call searches again.
    if (!cached) cached = FindFirst<ZD_PlexoLobbyManager>(Search::WithInactive);
    return cached;
}

bool ZD_PlexoLobbyManager::IsRaceScene(std::string_view scene) {
    const auto& races = MainMenuInputGuard::GameplaySceneNames;
    // The whole name must match, so a scene given with its folder or extension is not accepted.
    return std::find(races.begin(), races.end(), scene) != races.end();
}

std::string ZD_PlexoLobbyManager::NameFromIndex(int buildIndex) {
    const std::string name = Scenes::NameOf(buildIndex);
    std::string_view file = name;
    // The folder goes before the extension, so a dot in a folder name cannot cut the result short:
    // "Maps.v2/City" gives "City", while the other order would leave "Maps".
    if (const std::size_t slash = file.rfind('/'); slash != std::string_view::npos) file.remove_prefix(slash + 1);
    if (const std::size_t dot = file.rfind('.'); dot != std::string_view::npos) file = file.substr(0, dot);
    return std::string(file);
}

void ZD_PlexoLobbyManager::OnStart() {
    cachedRoomList.clear();
    roomListEntries.clear();
    playerListEntries.clear();
    if (randomizeRoomName && roomNameInput) roomNameInput->SetValue(RandomName("Room_"));
    if (randomizeInputName && playerNameInput) {
        // The record's user name is preferred; a random one fills the field only when the record
        // has none.
        const std::string name = Database::Instance().Username();
        playerNameInput->SetValue(name.empty() ? RandomName("Player_") : name);
    }
    ConnectMasterServer();
}

void ZD_PlexoLobbyManager::OnEnable() {
    RealtimeRoom* room = RealtimeRoom::Instance();
    if (!room) {
        OpenMenu(loginPanel);
        return;
    }
    // Each event subscribed here must also stand in the list in OnDisable, or its handler would
    // stay registered after the lobby is disabled.
    room->connectedToMaster.Subscribe(this, &ZD_PlexoLobbyManager::ConnectedToMaster);
    room->disconnected.Subscribe(this, [this] { OpenMenu(loginPanel); });
    // A quick match that finds no room goes on to create one, so the player ends up waiting in a
    // room instead of back at the menu.
    room->joinRandomFailed.Subscribe(this, &ZD_PlexoLobbyManager::CreateRoomButton);
    room->createRoomFailed.Subscribe(this, [this] { OpenMenu(selectionPanel); });
    room->joinRoomFailed.Subscribe(this, [this] { OpenMenu(selectionPanel); });
    room->joinedRoom.Subscribe(this, &ZD_PlexoLobbyManager::JoinedRoom);
    room->leftRoom.Subscribe(this, &ZD_PlexoLobbyManager::LeftRoom);
    room->playerEntered.Subscribe(this, &ZD_PlexoLobbyManager::PlayersChanged);
    room->playerLeft.Subscribe(this, &ZD_PlexoLobbyManager::PlayersChanged);
    room->playerNickNameChanged.Subscribe(this, &ZD_PlexoLobbyManager::PlayersChanged);
    room->playerPropertiesChanged.Subscribe(this, &ZD_PlexoLobbyManager::PlayerPropertiesChanged);
    room->roomPropertiesChanged.Subscribe(this, &ZD_PlexoLobbyManager::CheckButtonsInRoom);
    room->roomListUpdate.Subscribe(this, &ZD_PlexoLobbyManager::RoomListUpdate);
    room->callReceived.Subscribe(this, &ZD_PlexoLobbyManager::CallReceived);
    // With a ready connection the current panel is left as it is, so enabling the lobby again does
    // not throw the player back to the login.
    if (!room->IsConnectedAndReady()) OpenMenu(loginPanel);
}

void ZD_PlexoLobbyManager::OnDisable() {
    if (RealtimeRoom* room = RealtimeRoom::Instance()) {
        for (EventBase* event : std::initializer_list<EventBase*>{
                 &room->connectedToMaster, &room->disconnected, &room->joinRandomFailed, &room->createRoomFailed,
                 &room->joinRoomFailed, &room->joinedRoom, &room->leftRoom, &room->playerEntered, &room->playerLeft,
                 &room->playerNickNameChanged, &room->playerPropertiesChanged, &room->roomPropertiesChanged,
                 &room->roomListUpdate, &room->callReceived}) {
            // Subscriptions are removed by owner, which also covers the lambdas, as they were
            // registered under this object.
            event->Unsubscribe(this);
        }
    }
}

void ZD_PlexoLobbyManager::OnUpdate() {
    const RealtimeRoom* room = RealtimeRoom::Instance();
    if (connectionStatusText) {
        connectionStatusText->text = "Connection Status: " + (room ? room->StateName() : std::string("Disconnected"));
    }
}

std::vector<Ref<SceneObject>> ZD_PlexoLobbyManager::Panels() const {
    return {connectingPanel,   loginPanel,          selectionPanel, sceneSelectionPanel, createRoomPanel,
            creatingRoomPanel, joinRandomRoomPanel, joiningPanel,   roomListPanel,       playerListPanel};
}

void ZD_PlexoLobbyManager::OpenMenu(const Ref<SceneObject>& activeMenu) {
    for (const Ref<SceneObject>& panel : Panels()) Show(panel, false);
    // The question belongs to the panel it was asked over.
    Show(kickPlayerPanel, false);
    // Comes after the loop, because the panel to open is normally one of those just hidden. An
    // empty reference leaves all of them closed.
    Show(activeMenu, true);
}

void ZD_PlexoLobbyManager::ConnectMasterServer() {
    const RealtimeRoom* room = RealtimeRoom::Instance();
    // Only picks the panel that fits the present state; the connection itself is started by
    // LoginButton.
    OpenMenu(room && room->IsConnectedAndReady() ? selectionPanel : loginPanel);
}

void ZD_PlexoLobbyManager::LoginButton() {
    RealtimeRoom* room = RealtimeRoom::Instance();
    if (!room || room->IsConnectedToMaster()) return;
    // The field must be filled even when the record's name will be used in its place.
    if (!playerNameInput || playerNameInput->Value().empty()) {
        Log::Error("Player Name is invalid.");
        return;
    }
    room->SetLocalReady(false);
    // The record's name is the one the game shows everywhere; a first launch may not have one yet.
    const std::string name = Database::Instance().Username();
    room->SetLocalNickName(name.empty() ? playerNameInput->Value() : name);
    // Opened before Connect, so that a refusal can put the login panel back. If the attempt
    // starts, ConnectedToMaster or the disconnected event decides what follows.
    OpenMenu(connectingPanel);
    if (!room->Connect()) OpenMenu(loginPanel);
}

void ZD_PlexoLobbyManager::ConnectedToMaster() {
    RealtimeRoom* room = RealtimeRoom::Instance();
    // The handler runs only as a room event, so the room is used without a null check.
    if (!room->InLobby()) room->JoinLobby();
    OpenMenu(selectionPanel);
}

void ZD_PlexoLobbyManager::JoinLobby() {
    RealtimeRoom* room = RealtimeRoom::Instance();
    if (room && !room->InLobby()) room->JoinLobby();
}

void ZD_PlexoLobbyManager::QuickMatchingButton() {
    RealtimeRoom* room = RealtimeRoom::Instance();
    if (!room) return;
    JoinLobby();
    OpenMenu(joinRandomRoomPanel);
    // The answer comes as an event: JoinedRoom on success, CreateRoomButton when no room could be
    // joined.
    room->JoinRandomRoom();
}

void ZD_PlexoLobbyManager::CreateRoomMenuButton() {
    JoinLobby();
    OpenMenu(createRoomPanel);
}

void ZD_PlexoLobbyManager::ShowRoomsButton() {
    JoinLobby();
    OpenMenu(roomListPanel);
}

void ZD_PlexoLobbyManager::CreateRoomButton() {
    RealtimeRoom* room = RealtimeRoom::Instance();
    if (!room) return;
    OpenMenu(creatingRoomPanel);
    // The saved choice is checked before use, as the preference may be empty or name a scene that
    // is not a race. The fallback is written back, so later readers of the preference see the same
    // highway the room is made with.
    targetGameplaySceneName = PlainPrefs().GetString(kSelectedScene, "");
    if (!IsRaceScene(targetGameplaySceneName)) {
        // A first launch has chosen no highway yet; nobody can race in a room without one.
        targetGameplaySceneName = std::string(kDefaultScene);
        PlainPrefs().SetString(kSelectedScene, targetGameplaySceneName);
    }
    // An empty field gets a random name, so a room is not requested without one. Success continues
    // in JoinedRoom; failure reopens the selection panel.
    std::string name = roomNameInput ? roomNameInput->Value() : std::string();
    if (name.empty()) name = RandomName("Room_");
    room->CreateRoom(name, targetGameplaySceneName);
}

void ZD_PlexoLobbyManager::BackButton() {
    OpenMenu(selectionPanel);
}

void ZD_PlexoLobbyManager::LeaveRoom() {
    RealtimeRoom* room = RealtimeRoom::Instance();
    // The panels are not touched here; LeftRoom resets the lists and opens the selection once the
    // room reports the exit.
    if (room && room->InRoom()) room->LeaveRoom();
}

void ZD_PlexoLobbyManager::LeaveLobby() {
    RealtimeRoom* room = RealtimeRoom::Instance();
    if (room && room->InLobby()) room->LeaveLobby();
}

void ZD_PlexoLobbyManager::DisconnectButton() {
    if (RealtimeRoom* room = RealtimeRoom::Instance()) room->Disconnect();
}

void ZD_PlexoLobbyManager::ReadyButton() {
    RealtimeRoom* room = RealtimeRoom::Instance();
    // Flips the local flag only. The lines and the start button are brought up to date by
    // PlayerPropertiesChanged.
    if (room && room->InRoom()) room->SetLocalReady(!room->LocalReady());
}

void ZD_PlexoLobbyManager::StartGameButton() {
    RealtimeRoom* room = RealtimeRoom::Instance();
    if (!room || !room->InRoom()) return;
    // The garage may veto the start, but only for the master; with no hook set, nothing holds the
    // race back.
    if (room->IsMasterClient() && GarageHooks::canStartRace && !GarageHooks::canStartRace()) return;
    OpenMenu(joiningPanel);
    // Other players get no further than the joining panel; choosing and loading the scene is the
    // master's part.
    if (!room->IsMasterClient()) return;
    std::string scene = PlainPrefs().GetString(kSelectedScene, "");
    // The saved scene wins, then the room's own, then the default. With an empty preference and a
    // room made for "HighwaySunny", the room's scene is loaded.
    if (!IsRaceScene(scene)) scene = IsRaceScene(room->RoomScene()) ? room->RoomScene() : std::string(kDefaultScene);
    // The room is closed before the load begins, so it no longer counts as open while the race
    // starts; UpdateCachedRoomList drops rooms that are not open.
    room->SetRoomOpen(false);
    room->LoadSceneForRoom(scene);
}

void ZD_PlexoLobbyManager::BotButton() {
    // Any stored value other than 0 counts as on and turns to 0, so the preference holds just 0 or
    // 1 after a press.
    const int bots = PlainPrefs().GetInt(kBots, 0) == 0 ? 1 : 0;
    PlainPrefs().SetInt(kBots, bots);
    if (RealtimeRoom* room = RealtimeRoom::Instance()) room->SetRoomBots(bots == 1);
}

void ZD_PlexoLobbyManager::EnableCarSelectionMenu() {
    if (const Ref<ZD_MainMenuHandler> menu = ZD_MainMenuHandler::Instance()) {
        menu->EnableMenu(menu->carSelectionMenu.Get());
    }
    // The lobby hides itself even when there is no menu handler to open the car selection.
    Object().SetActive(false);
}

void ZD_PlexoLobbyManager::SetScene(const std::string& sceneName) {
    if (const Ref<ZD_MainMenuHandler> menu = ZD_MainMenuHandler::Instance()) menu->SelectScene(sceneName);
}

void ZD_PlexoLobbyManager::KickPlayerPanel(const std::string& playerName, int actor) {
    kickPlayerName = playerName;
    // KickPlayer acts on this number later, when the question is confirmed; the name serves the
    // text alone.
    kickPlayerActor = actor;
    Show(kickPlayerPanel, true);
    if (kickPlayerPanel && kickPlayerPanel->ChildCount() > 0) {
        if (const Ref<Text> text = kickPlayerPanel->Child(0).GetInChildren<Text>(Search::WithInactive)) {
            text->text = "Kick Player " + playerName + "?";
        }
    }
}

void ZD_PlexoLobbyManager::KickPlayer() {
    RealtimeRoom* room = RealtimeRoom::Instance();
    // The actor, not the name: two players may share a name, and the master must never kick itself.
    if (room && room->InRoom() && room->IsMasterClient() && kickPlayerActor != room->LocalActorNumber()) {
        room->Call(kKickCall, CallTarget::All, kickPlayerActor);
        // The call asks the other game to leave; the relay sees to it that a game that does not listen leaves too.
        room->KickPlayer(kickPlayerActor);
    }
    // The question closes whether or not the kick was allowed.
    Show(kickPlayerPanel, false);
}

void ZD_PlexoLobbyManager::CloseKickPanel() {
    Show(kickPlayerPanel, false);
}

void ZD_PlexoLobbyManager::CallReceived(const ReceivedCall& call) {
    if (call.method != kKickCall) return;
    RealtimeRoom* room = RealtimeRoom::Instance();
    // Kept in a local variable because MasterOf returns a pointer into it.
    const std::vector<RoomPlayer> players = room->Players();
    const RoomPlayer* master = MasterOf(players);
    // Only the master kicks, only by actor, and never itself.
    if (!master || master->actorNumber != call.senderActor || master->isLocal) return;
    // The argument is a variant, and one that holds no int gives null and is ignored. With master
    // 1 and guest 2, a call from 1 carrying 2 makes the guest leave, while the master's own game
    // has already stopped at the isLocal test.
    const int* actor = std::get_if<int>(&call.argument);
    if (!actor || *actor != room->LocalActorNumber()) return;
    room->LeaveRoom();
}

void ZD_PlexoLobbyManager::JoinedRoom() {
    RealtimeRoom* room = RealtimeRoom::Instance();
    // Each room starts without bots and with the player not ready, whatever was set in the room
    // before.
    PlainPrefs().SetInt(kBots, 0);
    room->SetLocalReady(false);
    const std::string scene = room->RoomScene();
    // Checked before any panel opens, so a room with an unknown scene never shows its player list;
    // LeftRoom then leads back to the selection.
    if (!IsRaceScene(scene)) {
        Log::Error("The room's race \"{}\" is not a highway of this game; leaving it.", scene);
        room->LeaveRoom();
        return;
    }
    OpenMenu(playerListPanel);
    ClearPlayerList();
    // The order matters: the view is built from playersInRoom, and the button check reads the
    // lines that the view has made.
    playersInRoom = room->Players();
    UpdatePlayerListView();
    CheckButtonsInRoom();
    if (selectedMapText) selectedMapText->text = "Map: " + scene;
    // StartGameButton looks at this preference first, so storing the room's scene keeps an earlier
    // choice of this player from replacing it.
    PlainPrefs().SetString(kSelectedScene, scene);
}

void ZD_PlexoLobbyManager::LeftRoom() {
    if (RealtimeRoom* room = RealtimeRoom::Instance()) room->SetLocalReady(false);
    ClearPlayerList();
    // Emptied with the lines, so the next room does not start from the players of this one.
    playersInRoom.clear();
    Show(kickPlayerPanel, false);
    OpenMenu(selectionPanel);
}

void ZD_PlexoLobbyManager::PlayersChanged(const RoomPlayer& /*player*/) {
    // The list is rebuilt in full from the room rather than patched with the given player, which
    // also sets the number of free places right.
    ClearPlayerList();
    playersInRoom = RealtimeRoom::Instance()->Players();
    UpdatePlayerListView();
    CheckButtonsInRoom();
}

void ZD_PlexoLobbyManager::PlayerPropertiesChanged() {
    for (const RoomPlayer& player : RealtimeRoom::Instance()->Players()) {
        // Lines are updated in place, with no rebuild; a player who has no line yet is skipped.
        const auto line = playerListEntries.find(player.actorNumber);
        if (line != playerListEntries.end() && line->second) line->second->SetPlayerReady(player.ready);
    }
    CheckButtonsInRoom();
}

void ZD_PlexoLobbyManager::ClearPlayerList() {
    for (auto& [actor, line] : playerListEntries) {
        if (line) line->Object().Destroy();
    }
    // The entries must go too, since CheckButtonsInRoom and the next build work on this map.
    playerListEntries.clear();
}

void ZD_PlexoLobbyManager::UpdatePlayerListView() {
    if (!playerListEntryPrefab) return;
    // Expects a cleared list: lines left from before would stay in the content beside the new
    // ones, while the map would keep just the latest for each key.
    const auto addLine = [this]() -> ZD_UI_PlayerListLine& {
        SceneObject& object = playerListEntryPrefab->Instantiate(playerListContent.Get());
        object.SetLocalScale({1, 1, 1});
        return object.GetOrAdd<ZD_UI_PlayerListLine>();
    };
    for (const RoomPlayer& player : playersInRoom) {
        ZD_UI_PlayerListLine& line = addLine();
        line.Register(player.nickName, player.actorNumber);
        line.SetPlayerReady(player.ready);
        playerListEntries[player.actorNumber] = line;
    }
    // The free places, under keys that no actor has.
    for (int place = static_cast<int>(playersInRoom.size()); place < RealtimeRoom::kMaxPlayers; ++place) {
        // With one player in a room for two, place 1 is free and its line gets the key -2.
        ZD_UI_PlayerListLine& line = addLine();
        line.ShowWaiting();
        playerListEntries[-1 - place] = line;
    }
}

void ZD_PlexoLobbyManager::CheckButtonsInRoom() {
    RealtimeRoom* room = RealtimeRoom::Instance();
    if (!room) return;
    bool showStart = false;
    if (room->IsMasterClient()) {
        // Every line with a player must be ready, the master's own included. Lines for free places
        // pass, so that test alone would let a master start with nobody else there.
        showStart = std::all_of(playerListEntries.begin(), playerListEntries.end(), [](const auto& entry) {
            const Ref<ZD_UI_PlayerListLine>& line = entry.second;
            return !line || line->playerName == ZD_UI_PlayerListLine::kWaitingPlayer || line->isPlayerReady;
        });
        // Supplies what the test above cannot: a full room. One ready master in a room for two
        // passes the line test, but 1 < 2 hides the button. It also covers an empty map, for which
        // all_of is true.
        if (room->Players().size() < RealtimeRoom::kMaxPlayers) showStart = false;
    }
    Show(startGameButton, showStart);
    if (readyOnImage) readyOnImage->color = room->LocalReady() ? kReadyColor : kNotReadyColor;
}

void ZD_PlexoLobbyManager::RoomListUpdate(const std::vector<RoomListing>& rooms) {
    // The old lines go first, then the cache takes the changes, then new lines are made from the
    // whole cache.
    ClearRoomList();
    UpdateCachedRoomList(rooms);
    UpdateRoomListView();
}

void ZD_PlexoLobbyManager::ClearRoomList() {
    for (auto& [name, line] : roomListEntries) {
        if (line) line->Destroy();
    }
    roomListEntries.clear();
}

void ZD_PlexoLobbyManager::UpdateCachedRoomList(const std::vector<RoomListing>& rooms) {
    for (const RoomListing& info : rooms) {
        // An update is merged, not taken as the full list: rooms it does not mention stay cached.
        // Those closed, hidden or removed are erased, and erasing a name that was never cached
        // does nothing.
        if (info.open && info.visible && !info.removed) {
            cachedRoomList[info.name] = info;
        } else {
            cachedRoomList.erase(info.name);
        }
    }
}

void ZD_PlexoLobbyManager::UpdateRoomListView() {
    if (!roomListEntryPrefab) return;
    for (const auto& [name, info] : cachedRoomList) {
        // The map is sorted by name, so of 60 cached rooms the first 50 by name get a line. The
        // others stay in the cache and can appear once earlier ones go. The count relies on
        // ClearRoomList having run before.
        if (roomListEntries.size() >= kMaxRoomLines) break;
        SceneObject& object = roomListEntryPrefab->Instantiate(roomListContent.Get());
        object.SetLocalScale({1, 1, 1});
        // GetOrAdd lets a prefab without the line component work as well.
        object.GetOrAdd<ZD_UI_RoomListLine>().Initialize(info.name, info.scene, info.playerCount, info.maxPlayers);
        roomListEntries[name] = object;
    }
}

}  // namespace dravelin
