#pragma once

#include "engine/scene/scene_object.h"

namespace dravelin {

// The object of the camera that the player sees through; none without one. Interface sounds are made there, and
// labels that face the player turn to it.
Ref<SceneObject> MainCameraObject();

}  // namespace dravelin
