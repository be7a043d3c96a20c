#pragma once

#include <string>

#include "engine/render/mesh_renderer.h"

namespace dravelin {

// Gives the mesh on its object a garage material by name, each time it is enabled.
class GarageMaterialLoader : public Component {
public:
    static constexpr std::string_view kFolder = "Materials/Garage/";

    std::string MaterialName;
    Ref<dravelin::MeshRenderer> MeshRenderer;

protected:
    void OnEnable() override;
};

// Removes a car and lets go of the materials of the meshes right under it, so their textures leave memory.
class TextureUnloader : public Component {
public:
    std::vector<std::shared_ptr<Material>> Materials;
    Ref<SceneObject> Car;

    void DestroyThisCar();
};

}  // namespace dravelin
