#pragma once

#include <string_view>

#include "content/screens/kit/theme.h"
#include "engine/scene/scene_object.h"
#include "game/garage/main_menu_handler.h"
#include "game/lobby/plexo_lobby_manager.h"

// The room lobby of the main menu and the online race's panel in the race.
namespace dravelin::screens {

inline constexpr std::string_view kRoomLineTemplate = "Lobby Room Line";
inline constexpr std::string_view kPlayerLineTemplate = "Lobby Player Line";
inline constexpr std::string_view kNameTagTemplate = "Player Name Tag";
// The lobby's panels stand at the left, ending here in reference units; the showroom's car stands beside them.
inline constexpr float kLobbyPanelWidth = 800;
inline constexpr float kLobbyPanelRight = kit::kMargin + kLobbyPanelWidth;

// Hidden until the player turns the online race on. Buttons: "Connect", "Quick Match", "Create Room", "Room List",
// "Disconnect", "Create", "Ready", "Start Online Race", "Leave Room", "Kick", each panel's "Back".
ZD_PlexoLobbyManager& MakeLobbyScreen(SceneObject& canvas, ZD_MainMenuHandler& handler);
// The gap slider with its words, the wait for the opponent with a way out, and the opponent's name tag.
SceneObject& MakeOnlineRacePanel(SceneObject& parent);

void RegisterLobbyTemplates();

}  // namespace dravelin::screens
