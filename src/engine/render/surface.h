#pragma once

#include "engine/core/color.h"
#include "engine/render/material_properties.h"

namespace dravelin {

class Material;
class Texture;

// What a material and a renderer's block give the shader, with the values that the material lacks at its defaults.
struct Surface {
    Color color = kWhite;
    Color emission = kBlack;
    Color spec{0.2f, 0.2f, 0.2f, 1};
    Color fresnel{0, 0, 0, 0};
    Color textureTransform{1, 1, 0, 0};
    float metallic = 0;
    float smoothness = 0.5f;
    float occlusion = 0;
    float reflections = 1;
    float highlights = 1;
    float cutoff = 0.5f;
    Texture* texture = nullptr;
};

Surface SurfaceOf(const Material& material, const MaterialPropertyBlock& block);

}  // namespace dravelin
