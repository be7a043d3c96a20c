#pragma once

#include <memory>

#include "engine/core/color.h"
#include "engine/core/vector.h"
#include "engine/scene/component.h"
#include "engine/scene/layers.h"

namespace dravelin {

class Material;
class RenderTarget;

enum class ClearMode {
    Sky,        // The sky of RenderSettings behind everything.
    Color,      // `background` behind everything.
    DepthOnly,  // Draws over what cameras of lower depth drew.
    Nothing,
};

// A view of the scene from its object, looking along the object's forward axis. Cameras draw in the order of their
// depth; those with a target draw into it before the window's.
class Camera : public Component {
public:
    float fieldOfView = 60;  // Vertical, degrees.
    float nearClip = 0.3f;   // Metres.
    float farClip = 1000;
    int depth = 0;
    ClearMode clear = ClearMode::Sky;
    Color background = kBlack;
    LayerMask cullingMask = kAllLayers;
    // Null draws into the window.
    std::shared_ptr<RenderTarget> target;
    // An image pass: when set, the camera's picture reaches the window through this material (shader "ColorGrading").
    std::shared_ptr<Material> imageMaterial;

    // The running camera that draws into the window with the lowest depth; null when there is none.
    static Camera* Main();

    // Width over height of what it draws into.
    float Aspect() const;
    // Pixels of its picture, y up, and the distance in front of the camera as z (negative behind it).
    Vec3 WorldToScreenPoint(Vec3 world) const;
    // The direction from the camera through a pixel of its picture.
    Vec3 ScreenPointToDirection(Vec2 pixel) const;

    // Draws it now, into its target, whether it runs or not: for pictures taken once.
    void Render();

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace dravelin
