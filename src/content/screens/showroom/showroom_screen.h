#pragma once

#include <string>
#include <string_view>

#include "engine/scene/scene_object.h"
#include "game/garage/main_menu_handler.h"
#include "game/garage/menu_car_selection.h"

namespace dravelin::screens {

// The race scenes that the race set-up offers, by the names their scenes have.
inline constexpr const char* kRaceScenes[] = {"HighwaySunny", "HighwayNight", "HighwayRainy"};
// The same places as the player knows them.
inline constexpr const char* kRaceSceneLabels[] = {"SUNNY", "NIGHT", "RAIN"};

// The player's name for a race scene; any other name as it stands.
std::string RaceSceneLabel(std::string_view scene);

// The showroom's screens over the shown car: the car selection with its name, arrows, buy and select buttons and the
// strip of tiles; the race set-up; the loading bar; the balances and the drag surface behind them all. Fills in the
// handler's widget fields.
void MakeShowroomScreens(SceneObject& canvas, ZD_MainMenuHandler& handler);

// The car's own actions stand at the bottom right, over the strip: the main one (buy or select) at the bottom, a second
// one above it, as wide. Reference units.
inline constexpr Vec2 kCarActionSize{440, 128};
inline constexpr float kCarActionBottom = 48 + 160 + 24;

}  // namespace dravelin::screens
