#include "content/world/highway_road.h"

#include <cmath>
#include <string>

#include "content/world/highway_chunk.h"
#include "content/world/highway_look.h"
#include "content/world/rain.h"
#include "content/world/scenery_builder.h"
#include "engine/physics/box_collider.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/template.h"
#include "game/race/barrier_collision_protector.h"
#include "game/race/fix_floating_origin.h"
#include "game/race/road_pooling.h"

namespace dravelin::world {

namespace {

constexpr float kRoadThickness = 1;         // m of the solid box under the surface
constexpr float kRailColliderDepth = 0.3f;  // m
constexpr float kPushStripWidth = 1.2f;     // m inside each rail
constexpr float kLampLightRange = 24;       // m
constexpr int kLitLampsEachSide = 3;        // The nearest few carry a real light; the pools on the road do the rest.

std::vector<std::shared_ptr<Material>> Materials(const HighwayLook& look) {
    const auto lit = [](float smoothness) {
        auto material = Material::Make("Lit");
        material->SetFloat("_Smoothness", smoothness);
        return material;
    };
    std::vector<std::shared_ptr<Material>> materials(kRoadPartCount);
    materials[kAsphalt] = lit(look.asphaltSmoothness);
    materials[kMatte] = lit(0.08f);
    materials[kMetal] = lit(0.55f);
    materials[kMetal]->SetMainColor(Color::Hex(0xA8AEB5));
    materials[kMetal]->SetFloat("_Metallic", 0.8f);
    materials[kGlow] = Material::Make("Unlit");
    if (look.lampsLit) materials[kGlow]->SetMainColor(Color{1.6f, 1.5f, 1.3f, 1});
    materials[kLightPool] = Material::Make("Unlit");
    materials[kLightPool]->SetBlend(BlendMode::Additive);
    return materials;
}

void Show(SceneObject& object, std::shared_ptr<Mesh> full, std::shared_ptr<Mesh> coarse, float coarseFrom,
          const std::vector<std::shared_ptr<Material>>& materials) {
    MeshRenderer& renderer = object.Add<MeshRenderer>();
    renderer.mesh = std::move(full);
    if (coarse) renderer.lods = {{std::move(coarse), coarseFrom}};
    renderer.materials = materials;
    renderer.castShadows = false;
}

// Detail is chosen by the distance to a mesh's middle, which for the scenery off to one side lies far from the road:
// this turns it coarse about where the road beside it does.
float BeyondCoarseFrom(const Mesh& beyond) {
    return std::hypot(beyond.LocalBounds().Center().x, kCoarseFromMetres);
}

}  // namespace

void HighwayRoad::Build(SceneObject& root, const HighwayLook& look) {
    root.Add<HighwayRoad>();
    // The chunks stand switched off as the pool's segments, and the pool lays copies of them end to end, from one chunk
    // behind the start.
    ZD_RoadPooling& pool = root.AddChild("Road Pool").Add<ZD_RoadPooling>();
    pool.roadAmountInPool = 1;
    pool.automaticRoadLength = false;
    pool.manualRoadLength = kChunkLength;
    const std::vector<std::shared_ptr<Material>> materials = Materials(look);
    for (int slot = 0; slot < kChunkCount; ++slot) {
        const ChunkParts full = ChunkMeshes(look, slot, false), coarse = ChunkMeshes(look, slot, true);
        const TemplatePtr recipe =
            Template::Make("Chunk " + std::to_string(slot + 1), [full, coarse, materials, slot](SceneObject& chunk) {
                chunk.SetLocalPosition({0, 0, kChunkLength * static_cast<float>(slot - 1)});
                Show(chunk, full.road, coarse.road, kCoarseFromMetres, materials);
                for (std::size_t side = 0; side < full.beyond.size(); ++side) {
                    if (!full.beyond[side]) continue;
                    Show(chunk.AddChild(side == 0 ? "Beyond Left" : "Beyond Right"), full.beyond[side],
                         coarse.beyond[side], BeyondCoarseFrom(*full.beyond[side]), materials);
                }
            });
        SceneObject& chunk = recipe->Build(&root);
        chunk.SetActive(true);
        pool.roadObjects.push_back({chunk});
    }

    const float length = PlainRoad::kAhead + PlainRoad::kBehind;
    const float middle = (PlainRoad::kAhead - PlainRoad::kBehind) / 2;
    SceneObject& ground = root.AddChild("Ground", {0, -kRoadThickness / 2, middle});
    ground.Add<BoxCollider>().SetSize({2 * (kHalfRoadWidth + kShoulder), kRoadThickness, length});
    // The rails stop a car, and a strip inside each pushes it back onto the road before it grinds along them.
    using Side = ZD_BarrierCollisionProtector::CollisionSide;
    for (const Side side : {Side::Left, Side::Right}) {
        const float sign = side == Side::Left ? -1.0f : 1.0f;
        SceneObject& rail = root.AddChild("Rail", {sign * kRailOffset, kRailHeight, middle});
        rail.Add<BoxCollider>().SetSize({kRailColliderDepth, 2 * kRailHeight, length});
        SceneObject& strip =
            root.AddChild("Barrier Push", {sign * (kRailOffset - kPushStripWidth / 2), kRailHeight, middle});
        BoxCollider& trigger = strip.Add<BoxCollider>();
        trigger.SetSize({kPushStripWidth, 2 * kRailHeight, length});
        trigger.SetTrigger(true);
        strip.Add<ZD_BarrierCollisionProtector>().collisionSide = side;
    }
    if (!look.lampsLit) return;
    for (const float side : {-1.0f, 1.0f}) {
        const float x = side * (kHalfRoadWidth + kShoulder + 1.2f - 2.2f);
        const float stagger = side < 0 ? 0 : kSegmentLength / 2;
        // One light for the side's row: the lamps stand twice their reach apart, so each point meets one at most.
        SceneObject& lamp = root.AddChild("Lamp Light", {x, 8.4f, stagger});
        Light& light = lamp.Add<Light>();
        light.type = LightType::Point;
        light.color = Color::Hex(0xFFC98A);
        light.intensity = 1.5f;
        light.range = kLampLightRange;
        light.rowCount = kLitLampsEachSide;
        light.rowStep = {0, 0, kSegmentLength};
    }
}

void HighwayRoad::OnEnable() {
    ZD_FixFloatingOrigin::Shifted.Subscribe(this, &HighwayRoad::WorldShifted);
}

void HighwayRoad::OnDisable() {
    ZD_FixFloatingOrigin::Shifted.Unsubscribe(this);
}

void HighwayRoad::OnUpdate() {
    const Camera* camera = Camera::Main();
    if (!camera) return;
    const float cameraZ = camera->Object().Position().z;
    // The pattern stays where the world's shifts put it, so that a shift shows nothing new.
    const auto shift = static_cast<float>(std::fmod(shiftZ_, static_cast<double>(kSceneryPeriod)));
    const float z = std::floor((cameraZ - shift) / kSegmentLength) * kSegmentLength + shift;
    if (Object().Position().z != z) Object().SetPosition({0, 0, z});
}

void RegisterHighwayRoads() {
    for (const HighwayLook& look : HighwayLooks()) {
        Template::Register(std::string(look.templateName),
                           [&look](SceneObject& root) { HighwayRoad::Build(root, look); });
    }
    RegisterRain();
}

}  // namespace dravelin::world
