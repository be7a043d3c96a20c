#pragma once

#include <vector>

#include "engine/core/color.h"
#include "engine/core/ref.h"
#include "engine/render/material_properties.h"
#include "engine/scene/component.h"

namespace dravelin {

class CarLight;
class Light;
class MeshRenderer;

// Lights a lamp's lenses, and its beams, as bright as the brightest of the car's simulated lamps that it shows.
class LampGlow : public Component {
public:
    std::vector<Ref<CarLight>> sources;
    Ref<MeshRenderer> lens;
    std::vector<Ref<Light>> beams;
    Color rest;      // Glow of the lens when the lamp is off.
    Color lit;       // Glow at full brightness.
    float from = 0;  // Brightness at which the lens begins to glow: brake lenses wait for more than the tail.
    float beamIntensity = 0;

    // The glow shown now, 0..1.
    float Level() const { return level_; }

private:
    void OnLateUpdate() override;

    MaterialPropertyBlock block_;
    float level_ = -1;
};

}  // namespace dravelin
