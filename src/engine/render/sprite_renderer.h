#pragma once

#include <memory>

#include "engine/core/color.h"
#include "engine/core/vector.h"
#include "engine/render/material.h"
#include "engine/scene/component.h"

namespace dravelin {

class Texture;

// A picture on a quad at its object: a billboard that faces the camera, or lying in the object's x-y plane.
class SpriteRenderer : public Component {
public:
    std::shared_ptr<Texture> texture;  // Null is plain colour.
    Color color = kWhite;
    Vec2 size{1, 1};  // Metres, scaled by the object.
    bool billboard = true;
    // Billboards may keep their up axis and turn only about it, as trees seen from the road.
    bool keepUpright = false;
    BlendMode blend = BlendMode::Transparent;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace dravelin
