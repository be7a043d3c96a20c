#pragma once

#include "engine/core/color.h"
#include "engine/scene/component.h"
#include "engine/scene/layers.h"

namespace dravelin {

enum class LightType { Directional, Point, Spot };

// Light shining along its object's forward axis. The brightest running directional light is the sun; spot and point
// lights count by their nearness to the camera, as many as the quality level allows.
class Light : public Component {
public:
    LightType type = LightType::Point;
    Color color = kWhite;
    float intensity = 1;
    float range = 10;      // Metres, for spot and point lights.
    float spotAngle = 30;  // Degrees, the whole cone.
    bool shadows = false;  // The sun's, at the quality levels that have shadows.
    LayerMask cullingMask = kAllLayers;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace dravelin
