#pragma once

#include <string_view>

#include "engine/scene/scene_object.h"
#include "game/fuel/fill_to_fuel_panel.h"
#include "game/fuel/fuel_monitor.h"

// The refill panel, opened by the fuel service when a car without fuel is to start, and the fuel gauge.
namespace dravelin::screens {

inline constexpr std::string_view kRefillPanelTemplate = "Refill Panel";
// Over the menus and the race's panels, under the shared popups that it may open.
inline constexpr int kRefillSortingOrder = 25;

// Buttons "Fill With Gold", "Watch Video", "Close" (Esc).
FillToFuelPanel& MakeRefillPanel(SceneObject& canvas);
// A button with the fuel icon, the units over the tank and a plus while not full; it opens the refill panel.
FuelMonitor& MakeFuelGauge(SceneObject& parent);

void RegisterFuelTemplates();

}  // namespace dravelin::screens
