#pragma once

#include <string_view>

#include "engine/scene/scene_object.h"
#include "game/graphics/ui_options_manager.h"

// The options panel, over the menu or the paused race. Activating its root opens it; its "Back" button (Esc) closes it.
namespace dravelin::screens {

inline constexpr std::string_view kOptionsMenuTemplate = "Options Menu";
// Over the menus and the race's panels, under the shared popups.
inline constexpr int kOptionsSortingOrder = 20;

// Tabs "Touchscreen", "Accelerometer", "Joystick" and "Low", "Medium", "High"; switches "Anti-aliasing" and
// "Shadows"; sliders "Draw Distance", "Master Volume", "Music Volume"; buttons "Back" and "Quit".
ZD_UIOptionsManager& MakeOptionsMenu(SceneObject& canvas);

void RegisterOptionsMenuTemplate();

// Opens the options panel of the loaded scenes, if there is one.
void OpenOptionsMenu();
// The main menu's fuel gauge of the current car and its options button, under the balances at the top right.
void MakeMenuCorner(SceneObject& menu);

}  // namespace dravelin::screens
