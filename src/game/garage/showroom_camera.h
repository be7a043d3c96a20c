#pragma once

#include "engine/core/vector.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"

namespace dravelin {

// Orbits the main camera around the shown car. It holds still until the player first drags, so the car is first seen
// as the scene placed the camera; from then on it turns by drags, and by itself while orbitingNow.
class ZD_ShowroomCamera : public Component {
public:
    Ref<SceneObject> target;
    float distance = 8;  // Metres.
    bool orbitingNow = true;
    float orbitSpeed = 5;  // Degrees a second.
    bool smooth = true;
    float smoothingFactor = 5;
    float minY = 5;  // Degrees of elevation.
    float maxY = 35;
    float dragSpeed = 10;
    float orbitX = 0;  // Degrees about the vertical.
    float orbitY = 0;  // Degrees of elevation.
    bool isDrag = false;

    // A drag's movement in pixels.
    void OnDrag(Vec2 delta);
    void ToggleAutoRotation(bool state) { orbitingNow = state; }

    // Once past ±360 it comes back by a turn, then into [min, max].
    static float ClampAngle(float angle, float min, float max);

private:
    void OnLateUpdate() override;
};

// The surface that the player drags to turn the showroom camera.
class ZD_UIMobileDrag : public Component {
public:
    Ref<ZD_ShowroomCamera> showroomCamera;

    void OnDrag(Vec2 delta);

protected:
    void OnCreate() override;
};

}  // namespace dravelin
