/*
 * Asks the engine for its main camera on every call and keeps nothing in between.
 */
#include "game/common/main_camera.h"

#include "engine/render/camera.h"

namespace dravelin {

Ref<SceneObject> MainCameraObject() {
    Camera* camera = Camera::Main();
    return camera ? &camera->Object() : nullptr;
}

}  // namespace dravelin
