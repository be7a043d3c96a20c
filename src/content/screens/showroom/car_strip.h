#pragma once

#include "engine/scene/scene_object.h"
#include "game/garage/menu_car_selection.h"

namespace dravelin::screens {

// A scrolling row of one tile per catalogue car, with arrows at its ends that scroll it a page.
MenuCarSelectionUI& MakeCarStrip(SceneObject& parent, Vec2 size);
// Selects the tile of the car on show and scrolls the strip so that it is in view.
void FollowShownCar(MenuCarSelectionUI& strip, int carIndex);

}  // namespace dravelin::screens
