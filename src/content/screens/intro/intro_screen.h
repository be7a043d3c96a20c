#pragma once

#include "engine/scene/scene_object.h"
#include "game/front/intro.h"

namespace dravelin::screens {

// The intro's canvas: the clip across the whole screen, a black cover over it while it starts, and the loading bar
// that follows it. Fills in the intro's widget fields.
void MakeIntroScreen(SceneObject& canvas, Intro& intro);

}  // namespace dravelin::screens
