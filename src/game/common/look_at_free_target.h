#pragma once

#include <string>

#include "engine/scene/scene_object.h"

namespace dravelin {

// Turns its object to face a target every frame, leaving the locked axes of its forward direction as they are: a
// label that faces the camera, a sign that follows the car.
class LookAtFreeTarget : public Component {
public:
    Ref<SceneObject> Target;  // None: the main camera.
    bool LockX = false, LockY = false, LockZ = false;
    // Looks for the object named NameToFound instead.
    bool prm = false;
    std::string NameToFound = "Camera_allcars";
    // A target of this name is not followed.
    std::string mmc = "MiniMapCamera";
    // Mirrors the object, for a picture that would read backwards.
    bool reverseX = false;

protected:
    void OnCreate() override;

private:
    void OnUpdate() override;
};

}  // namespace dravelin
