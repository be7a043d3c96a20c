#pragma once

#include <functional>
#include <string>

#include "engine/scene/component.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace dravelin {

// One room of the lobby's list: its name, its race, and a join button that reads "Full" when no place is left.
class ZD_UI_RoomListLine : public Component {
public:
    // The player's name for a race scene, installed by the screens; none shows the scene's own name.
    static inline std::function<std::string(const std::string&)> placeName;

    Ref<Text> RoomNameText;
    Ref<Text> MapNameText;
    Ref<Button> JoinRoomButton;  // Its first child's text is its label.
    std::string roomName;

    void Initialize(const std::string& _roomName, const std::string& mapName, int currentPlayers, int maxPlayers);
    // Leaves the lobby, then joins this line's room.
    void Join();
};

}  // namespace dravelin
