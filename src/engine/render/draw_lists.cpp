/*
 * Gathers what a camera can see into draw items and puts them in drawing order. CollectMeshItems
 * and CollectEffects filter the registered components by layer, distance or frustum and append to
 * the caller's lists, which SortDrawLists then orders. Collecting reads the eye, the shadow switch
 * and the chosen lights from pass, so these must be set for this camera first.
 */
#include "engine/render/draw_lists.h"

#include <algorithm>

#include "engine/render/camera.h"
#include "engine/render/draw_registry.h"
#include "engine/render/glm_conversions.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/pass_state.h"
#include "engine/render/quality.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/layers.h"
#include "engine/scene/scene_object.h"

namespace dravelin {
namespace {

// From this queue on, an item joins the transparent list even when its blend is opaque.
constexpr int kTransparentQueueStart = 2500;
constexpr int kParticleQueue = 3000;

// Cutout takes precedence over textured, and a texture in the property block counts like the
// material's own. Shadows and lights matter to lit materials alone; the other shaders return
// before they are looked at.
ProgramId ProgramFor(const Material& material, const MaterialPropertyBlock& block, BlendMode blend, bool shadowed,
                     int lights) {
    const bool cutout = blend == BlendMode::Cutout;
    const bool textured = material.GetTexture("_MainTex") || block.GetTexture("_MainTex");
    if (material.Shader() == "Particles") return ProgramId::Particles;
    if (material.Shader() == "Unlit") {
        return cutout ? ProgramId::UnlitCutout : (textured ? ProgramId::UnlitTextured : ProgramId::Unlit);
    }
    const SurfaceKind kind = cutout ? SurfaceKind::Cutout : (textured ? SurfaceKind::Textured : SurfaceKind::Plain);
    return LitVariant(kind, shadowed, lights);
}

// Picks the level with the greatest starting distance already reached, so the list needs no order;
// the renderer's own mesh serves nearer than that. A higher bias keeps detail longer: at 40 m with
// a bias of 2 the scaled distance is 20, which picks a level from 10 m over one from 30 m.
Mesh* ChooseLod(MeshRenderer& renderer, float distance) {
    Mesh* chosen = renderer.mesh.get();
    const float scaled = distance / std::max(Quality::Current().lodBias, 0.01f);
    float from = 0;
    for (const MeshLod& lod : renderer.lods) {
        if (lod.mesh && scaled >= lod.fromDistanceMetres && lod.fromDistanceMetres >= from) {
            chosen = lod.mesh.get();
            from = lod.fromDistanceMetres;
        }
    }
    return chosen;
}

}  // namespace

const Material* MaterialOfPart(const MeshRenderer& renderer, const Mesh& mesh, int part) {
    if (mesh.Part(part).indexCount <= 0) return nullptr;
    // With two materials, part 3 takes the one at index 1. The list must not be empty, as size() -
    // 1 would wrap round; CollectMeshItems checks that beforehand. The result may also be null for
    // an empty slot.
    return renderer.materials[std::min<std::size_t>(part, renderer.materials.size() - 1)].get();
}

void CollectMeshItems(const Camera& camera, const Frustum& frustum, std::vector<DrawItem>& opaque,
                      std::vector<DrawItem>& transparent) {
    for (MeshRenderer* renderer : DrawRegistry::meshRenderers.Items()) {
        if (!renderer->mesh || renderer->materials.empty()) continue;
        SceneObject& object = renderer->Object();
        if ((camera.cullingMask & MaskOf(object.Layer())) == 0) continue;
        const glm::mat4 model = ModelOf(object);
        // Box and distance come from the renderer's main mesh, whichever level of detail is drawn,
        // so culling doesn't shift when the level changes.
        const WorldBox box = BoxOf(renderer->mesh->LocalBounds(), model);
        if (!frustum.Touches(box.center, box.extents)) continue;
        const float distance = glm::distance(box.center, pass.eye);
        // Zero or less means no distance limit. The bias stretches the limit too: 50 m becomes 100
        // m at a bias of 2.
        if (renderer->cullDistanceMetres > 0 && distance > renderer->cullDistanceMetres * Quality::Current().lodBias) {
            continue;
        }
        Mesh* mesh = ChooseLod(*renderer, distance);
        const LightSet lights = LightsOf(box);
        for (int i = 0; i < mesh->SubMeshCount(); ++i) {
            const Material* material = MaterialOfPart(*renderer, *mesh, i);
            if (!material) continue;
            DrawItem item;
            item.renderer = renderer;
            item.mesh = mesh;
            item.material = material;
            item.part = mesh->Part(i);
            item.model = model;
            item.blend = material->EffectiveBlend();
            item.queue = material->RenderQueue();
            item.distance = distance;
            item.lights = lights;
            item.program = ProgramFor(*material, renderer->PropertyBlock(), item.blend,
                                      pass.shadowsOn && renderer->receiveShadows, lights.count);
            // Cutout parts stay with the opaque ones unless their queue moves them.
            const bool blended = item.blend == BlendMode::Transparent || item.blend == BlendMode::Additive;
            (blended || item.queue >= kTransparentQueueStart ? transparent : opaque).push_back(item);
        }
    }
}

void CollectEffects(const Camera& camera, const Frustum& frustum, std::vector<DrawItem>& transparent) {
    for (ParticleSystem* system : DrawRegistry::particleSystems.Items()) {
        // Systems are tested for particles and layer but not against the frustum. Their blend
        // isn't stored in the item either; DrawParticles takes it from the material.
        if (system->ParticleCount() == 0) continue;
        if ((camera.cullingMask & MaskOf(system->Object().Layer())) == 0) continue;
        DrawItem item;
        item.particles = system;
        item.queue = system->material ? system->material->RenderQueue() : kParticleQueue;
        item.distance = glm::distance(ToGlm(system->Object().Position()), pass.eye);
        transparent.push_back(item);
    }
    for (SpriteRenderer* sprite : DrawRegistry::sprites.Items()) {
        const SceneObject& object = sprite->Object();
        if ((camera.cullingMask & MaskOf(object.Layer())) == 0) continue;
        const glm::vec3 at = ToGlm(object.Position());
        // The longer side, taken whole, exceeds half the diagonal, so the box holds the sprite
        // however it turns: a 2 by 2 sprite reaches 1.41 from its centre and is given 2.
        const float reach = std::max(sprite->size.x, sprite->size.y) * std::max(object.Scale().x, object.Scale().y);
        if (!frustum.Touches(at, glm::vec3(reach))) continue;
        DrawItem item;
        item.sprite = sprite;
        item.queue = kParticleQueue;
        item.distance = glm::distance(at, pass.eye);
        transparent.push_back(item);
    }
}

void SortDrawLists(std::vector<DrawItem>& opaque, std::vector<DrawItem>& transparent) {
    std::sort(opaque.begin(), opaque.end(), [](const DrawItem& a, const DrawItem& b) {
        if (a.queue != b.queue) return a.queue < b.queue;
        if (a.program != b.program) return a.program < b.program;
        // Comparing addresses merely groups equal materials; the order among different ones means
        // nothing. Within a group nearer items come first, so their depth can hide later ones.
        if (a.material != b.material) return a.material < b.material;
        return a.distance < b.distance;
    });
    // Parts of one mesh share queue and distance. The stable sort keeps them in the order they
    // were collected, so they don't swap places between frames.
    std::stable_sort(transparent.begin(), transparent.end(), [](const DrawItem& a, const DrawItem& b) {
        if (a.queue != b.queue) return a.queue < b.queue;
        return a.distance > b.distance;
    });
}

}  // namespace dravelin
