#include "content/scenes/showroom_studio.h"

#include <tuple>

#include "engine/physics/box_collider.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_settings.h"

namespace dravelin::scenes {
namespace {

constexpr float kFloorSize = 60;  // Metres.
// The strips hang high, out of even the widest view that the menus take beside a panel; their lamps light the car from
// lower down.
constexpr float kStripHeight = 5.6f;
constexpr float kLampHeight = 3.9f;
constexpr float kStripLength = 7;
constexpr float kStripSpacing = 2.6f;
constexpr Color kFloor = Color::Hex(0x0C0D10);
constexpr Color kWall = Color::Hex(0x101216);
constexpr Color kWallBand = Color::Hex(0x1C2029);
constexpr float kBandHeight = 0.8f;  // Metres: low, so that it runs behind the car and under the headings.
constexpr Color kCoveGlow = Color::Hex(0x4A5468);
constexpr Color kStripGlow = Color::Hex(0xE6EEFF);

std::shared_ptr<Material> Surface(const char* name, Color color, float smoothness) {
    auto material = Material::Make("Lit", name);
    material->SetMainColor(color);
    material->SetFloat("_Smoothness", smoothness);
    return material;
}

}  // namespace

void BuildShowroomStudio(SceneObject& root) {
    RenderSettings::reflections = Reflections::Studio;
    RenderSettings::fog = false;
    RenderSettings::ambientSky = Color::Hex(0x30343C);
    RenderSettings::ambientGround = Color::Hex(0x0E0F12);
    RenderSettings::ambientIntensity = 1;
    RenderSettings::exposure = 1;

    SceneObject& floor = root.AddChild("Floor");
    floor.SetLocalRotation(Quat::Euler(90, 0, 0));
    floor.SetLocalScale({kFloorSize, kFloorSize, 1});
    floor.Add<MeshRenderer>(Mesh::Quad(), Surface("Studio Floor", kFloor, 0.7f));
    // The cars stand on their wheels.
    SceneObject& ground = root.AddChild("Ground", {0, -0.5f, 0});
    ground.Add<BoxCollider>().SetSize({kFloorSize, 1, kFloorSize});

    auto coveGlow = Material::Make("Unlit", "Cove Light");
    coveGlow->SetMainColor(kCoveGlow);
    // A curved backdrop would be lost in the dark; a wall well behind the car holds the strip lights' glow.
    // The walls stand beyond the lamps' reach; they are shaded by hand, dark, with a band of light along them.
    auto wall = Material::Make("Unlit", "Studio Wall");
    wall->SetMainColor(kWall);
    auto band = Material::Make("Unlit", "Wall Band");
    band->SetMainColor(kWallBand);
    for (const auto& [name, position, yaw] :
         {std::tuple{"Back Wall", Vec3{0, 6, 14}, 0.0f}, std::tuple{"Side Wall", Vec3{-14, 6, 0}, -90.0f},
          std::tuple{"Other Side Wall", Vec3{14, 6, 0}, 90.0f}, std::tuple{"Front Wall", Vec3{0, 6, -14}, 180.0f}}) {
        SceneObject& panel = root.AddChild(name);
        panel.SetLocalPosition(position);
        panel.SetLocalRotation(Quat::Euler(0, yaw, 0));
        panel.SetLocalScale({28, 12, 1});
        panel.Add<MeshRenderer>(Mesh::Quad(), wall);
        // A line of light where the wall meets the floor marks the room's edge in the dark.
        SceneObject& cove = root.AddChild("Cove Light");
        cove.SetLocalPosition(position + Vec3{0, -5.9f, 0} - Quat::Euler(0, yaw, 0) * Vec3{0, 0, 0.05f});
        cove.SetLocalRotation(Quat::Euler(0, yaw, 0));
        cove.SetLocalScale({28, 0.08f, 0.02f});
        cove.Add<MeshRenderer>(Mesh::Cube(), coveGlow);
        SceneObject& stripe = root.AddChild("Wall Band");
        stripe.SetLocalPosition(position + Vec3{0, kBandHeight - 6, 0} - Quat::Euler(0, yaw, 0) * Vec3{0, 0, 0.05f});
        stripe.SetLocalRotation(Quat::Euler(0, yaw, 0));
        stripe.SetLocalScale({28, 0.5f, 0.02f});
        stripe.Add<MeshRenderer>(Mesh::Cube(), band);
    }

    auto glow = Material::Make("Unlit", "Strip Light");
    glow->SetMainColor(kStripGlow);
    for (int i = -1; i <= 1; ++i) {
        SceneObject& strip = root.AddChild("Strip Light");
        strip.SetLocalPosition({static_cast<float>(i) * kStripSpacing, kStripHeight, 0});
        strip.SetLocalScale({0.12f, 0.04f, kStripLength});
        strip.Add<MeshRenderer>(Mesh::Cube(), glow);
        for (const float z : {-2.5f, 2.5f}) {
            SceneObject& lamp = root.AddChild("Strip Lamp");
            lamp.SetLocalPosition({static_cast<float>(i) * kStripSpacing, kLampHeight, z});
            Light& light = lamp.Add<Light>();
            light.range = 9;
            light.intensity = 1.6f;
            light.color = kStripGlow;
        }
    }
    SceneObject& key = root.AddChild("Key Light");
    key.SetLocalRotation(Quat::Euler(55, -30, 0));
    Light& sun = key.Add<Light>();
    sun.type = LightType::Directional;
    sun.intensity = 0.55f;
    sun.color = Color::Hex(0xDCE4F0);
    sun.shadows = true;
}

}  // namespace dravelin::scenes
