#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "game/lobby/realtime_room.h"

namespace dravelin {

class Template;
class ZD_UI_PlayerListLine;

// The main menu's panel where two players meet for an online race: it connects under the player's name, finds or
// makes a room of two with the race's highway, shows its players and whether they are ready, lets the room's master
// start the race for both or kick the other player, and hands back to the car selection.
class ZD_PlexoLobbyManager : public Component {
public:
    static constexpr std::string_view kReady = "Ready";
    static constexpr std::string_view kSelectedScene = "SelectedScene";
    static constexpr std::string_view kBots = "Bots";
    static constexpr std::string_view kKickCall = "KickPlayerRPC";
    // A room is never made without a highway to race on.
    static constexpr std::string_view kDefaultScene = "HighwaySunny";
    static constexpr int kRandomNameLimit = 9999;
    static constexpr Color kReadyColor{0.5f, 0.5f, 0.5f, 1};
    static constexpr Color kNotReadyColor{0, 0, 0, 1};

    static Ref<ZD_PlexoLobbyManager> Instance();
    // Whether a room's race may be that scene.
    static bool IsRaceScene(std::string_view scene);

    Ref<Text> connectionStatusText, selectedMapText;
    Ref<InputField> playerNameInput, roomNameInput;
    Ref<SceneObject> readyButton, startGameButton;
    Ref<UiImage> readyOnImage;
    Ref<SceneObject> connectingPanel, loginPanel, selectionPanel, sceneSelectionPanel, createRoomPanel,
        creatingRoomPanel, joinRandomRoomPanel, joiningPanel, roomListPanel, playerListPanel;
    Ref<SceneObject> kickPlayerPanel;
    Ref<SceneObject> roomListContent, playerListContent;
    std::shared_ptr<const Template> roomListEntryPrefab, playerListEntryPrefab;
    // Where the lobby hands back to, and the object hidden then.
    Ref<SceneObject> carSelectionMenu;

    std::map<std::string, RoomListing> cachedRoomList;
    std::map<std::string, Ref<SceneObject>> roomListEntries;
    // By actor number: two players may carry one name.
    std::map<int, Ref<ZD_UI_PlayerListLine>> playerListEntries;
    bool randomizeInputName = true;
    bool randomizeRoomName = true;
    std::vector<RoomPlayer> playersInRoom;
    std::string targetGameplaySceneName;
    std::string kickPlayerName;
    int kickPlayerActor = 0;

    // Buttons.
    void LoginButton();
    void QuickMatchingButton();
    void CreateRoomMenuButton();
    void ShowRoomsButton();
    void CreateRoomButton();
    void JoinLobby();
    void BackButton();
    void LeaveRoom();
    void LeaveLobby();
    void DisconnectButton();
    void ReadyButton();
    void StartGameButton();
    void BotButton();
    void EnableCarSelectionMenu();
    void SetScene(const std::string& sceneName);
    void KickPlayer();
    void CloseKickPanel();

    void OpenMenu(const Ref<SceneObject>& activeMenu);
    void ConnectMasterServer();
    void KickPlayerPanel(const std::string& playerName, int actor);
    // The name of the scene of that build index, without folder or extension; empty when there is none.
    static std::string NameFromIndex(int buildIndex);

protected:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnUpdate() override;

    void ConnectedToMaster();
    void JoinedRoom();
    void LeftRoom();
    void PlayersChanged(const RoomPlayer& player);
    void PlayerPropertiesChanged();
    void RoomListUpdate(const std::vector<RoomListing>& rooms);
    void CallReceived(const ReceivedCall& call);

    void CheckButtonsInRoom();
    void ClearPlayerList();
    void UpdatePlayerListView();
    void ClearRoomList();
    void UpdateCachedRoomList(const std::vector<RoomListing>& rooms);
    void UpdateRoomListView();
    std::vector<Ref<SceneObject>> Panels() const;
};

}  // namespace dravelin
