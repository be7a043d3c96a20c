#pragma once

#include "engine/scene/scene_object.h"

namespace dravelin::screens {

// The older upgrade shop of the developer build: three cash levels each of power, brake, grip and nitro, and the
// chassis sliders of the car on display with a save of what they changed. The shop's managers live on it.
SceneObject& MakeOlderShop(SceneObject& panel);

}  // namespace dravelin::screens
