/*
 * Fills one player's line and passes its kick button on to the lobby manager by name and actor
 * number.
 */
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
    // A reused line would otherwise keep the readiness of its last player.
    SetPlayerReady(false);
    const RealtimeRoom* room = RealtimeRoom::Instance();
    const bool other = room && actor != room->LocalActorNumber();
    // Without a service, or on the local player's own line, even the master gets no button.
    if (kickButton) kickButton->SetActive(room && room->IsMasterClient() && other);
}

void ZD_UI_PlayerListLine::SetPlayerReady(bool playerReady) {
    isPlayerReady = playerReady;
    if (PlayerReadyText) PlayerReadyText->text = playerReady ? "Ready" : "Not Ready";
}

void ZD_UI_PlayerListLine::KickPlayer() {
    // A line that has not been registered has no name and asks for nothing.
    if (playerName.empty()) return;
    if (const Ref<ZD_PlexoLobbyManager> lobby = ZD_PlexoLobbyManager::Instance()) {
        lobby->KickPlayerPanel(playerName, actorNumber);
    }
}

}  // namespace dravelin
