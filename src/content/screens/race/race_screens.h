#pragma once

#include <string_view>

#include "engine/scene/scene_object.h"
#include "game/hud/ui_count_down.h"
#include "game/hud/ui_dynamic_score_displayer.h"
#include "game/hud/ui_game_over_panel.h"
#include "game/hud/ui_gameplay_panel.h"
#include "game/hud/ui_options_handler.h"
#include "vehicle/mobile_controls.h"

// The panels of a race: what the player reads while driving, the near-miss pop-ups, the countdown, the pause menu
// and the results. Each builds under a canvas and is wired to its rule component; the race's events show them.
namespace dravelin::screens {

inline constexpr std::string_view kRaceScreensTemplate = "Race Screens";
inline constexpr std::string_view kScorePopupTemplate = "Score Popup";
// Over the scene, under the shared popups.
inline constexpr int kRaceSortingOrder = 10;

// Buttons: "Pause" (Esc).
ZD_UIGameplayPanel& MakeGameplayPanel(SceneObject& canvas);
ZD_UIDynamicScoreDisplayer& MakeScorePopups(SceneObject& canvas);
ZD_UICountDown& MakeCountDown(SceneObject& canvas);
// The driving controls of every control type, each with its key: "Gas", "Brake", "Left", "Right", "Nitrous",
// "Flash", "View", the steering wheel and the joystick. Shown only while the run goes on.
MobileControls& MakeDrivingControls(SceneObject& canvas);
// Buttons: "Resume" ("RESUME", Esc), "Restart", "Camera", "Options", "Edit Controls", "Main Menu".
ZD_UIOptionsHandler& MakePauseMenu(SceneObject& canvas);
// Buttons: "Watch Ad" (only where rewarded videos can be shown), "Restart", "Main Menu".
ZD_UIGameOverPanel& MakeResultsPanel(SceneObject& canvas);

// All five on a canvas of their own, as the template kRaceScreensTemplate; and the pop-up label.
void RegisterRaceScreenTemplates();

}  // namespace dravelin::screens
