#pragma once

#include <memory>
#include <vector>

#include "content/cars/body_surface.h"
#include "content/cars/mesh_builder.h"
#include "engine/core/color.h"

namespace dravelin {

class Material;

inline constexpr int kSpoilerCount = 14;
inline constexpr int kDecalSlots = 4;  // Front, back, left, right.

// Neon colours in the order of their indices.
struct NeonColor {
    const char* name;
    Color color;
};
const std::vector<NeonColor>& NeonColors();

// Spoiler `index` on the boot lid or the roof's rear edge; its paint is the mesh's first material.
void AddSpoiler(MeshBuilder& mesh, const BodySurface& body, int index);
// A light bar on the roof: the base, then each half.
void AddSirenBase(MeshBuilder& mesh, const BodySurface& body);
void AddSirenLamp(MeshBuilder& mesh, const BodySurface& body, float side);
// Light strips under the sills.
void AddNeonStrips(MeshBuilder& mesh, const BodySurface& body);
// A textured patch for a decal slot.
void AddDecalSlot(MeshBuilder& mesh, const BodySurface& body, int slot);
// A bomb strapped to the roof.
void AddBomb(MeshBuilder& mesh, const BodySurface& body);
Vec3 BombLampPosition(const BodySurface& body);

// At least eight decals and the blank one. Without a drawing context they are plain colours.
const std::vector<std::shared_ptr<Material>>& DecalMaterials();
const std::shared_ptr<Material>& BlankDecalMaterial();

}  // namespace dravelin
