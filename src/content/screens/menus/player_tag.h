#pragma once

#include "engine/scene/scene_object.h"

// The player's name and id number on the car selection, and the panel that changes the name.
namespace dravelin::screens {

// "Player Tag" under the fuel gauge with its "Change Name" button; the panel "Name Panel" on the canvas holds the
// field "Name Field", "Save Name" and "Close Name".
void MakePlayerTag(SceneObject& menu, SceneObject& canvas);

}  // namespace dravelin::screens
