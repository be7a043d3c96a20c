/*
 * Builds a complete stretch of road around the origin as one mesh, adds box colliders, push strips
 * and optional lamp lights as children, then moves the whole object along z with the camera. The
 * geometry is made once and shared, while the materials are made anew for each road from the lit
 * and wet flags. The movement goes unseen only because dashes, rail posts and lamps all repeat
 * within one pattern length. Sizes are used by both the mesh and the colliders or lights, so a
 * change must keep the two in step.
 */
#include "content/world/plain_road.h"

#include <cmath>
#include <utility>

#include "engine/physics/box_collider.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "game/race/barrier_collision_protector.h"

namespace dravelin::world {

namespace {

constexpr float kHalfWidth = PlainRoad::kLaneWidth * PlainRoad::kLanes / 2;  // 7 m
constexpr float kShoulder = 2.5f;                                            // m beyond the outer lines
constexpr float kVerge = 60;                                                 // m of grass each side
constexpr float kLineWidth = 0.15f;
constexpr float kDashLength = 3;   // m; one dash every 12 m
// Must divide kPatternLength evenly, or the dashes would jump at each step of the road: 48 / 12
// gives four whole periods.
constexpr float kDashPeriod = 12;  // m
constexpr float kRailHeight = 0.75f;
constexpr float kRailDepth = 0.3f;
constexpr float kLampSpacing = PlainRoad::kPatternLength;
constexpr float kPoleHeight = 9;
constexpr float kArmLength = 2.2f;
constexpr float kLampLightRange = 22;
constexpr float kPushStripWidth = 1.2f;  // m inside each rail
constexpr float kRoadThickness = 1;      // m of the solid box under the surface
constexpr int kLitLampsEachSide = 6;     // The nearest few carry a light; the renderer takes the nearest of them.

// The values index the builder's index lists, and so the sub-meshes, as well as the material list.
// A new part goes before kPartCount and needs its entry in RoadMaterials.
enum Part { kAsphalt, kPaint, kMetal, kGrass, kGlow, kPartCount };

// Gathers vertices straight into the mesh but keeps the indices apart by part, so shapes can be
// added in any order and still end up as one sub-mesh for each part. Finish must come last, and
// once.
struct Builder {
    Mesh& mesh;
    std::vector<std::vector<std::uint32_t>> parts = std::vector<std::vector<std::uint32_t>>(kPartCount);

    // A flat rectangle facing up, from (x0, z0) to (x1, z1) at height y.
    void Flat(Part part, float x0, float x1, float z0, float z1, float y) {
        Quad(part, {x0, y, z0}, {x0, y, z1}, {x1, y, z1}, {x1, y, z0}, kUp);
    }

    // Corners in order round the rectangle; they are wound to face along the normal.
    void Quad(Part part, Vec3 a, Vec3 b, Vec3 c, Vec3 d, Vec3 normal) {
        // The cross product tells which way the corners turn. If it points against the normal,
        // swapping b and d reverses the turn while a and c stay on the diagonal that both
        // triangles share.
        if (Dot(Cross(b - a, c - a), normal) < 0) std::swap(b, d);
        // Every quad gets four vertices of its own, so neighbouring faces of a box keep separate
        // normals and hard edges.
        const auto first = static_cast<std::uint32_t>(mesh.positions.size());
        for (const Vec3 p : {a, b, c, d}) {
            mesh.positions.push_back(p);
            mesh.normals.push_back(normal);
        }
        for (const std::uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) parts[part].push_back(first + i);
    }

    // A box from `low` to `high`, without its bottom.
    void Box(Part part, Vec3 low, Vec3 high) {
        const Vec3 l = low, h = high;
        Quad(part, {l.x, h.y, l.z}, {l.x, h.y, h.z}, {h.x, h.y, h.z}, {h.x, h.y, l.z}, kUp);
        Quad(part, {l.x, l.y, l.z}, {l.x, h.y, l.z}, {h.x, h.y, l.z}, {h.x, l.y, l.z}, Vec3{0, 0, -1});
        Quad(part, {h.x, l.y, h.z}, {h.x, h.y, h.z}, {l.x, h.y, h.z}, {l.x, l.y, h.z}, kForward);
        Quad(part, {l.x, l.y, h.z}, {l.x, h.y, h.z}, {l.x, h.y, l.z}, {l.x, l.y, l.z}, Vec3{-1, 0, 0});
        Quad(part, {h.x, l.y, l.z}, {h.x, h.y, l.z}, {h.x, h.y, h.z}, {h.x, l.y, h.z}, kRight);
    }

    // Joins the lists in Part order. Each range is recorded before its indices are appended, since
    // the current size is where it starts. An empty part still gets a range of length zero, which
    // keeps sub-mesh and material numbers aligned.
    void Finish() {
        for (const std::vector<std::uint32_t>& part : parts) {
            mesh.subMeshes.push_back({static_cast<int>(mesh.indices.size()), static_cast<int>(part.size())});
            mesh.indices.insert(mesh.indices.end(), part.begin(), part.end());
        }
        mesh.Apply();
    }
};

std::shared_ptr<Mesh> RoadMesh() {
    // Built on the first call and shared by every road after that, so a change to the returned
    // mesh would show on all of them.
    static const std::shared_ptr<Mesh> mesh = [] {
        auto made = std::make_shared<Mesh>();
        Builder b{*made};
        const float z0 = -PlainRoad::kBehind, z1 = PlainRoad::kAhead;
        const float edge = kHalfWidth + kShoulder;
        b.Flat(kAsphalt, -edge, edge, z0, z1, 0);
        b.Flat(kGrass, -edge - kVerge, -edge, z0, z1, -0.05f);
        b.Flat(kGrass, edge, edge + kVerge, z0, z1, -0.05f);
        // Lifted 1 cm off the asphalt so that the paint does not flicker against a surface at the
        // same depth.
        const float lineY = 0.01f;
        for (const float side : {-1.0f, 1.0f}) {
            const float x = side * kHalfWidth;
            b.Flat(kPaint, x - kLineWidth / 2, x + kLineWidth / 2, z0, z1, lineY);
        }
        for (int lane = 1; lane < PlainRoad::kLanes; ++lane) {
            const float x = -kHalfWidth + PlainRoad::kLaneWidth * static_cast<float>(lane);
            // The middle line is solid: the two directions meet there.
            if (lane == PlainRoad::kLanes / 2) {
                // Two stripes with a gap: around x = 0 they run from -0.15 to -0.05 and from 0.05
                // to 0.15.
                b.Flat(kPaint, x - kLineWidth, x - kLineWidth / 3, z0, z1, lineY);
                b.Flat(kPaint, x + kLineWidth / 3, x + kLineWidth, z0, z1, lineY);
                continue;
            }
            for (float z = z0; z < z1; z += kDashPeriod) {
                b.Flat(kPaint, x - kLineWidth / 2, x + kLineWidth / 2, z, z + kDashLength, lineY);
            }
        }
        for (const float side : {-1.0f, 1.0f}) {
            const float x = side * (edge + 0.3f);
            b.Box(kMetal, {x - kRailDepth / 2, kRailHeight - 0.32f, z0}, {x + kRailDepth / 2, kRailHeight, z1});
            // The 4 m spacing must also divide the pattern length. Posts reach up to 0.43 m, where
            // the rail's beam begins.
            for (float z = z0; z < z1; z += 4) {
                b.Box(kMetal, {x - 0.08f, 0, z}, {x + 0.08f, kRailHeight - 0.32f, z + 0.16f});
            }
            const float poleX = side * (edge + 1.2f);
            // Starting at -144, three whole spacings back, puts a lamp at z = 0 and at each
            // multiple of 48, where Make places its lights.
            for (float z = z0; z < z1; z += kLampSpacing) {
                b.Box(kMetal, {poleX - 0.12f, 0, z - 0.12f}, {poleX + 0.12f, kPoleHeight, z + 0.12f});
                // The arm reaches in over the road, from 10.7 m to 8.5 m on the right. On the left
                // the end has the larger x, hence the min and max below, which keep the box's low
                // corner low.
                const float armEnd = poleX - side * kArmLength;
                b.Box(kMetal, {std::min(poleX, armEnd), kPoleHeight - 0.15f, z - 0.1f},
                      {std::max(poleX, armEnd), kPoleHeight, z + 0.1f});
                b.Box(kGlow, {armEnd - 0.35f, kPoleHeight - 0.3f, z - 0.2f},
                      {armEnd + 0.35f, kPoleHeight - 0.15f, z + 0.2f});
            }
        }
        b.Finish();
        return made;
    }();
    return mesh;
}

std::vector<std::shared_ptr<Material>> RoadMaterials(bool lampsLit, bool wet) {
    const auto lit = [](Color color, float smoothness) {
        auto material = Material::Make("Lit");
        material->SetMainColor(color);
        material->SetFloat("_Smoothness", smoothness);
        return material;
    };
    std::vector<std::shared_ptr<Material>> materials(kPartCount);
    materials[kAsphalt] = lit(wet ? Color::Hex(0x26292D) : Color::Hex(0x44474C), wet ? 0.85f : 0.15f);
    materials[kPaint] = lit(Color::Hex(0xE9E9E2), wet ? 0.7f : 0.2f);
    materials[kMetal] = lit(Color::Hex(0xA8AEB5), 0.55f);
    materials[kMetal]->SetFloat("_Metallic", 0.8f);
    materials[kGrass] = lit(wet ? Color::Hex(0x3C5234) : Color::Hex(0x5D7E3E), 0.05f);
    auto glow = Material::Make("Unlit");
    glow->SetMainColor(lampsLit ? Color::Hex(0xFFD9A0) : Color::Hex(0xC9CDD2));
    materials[kGlow] = glow;
    return materials;
}

}  // namespace

SceneObject& PlainRoad::Make(bool lampsLit, bool wet) {
    SceneObject& road = SceneObject::Create("Plain Road");
    road.Add<MeshRenderer>(RoadMesh(), nullptr).materials = RoadMaterials(lampsLit, wet);
    // Centred half its thickness down, so the top lies at y = 0, level with the asphalt. Along z
    // the centre is 384 and the length 1056, which covers -144 to 912 like the mesh.
    SceneObject& ground = road.AddChild("Ground", {0, -kRoadThickness / 2, (kAhead - kBehind) / 2});
    ground.Add<BoxCollider>().SetSize({2 * (kHalfWidth + kShoulder), kRoadThickness, kAhead + kBehind});
    // The rails stop a car, and a strip along each pushes it back onto the road before it grinds along them.
    for (const auto side :
         {ZD_BarrierCollisionProtector::CollisionSide::Left, ZD_BarrierCollisionProtector::CollisionSide::Right}) {
        const float sign = side == ZD_BarrierCollisionProtector::CollisionSide::Left ? -1.0f : 1.0f;
        const float railX = sign * (kHalfWidth + kShoulder + 0.3f);
        SceneObject& rail = road.AddChild("Rail", {railX, kRailHeight, (kAhead - kBehind) / 2});
        // Twice the drawn rail's height and centred on its top edge, so the solid part stands from
        // the ground to 1.5 m.
        rail.Add<BoxCollider>().SetSize({kRailDepth, 2 * kRailHeight, kAhead + kBehind});
        SceneObject& strip =
            road.AddChild("Barrier Push", {railX - sign * kPushStripWidth / 2, kRailHeight, (kAhead - kBehind) / 2});
        BoxCollider& trigger = strip.Add<BoxCollider>();
        trigger.SetSize({kPushStripWidth, 2 * kRailHeight, kAhead + kBehind});
        trigger.SetTrigger(true);
        strip.Add<ZD_BarrierCollisionProtector>().collisionSide = side;
    }
    if (lampsLit) {
        for (const float side : {-1.0f, 1.0f}) {
            // The same sum as the arm's end in the mesh, 8.5 m from the centre, so the light hangs
            // under the drawn lamp head.
            const float x = side * (kHalfWidth + kShoulder + 1.2f - kArmLength);
            for (int i = 0; i < kLitLampsEachSide; ++i) {
                SceneObject& lamp =
                    road.AddChild("Lamp Light", {x, kPoleHeight - 0.6f, kLampSpacing * static_cast<float>(i)});
                Light& light = lamp.Add<Light>();
                light.type = LightType::Point;
                light.color = Color::Hex(0xFFC98A);
                light.intensity = 2.2f;
                light.range = kLampLightRange;
            }
        }
    }
    road.Add<PlainRoad>();
    return road;
}

void PlainRoad::OnUpdate() {
    const Camera* camera = Camera::Main();
    if (!camera) return;
    // Rounds down to a whole pattern: a camera at 100 puts the road at 96, one at -10 puts it at
    // -48. The camera is thus 0 to 48 m past the road's origin, with at least 144 m of road behind
    // it and over 864 m ahead.
    const float z = std::floor(camera->Object().Position().z / kPatternLength) * kPatternLength;
    if (Object().Position().z != z) Object().SetPosition({0, 0, z});
}

}  // namespace dravelin::world
