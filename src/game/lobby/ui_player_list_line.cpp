#include "game/lobby/ui_player_list_line.h"

#include "engine/scene/scene_object.h"
#include "game/lobby/plexo_lobby_manager.h"
#include "game/lobby/realtime_room.h"

namespace dravelin {

void ZD_UI_PlayerListLine::OnEnable() {
    if (kickButton) kickButton->SetActive(false);
}

void ZD_UI_PlayerListLine::Register(const std::string& nickName, int actor) {
    playerName = nickName;
    actorNumber = actor;
    if (PlayerNameText) PlayerNameText->text = nickName;
    SetPlayerReady(false);
    const RealtimeRoom* room = RealtimeRoom::Instance();
    const bool other = room && actor != room->LocalActorNumber();
    if (kickButton) kickButton->SetActive(room && room->IsMasterClient() && other);
    if (localMark) localMark->SetActive(room && !other);
}

void ZD_UI_PlayerListLine::ShowWaiting() {
    playerName = std::string(kWaitingPlayer);
    actorNumber = 0;
    isPlayerReady = false;
    if (PlayerNameText) PlayerNameText->text = playerName;
    if (PlayerReadyText) PlayerReadyText->text.clear();
    if (kickButton) kickButton->SetActive(false);
    if (localMark) localMark->SetActive(false);
}

void ZD_UI_PlayerListLine::SetPlayerReady(bool playerReady) {
    isPlayerReady = playerReady;
    if (PlayerReadyText) PlayerReadyText->text = playerReady ? "Ready" : "Not Ready";
}

void ZD_UI_PlayerListLine::KickPlayer() {
    if (playerName.empty() || playerName == kWaitingPlayer) return;
    if (const Ref<ZD_PlexoLobbyManager> lobby = ZD_PlexoLobbyManager::Instance()) {
        lobby->KickPlayerPanel(playerName, actorNumber);
    }
}

}  // namespace dravelin
