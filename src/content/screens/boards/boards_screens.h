#pragma once

#include "engine/scene/scene_object.h"
#include "game/garage/main_menu_handler.h"

// The main menu's weekly boards and their prizes, the social rewards and support, and the developer consoles.
namespace dravelin::screens {

// Buttons beside the store's: "Boards" ("BOARDS"), "Social" ("SOCIAL"), and in the developer build "Dev" ("DEV").
void MakeBoardsPanels(SceneObject& canvas, ZD_MainMenuHandler& handler);

// Tabs "ONE WAY", "TWO WAY", "TIME ATTACK" and "BOMB" over this week's board, the player's own place and last week's
// winners, with the time left in the week.
SceneObject& MakeLeaderboard(SceneObject& canvas, ZD_MainMenuHandler& handler);
// "Prize" over everything, with its "Claim Prize" ("CLAIM").
void MakePrizePopup(SceneObject& canvas);
// "Social Rewards": a button a social page, each "Social KEY", and "Contact Support".
SceneObject& MakeSocial(SceneObject& canvas, ZD_MainMenuHandler& handler);
// "Developer Consoles": the server, ad and record buttons, each named after what it does.
SceneObject& MakeDevConsoles(SceneObject& canvas, ZD_MainMenuHandler& handler);

}  // namespace dravelin::screens
