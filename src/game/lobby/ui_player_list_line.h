#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/ui/text.h"

namespace dravelin {

// One player of the room in the lobby's list: the name, whether the player is ready, and, for the master, a button
// that kicks that player. The line stands for one actor of the room, so two players of one name get a line each.
class ZD_UI_PlayerListLine : public Component {
public:
    static constexpr std::string_view kWaitingPlayer = "Waiting Player...";

    Ref<Text> PlayerNameText;
    Ref<Text> PlayerReadyText;
    Ref<SceneObject> kickButton;
    std::string playerName;
    int actorNumber = 0;
    bool isPlayerReady = false;

    void Register(const std::string& nickName, int actor);
    void SetPlayerReady(bool playerReady);
    // Asks the master whether to kick this line's player.
    void KickPlayer();

protected:
    void OnEnable() override;
};

}  // namespace dravelin
