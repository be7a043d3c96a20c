/*
 * Shows one listed room and joins it by the name that Initialize stored.
 */
#include "game/lobby/ui_room_list_line.h"

#include "engine/scene/scene_object.h"
#include "game/lobby/realtime_room.h"

namespace dravelin {

void ZD_UI_RoomListLine::Initialize(const std::string& _roomName, const std::string& mapName, int currentPlayers,
                                    int maxPlayers) {
    roomName = _roomName;
    if (RoomNameText) RoomNameText->text = _roomName;
    if (MapNameText) MapNameText->text = placeName ? placeName(mapName) : mapName;
    // With 2 places, 1 player gives "Join" and 2 give "Full" with the button disabled.
    const bool free = currentPlayers < maxPlayers;
    if (!JoinRoomButton) return;
    JoinRoomButton->interactable = free;
    if (JoinRoomButton->Object().ChildCount() > 0) {
        // WithInactive finds the label even while it is hidden, so it cannot keep an older room's
        // text.
        if (const Ref<Text> label = JoinRoomButton->Object().Child(0).GetInChildren<Text>(Search::WithInactive)) {
            label->text = free ? "Join" : "Full";
        }
    }
}

void ZD_UI_RoomListLine::Join() {
    RealtimeRoom* room = RealtimeRoom::Instance();
    if (!room) return;
    if (room->InLobby()) room->LeaveLobby();
    room->JoinRoom(roomName);
}

}  // namespace dravelin
