#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/render/material_properties.h"
#include "engine/scene/component.h"

namespace dravelin {

class Material;
class Mesh;

// A coarser mesh for things seen from afar.
struct MeshLod {
    std::shared_ptr<Mesh> mesh;
    float fromDistanceMetres = 0;
};

// Draws a shared mesh at its object's pose, one material for each part of the mesh (the last serves the parts beyond).
class MeshRenderer : public Component {
public:
    std::shared_ptr<Mesh> mesh;
    std::vector<std::shared_ptr<Material>> materials;
    // Beyond each distance its mesh stands in; the quality level stretches the distances.
    std::vector<MeshLod> lods;
    // Not drawn beyond this distance; 0 is no limit.
    float cullDistanceMetres = 0;
    bool castShadows = true;
    bool receiveShadows = true;
    // Baked lighting: which lightmap, and where in it (scale x, y, offset x, y). A copy takes them over from its
    // original.
    int lightmapIndex = -1;
    std::array<float, 4> lightmapScaleOffset{1, 1, 0, 0};

    MeshRenderer() = default;
    MeshRenderer(std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material);

    const std::shared_ptr<Material>& SharedMaterial() const;
    void SetSharedMaterial(std::shared_ptr<Material> material);
    // A copy of its own, made on first use, so that a change does not reach the other renderers.
    Material& OwnMaterial(int index = 0);

    // Values that override those of its materials for this renderer alone; an empty block overrides nothing.
    void SetPropertyBlock(const MaterialPropertyBlock& block) { block_ = block; }
    void GetPropertyBlock(MaterialPropertyBlock& block) const { block = block_; }
    const MaterialPropertyBlock& PropertyBlock() const { return block_; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    MaterialPropertyBlock block_;
    std::vector<const Material*> owned_;
};

}  // namespace dravelin
