#pragma once

#include "engine/core/color.h"
#include "engine/core/vector.h"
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
    // A point light may stand for a row of like lights, rowCount in all, at whole steps of rowStep from it. The lit
    // program lights each point by the nearest of the row alone, so a step of at least twice the range loses nothing,
    // and the row costs what one light does.
    int rowCount = 1;
    Vec3 rowStep{};

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace dravelin
