/*
 * Puts a mesh renderer in the draw registry while it is enabled, and manages the materials it
 * holds. These are shared with other renderers until OwnMaterial swaps a slot for a private copy.
 */
#include "engine/render/mesh_renderer.h"

#include "engine/render/draw_registry.h"
#include "engine/render/material.h"

namespace dravelin {

MeshRenderer::MeshRenderer(std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material) : mesh(std::move(mesh)) {
    materials.push_back(std::move(material));
}

const std::shared_ptr<Material>& MeshRenderer::SharedMaterial() const {
    // The method returns a reference, so an empty list needs a null pointer that outlives the
    // call.
    static const std::shared_ptr<Material> none;
    return materials.empty() ? none : materials.front();
}

void MeshRenderer::SetSharedMaterial(std::shared_ptr<Material> material) {
    if (materials.empty()) {
        materials.push_back(std::move(material));
    } else {
        materials.front() = std::move(material);
    }
}

Material& MeshRenderer::OwnMaterial(int index) {
    // Slots skipped by growing stay null; only the one asked for is filled. The index must not be
    // negative.
    if (index >= static_cast<int>(materials.size())) materials.resize(index + 1);
    if (index >= static_cast<int>(owned_.size())) owned_.resize(index + 1, nullptr);
    std::shared_ptr<Material>& slot = materials[index];
    // The copy stays its own only while nobody put another material in its place.
    if (!slot || slot.get() != owned_[index]) {
        // Copies whatever the slot holds now, leaving the shared original untouched; an empty slot
        // gets a default "Lit" material.
        slot = slot ? std::make_shared<Material>(*slot) : Material::Make();
        owned_[index] = slot.get();
    }
    return *slot;
}

void MeshRenderer::OnEnable() {
    DrawRegistry::meshRenderers.Add(this);
}

void MeshRenderer::OnDisable() {
    DrawRegistry::meshRenderers.Remove(this);
}

}  // namespace dravelin
