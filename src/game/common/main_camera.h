#pragma once

#include "engine/scene/scene_object.h"

namespace dravelin {

// The object of the camera that the player sees through, which carries the scene's ears too; none without one.
// Interface sounds are made there so that they are heard the same whichever way the camera turns.
Ref<SceneObject> MainCameraObject();

}  // namespace dravelin
