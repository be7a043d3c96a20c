/*
 * Fits a car model's scene tree with the components that customise it. AddCarCustomisation looks
 * parts up by fixed paths below the root and hangs a manager on each customisation group it finds;
 * paint, glass, spoilers, neons, sirens and decals also get a part component on each child. A
 * missing group is skipped, so a model may offer just some of them. The root's name without its
 * clone mark is the key for the catalogue limits and the name given to the body controller and to
 * the paint and glass managers.
 */
#include "game/garage/car_model_customisation.h"

#include <string>

#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene_object.h"
#include "game/car/car_body_controller.h"
#include "game/car/car_customization.h"
#include "game/car/car_customization_performance.h"
#include "game/car/car_record.h"
#include "game/garage/car_customization_material.h"
#include "game/garage/decal_manager.h"
#include "game/garage/glass_manager.h"
#include "game/garage/mod_applier.h"
#include "game/garage/neon_manager.h"
#include "game/garage/paint_manager.h"
#include "game/garage/siren_manager.h"
#include "game/garage/spoiler_manager.h"
#include "game/garage/upgrade_components.h"
#include "game/garage/upgrade_manager.h"
#include "game/garage/wheel_manager.h"
#include "vehicle/car_catalogue.h"

namespace dravelin {

namespace {

// Parts of a car model, as the model names them.
constexpr std::string_view kExterior = "Exterior";
constexpr std::string_view kInterior = "Interior";
constexpr std::string_view kLowSteeringWheel = "Exterior/Steering Wheel Low";
constexpr std::string_view kHighSteeringWheel = "Interior/Steering Wheel High";
constexpr std::string_view kShell = "Exterior/Body Paint";
constexpr std::string_view kWindows = "Exterior/Windows";
constexpr std::string_view kSpoilers = "Exterior/Spoilers";
constexpr std::string_view kNeons = "Exterior/Neons";
constexpr std::string_view kSirens = "Exterior/Sirens";
constexpr std::string_view kDecals = "Exterior/Decals";
constexpr std::string_view kUpgrades = "Customisation/Upgrades";
constexpr std::string_view kPaint = "Customisation/Paint";
constexpr std::string_view kGlass = "Customisation/Glass";
constexpr std::string_view kRims = "Customisation/Rims";
constexpr std::string_view kPaintMaterial = "Body Paint";
constexpr std::string_view kGlassMaterial = "Glass";
constexpr const char* kCalipers[4] = {"Calipers/Caliper FL", "Calipers/Caliper FR", "Calipers/Caliper RL",
                                      "Calipers/Caliper RR"};

// Finds a slot by material name, passing over empty slots. The result 0 stands both for a match in
// the first slot and for no match, so a caller can't tell a missing material from the first one.
int MaterialIndex(const MeshRenderer& renderer, std::string_view name) {
    for (size_t i = 0; i < renderer.materials.size(); ++i)
        if (renderer.materials[i] && renderer.materials[i]->Name() == name) return static_cast<int>(i);
    return 0;
}

// Adds the bare component and sets nothing on it, unlike PointParts, which also hands over a
// renderer and a material slot.
template <class Part>
void MarkChildren(SceneObject& manager) {
    for (const Ref<SceneObject>& child : manager.Children()) child->Add<Part>();
}

// Each child of the manager becomes a part that colours that material of the mesh.
template <class Part>
void PointParts(SceneObject& manager, const Ref<SceneObject>& mesh, std::string_view material) {
    // The renderer is looked up once and shared by the children. Without a mesh or a renderer the
    // parts are still added, but with a null bodyRenderer and their default index.
    const Ref<MeshRenderer> renderer = mesh ? mesh->Get<MeshRenderer>() : nullptr;
    for (const Ref<SceneObject>& child : manager.Children()) {
        auto& part = child->Add<Part>();
        part.bodyRenderer = renderer;
        if (renderer) part.index = MaterialIndex(*renderer, material);
    }
}

void AddUpgrades(SceneObject& upgrades, const CarSpec* spec) {
    upgrades.Add<ZD_VehicleUpgrade_UpgradeManager>();
    // Reuses a node that the model already has and creates it otherwise, so the upgrades below
    // don't depend on how complete the model is.
    const auto child = [&upgrades](std::string_view name) -> SceneObject& {
        const Ref<SceneObject> found = upgrades.FindChild(name);
        return found ? *found : upgrades.AddChild(std::string(name));
    };
    auto& engine = child("Engine").Add<ZD_VehicleUpgrade_Engine>();
    auto& handling = child("Handling").Add<ZD_VehicleUpgrade_Handling>();
    auto& brake = child("Brake").Add<ZD_VehicleUpgrade_Brake>();
    child("NOS").Add<ZD_VehicleUpgrade_NOS>();
    auto& speed = child("Speed").Add<ZD_VehicleUpgrade_Speed>();
    // A car with no catalogue entry keeps the components' own maximums. The check comes after the
    // adds, so that such a car still gets its upgrades. NOS takes no limit from the catalogue in
    // either case.
    if (!spec) return;
    engine.maxValue = spec->limits.engineTorque;
    handling.maxValue = spec->limits.handling;
    brake.maxValue = spec->limits.brakeTorque;
    speed.maxValue = spec->limits.topSpeed;
}

}  // namespace

// The decal materials arrive by value and are moved into the decal manager; on a model without
// decals they are dropped.
void AddCarCustomisation(SceneObject& root, std::vector<std::shared_ptr<Material>> decalMaterials,
                         std::shared_ptr<Material> blankDecal) {
    const std::string name = car_record::WithoutClone(root.Name());

    auto& body = root.Add<CarBodyController>();
    body.cName = name;
    body.m_CarBodyExterior = root.FindChild(kExterior);
    body.m_CarBodyInterior = root.FindChild(kInterior);
    body.m_SwheelLOW = root.FindChild(kLowSteeringWheel);
    body.m_SwheelHIGH = root.FindChild(kHighSteeringWheel);
    // These targets stand in the same order as kCalipers, FL, FR, RL, RR, because the loop pairs
    // the two arrays by index.
    Ref<SceneObject>* calipers[4] = {&body.FLC, &body.FRC, &body.RLC, &body.RRC};
    for (int i = 0; i < 4; ++i) *calipers[i] = root.FindChild(kCalipers[i]);

    auto& custom = root.Add<CarCustomization>();
    custom.carBodyColor = root.FindChild(kShell);
    custom.carWindow = root.FindChild(kWindows);
    custom.neon = root.FindChild(kNeons);
    root.Add<CarCustomizationPerformance>();
    auto& bodyPaint = root.Add<CarCustomizationMaterial>();
    // With no shell, or a shell without a renderer, materialIndex keeps its default of 0.
    if (custom.carBodyColor)
        if (const Ref<MeshRenderer> shell = custom.carBodyColor->Get<MeshRenderer>())
            bodyPaint.materialIndex = MaterialIndex(*shell, kPaintMaterial);

    if (const Ref<SceneObject> upgrades = root.FindChild(kUpgrades)) AddUpgrades(*upgrades, FindCarSpec(name));

    if (const Ref<SceneObject> paint = root.FindChild(kPaint)) {
        paint->Add<ZD_VehicleUpgrade_PaintManager>().cName = name;
        // The paint parts sit under the customisation node but colour a mesh elsewhere in the
        // tree, so they are given the shell here.
        PointParts<ZD_VehicleUpgrade_Paint>(*paint, root.FindChild(kShell), kPaintMaterial);
    }
    if (const Ref<SceneObject> glass = root.FindChild(kGlass)) {
        glass->Add<ZD_VehicleUpgrade_GlassManager>().cName = name;
        PointParts<ZD_VehicleUpgrade_Glass>(*glass, root.FindChild(kWindows), kGlassMaterial);
    }
    if (const Ref<SceneObject> rims = root.FindChild(kRims)) rims->Add<ZD_VehicleUpgrade_WheelManager>();

    if (const Ref<SceneObject> spoilers = root.FindChild(kSpoilers)) {
        spoilers->Add<ZD_VehicleUpgrade_SpoilerManager>();
        for (const Ref<SceneObject>& spoiler : spoilers->Children()) {
            auto& part = spoiler->Add<ZD_VehicleUpgrade_Spoiler>();
            // A spoiler is its own mesh, so it gets its own renderer and searches that one for the
            // body paint. Two spoilers may therefore hold different indices.
            part.bodyRenderer = spoiler->Get<MeshRenderer>();
            if (part.bodyRenderer) part.index = MaterialIndex(*part.bodyRenderer, kPaintMaterial);
        }
    }
    if (const Ref<SceneObject> neons = root.FindChild(kNeons)) {
        neons->Add<ZD_VehicleUpgrade_NeonManager>();
        MarkChildren<ZD_VehicleUpgrade_Neon>(*neons);
    }
    if (const Ref<SceneObject> sirens = root.FindChild(kSirens)) {
        sirens->Add<ZD_VehicleUpgrade_SirenManager>();
        MarkChildren<ZD_VehicleUpgrade_Siren>(*sirens);
    }
    if (const Ref<SceneObject> decals = root.FindChild(kDecals)) {
        auto& manager = decals->Add<ZD_VehicleUpgrade_DecalManager>();
        manager.materials = std::move(decalMaterials);
        manager.nullMaterial = std::move(blankDecal);
        // Numbers the decals from 0 in child order, so the third child gets 2. Reordering the
        // children in the model changes the number that each decal carries.
        int slot = 0;
        for (const Ref<SceneObject>& decal : decals->Children()) decal->Add<ZD_VehicleUpgrade_Decal>().dP = slot++;
    }

    // Added last, when the managers and parts above are already in the tree.
    root.Add<ZD_ModApplier>();
}

}  // namespace dravelin
