#pragma once

#include <glm/glm.hpp>
#include <vector>

#include "engine/render/frustum.h"
#include "engine/render/light_sets.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/programs.h"

namespace dravelin {

class Camera;
class MeshRenderer;
class ParticleSystem;
class SpriteRenderer;

struct DrawItem {
    MeshRenderer* renderer = nullptr;
    ParticleSystem* particles = nullptr;
    SpriteRenderer* sprite = nullptr;
    Mesh* mesh = nullptr;
    const Material* material = nullptr;
    SubMesh part;
    glm::mat4 model{1};
    BlendMode blend = BlendMode::Opaque;
    ProgramId program = ProgramId::Lit;
    int queue = 2000;
    float distance = 0;
    LightSet lights;
};

// What the camera sees of the mesh renderers, in the opaque list or the see-through one by their blend and queue.
void CollectMeshItems(const Camera& camera, const Frustum& frustum, std::vector<DrawItem>& opaque,
                      std::vector<DrawItem>& transparent);
// Particle systems and sprites, which are always see-through.
void CollectEffects(const Camera& camera, const Frustum& frustum, std::vector<DrawItem>& transparent);
// Opaque things by queue, then program and material, to change the least state between them; see-through ones by
// queue, then from far to near.
void SortDrawLists(std::vector<DrawItem>& opaque, std::vector<DrawItem>& transparent);
// The last material serves the parts beyond the list; an empty part draws nothing.
const Material* MaterialOfPart(const MeshRenderer& renderer, const Mesh& mesh, int part);

}  // namespace dravelin
