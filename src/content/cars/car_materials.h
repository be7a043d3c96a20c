#pragma once

#include <memory>
#include <vector>

#include "content/cars/surface.h"
#include "engine/core/color.h"

namespace dravelin {

class Material;

enum class LampColor { Head, Tail, Brake, Reverse, Indicator, SirenRed, SirenBlue, BombRed };

// The surface values of each paint finish: gloss, matte, satin and candy.
struct PaintFinish {
    float metallic;
    float smoothness;
    float specular;  // Grey of the specular colour.
};
const PaintFinish& FinishOf(int finish);

// The material of a surface, shared by every car. Paint and lamps have their own.
const std::shared_ptr<Material>& SurfaceMaterial(Surface surface);
// A body's paint: named so that what looks for paint finds it.
std::shared_ptr<Material> PaintMaterial(Color color, int finish);
const std::shared_ptr<Material>& LampMaterial(LampColor lamp);
std::shared_ptr<Material> CaliperMaterial(Color color);
// The soft shadow on the ground, by vertex alpha.
const std::shared_ptr<Material>& ShadowMaterial();
// Neon light on the ground, added to what lies beneath.
std::shared_ptr<Material> GlowMaterial(Color color);

// Materials for a mesh's parts in order; paint takes `paint`.
std::vector<std::shared_ptr<Material>> MaterialsFor(const std::vector<Surface>& parts,
                                                    const std::shared_ptr<Material>& paint);

}  // namespace dravelin
