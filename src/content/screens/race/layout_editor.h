#pragma once

#include <string>

#include "engine/scene/scene_object.h"
#include "game/controls/ui_properties_system.h"
#include "game/hud/ui_options_handler.h"
#include "vehicle/mobile_controls.h"

// The driving controls' layout editor, opened from the pause menu: each control of the chosen type can be dragged,
// and the selected one sized and faded. The stored layout applies whenever the race starts.
namespace dravelin::screens {

// Gives a driving control its outline, its select button and its place in the layout under `key`.
UIProperty& MakeArrangeable(SceneObject& control, std::string key);

// The editor over the race: sliders "Size" and "Opacity", buttons "Undo", "Reset", "Save" and "Done" (Esc), which
// returns to the pause menu. Every arrangeable control below `controls` is registered; the pause menu and `hud` are
// hidden while the editor is open.
UIPropertiesSystem& MakeLayoutEditor(SceneObject& canvas, MobileControls& controls, ZD_UIOptionsHandler& pause,
                                     SceneObject& hud);

// From the pause menu: opens the editor of the scene.
void OpenLayoutEditor();

}  // namespace dravelin::screens
