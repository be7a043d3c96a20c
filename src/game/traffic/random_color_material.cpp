/*
 * Colours the listed materials at creation and puts a random one of them on the mesh each time the
 * component is disabled.
 */
#include "game/traffic/random_color_material.h"

#include "engine/core/log.h"
#include "engine/core/random.h"

namespace dravelin {

void TrafficCarRandomColorMaterial::RandomColor() {
    Random& random = Random::Game();
    for (const std::shared_ptr<Material>& material : materials) {
        if (!material) continue;
        // Drawn separately for each material, so two may get the same colour.
        const Rgba8 c = random.Pick(trafficCarColor);
        material->SetMainColor({c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f});
    }
}

void TrafficCarRandomColorMaterial::OnDisable() {
    if (materials.empty() || !mesh) return;
    const std::shared_ptr<Material>& picked = Random::Game().Pick(materials);
    if (isLog && picked) Log::Info("MaterialName {}", picked->Name());
    if (mesh->materials.size() < 2) {
        mesh->SetSharedMaterial(picked);
    } else {
        // Only the first slot changes, so the mesh's other materials stay.
        mesh->materials[0] = picked;
    }
}

}  // namespace dravelin
