/*
 * Loads a named garage material onto a mesh when enabled, and on request releases a car's
 * materials before destroying the car.
 */
#include "game/common/garage_material_loader.h"

#include "engine/core/log.h"
#include "engine/render/material.h"
#include "engine/scene/resources.h"
#include "engine/scene/scene_object.h"

namespace dravelin {

void GarageMaterialLoader::OnEnable() {
    // The type is qualified because the field of the same name hides it here.
    MeshRenderer = Object().Get<dravelin::MeshRenderer>();
    if (!MeshRenderer) return;
    if (auto material = Resources::Load<Material>(std::string(kFolder) + MaterialName)) {
        MeshRenderer->SetSharedMaterial(std::move(material));
    } else {
        Log::Warning("No garage material {}", MaterialName);
    }
}

void TextureUnloader::DestroyThisCar() {
    // Only direct children are visited; meshes deeper down keep their materials.
    for (const Ref<SceneObject>& child : Object().Children()) {
        const Ref<dravelin::MeshRenderer> renderer = child->Get<dravelin::MeshRenderer>();
        if (!renderer) continue;
        // Replaced for each mesh, so afterwards the field holds the list of the last one visited.
        Materials = renderer->materials;
        for (const std::shared_ptr<Material>& material : Materials) {
            if (!material) continue;
            Log::Info("Material is --> {}", material->Name());
            Resources::Release(material.get());
        }
    }
    if (Car) Car->Destroy();
}

}  // namespace dravelin
