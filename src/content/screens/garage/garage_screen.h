#pragma once

#include "engine/scene/scene_object.h"
#include "game/garage/main_menu_handler.h"

namespace dravelin::screens {

// The garage over the shown car: its way in from the car selection, the modification menu with its upgrades and rims
// panels, and the way back, which shows the car again as its record has it.
void MakeGarageScreen(SceneObject& canvas, ZD_MainMenuHandler& handler);

}  // namespace dravelin::screens
