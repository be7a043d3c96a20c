/*
 * Turns a CarShape into a tree of scene objects, with meshes from the shared MeshesOf cache and
 * materials chosen by surface or given outright. A drivable car is built on whatever the
 * simulation has already put under the root: its wheel holders, lamps and controller are looked up
 * by name or type and joined to the visible parts, so the simulation has to build first. The
 * traffic model starts at the near level, stands on the ground and has no links to a simulation.
 * Rims keep a small mesh cache of their own, and the triangle count reads the same meshes without
 * building a scene.
 */
#include "content/cars/car_model.h"

#include <array>
#include <map>

#include "content/cars/addons.h"
#include "content/cars/body_mesh.h"
#include "content/cars/car_materials.h"
#include "content/cars/lamp_glow.h"
#include "content/cars/steering_wheel_turn.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene_object.h"
#include "game/controls/dash_needles.h"
#include "vehicle/car_controller.h"
#include "vehicle/car_light.h"

namespace dravelin {

namespace {

// With the next value, the distances at which a drivable car changes mesh: its own up to 35 m, the
// near one from there, the far one from 90 m.
constexpr float kNearFromMetres = 35;
constexpr float kFarFromMetres = 90;
constexpr float kSmallPartsCullMetres = 160;
// Also used for the low steering wheel and the calipers, which are as hard to make out from afar
// as the cabin.
constexpr float kCabinCullMetres = 70;
// Handed to the head lamps' glow as the beams' strength, since the beams themselves are built with
// intensity 0.
constexpr float kBeamIntensity = 2.5f;

// Materials are matched to the part's surfaces in their order. The paint may be null, as it is for
// drivable cars' wheels and for rims. The renderer is returned so that callers can add lods, cull
// distance or shadow settings.
MeshRenderer& Show(SceneObject& object, const MeshPart& part, const std::shared_ptr<Material>& paint) {
    auto& renderer = object.Add<MeshRenderer>();
    renderer.mesh = part.mesh;
    renderer.materials = MaterialsFor(part.surfaces, paint);
    return renderer;
}

// Draws the whole mesh with one given material and ignores the part's surface list, for parts
// whose look depends on more than their surface, such as lamps, neons and decals.
MeshRenderer& ShowWith(SceneObject& object, const MeshPart& part, std::shared_ptr<Material> material) {
    auto& renderer = object.Add<MeshRenderer>();
    renderer.mesh = part.mesh;
    renderer.materials = {std::move(material)};
    return renderer;
}

// Adds the nearer level before the farther one, so the distances rise along the list. A level
// without a mesh is left out rather than drawn as nothing.
void AddLods(MeshRenderer& renderer, const MeshPart& nearPart, const MeshPart& farPart) {
    if (nearPart.mesh) renderer.lods.push_back({nearPart.mesh, kNearFromMetres});
    if (farPart.mesh) renderer.lods.push_back({farPart.mesh, kFarFromMetres});
}

// Wheels count front left, front right, rear left, rear right, so an even index means left
// (negative x) and an index below 2 means the front axle. Wheel 3 of a default shape sits at
// positive x, 0.33 m up, at z -1.3. The height is above the ground, so a simulated car needs the
// ground offset added.
Vec3 WheelCentre(const CarShape& shape, int wheel) {
    const BodySurface body(shape);
    const float x = body.WheelX() * (wheel % 2 == 0 ? -1.0f : 1.0f);
    return {x, shape.wheelRadius, wheel < 2 ? shape.frontAxle : shape.rearAxle};
}

// Both indicators share one colour through the default branch, and so would a lamp kind added to
// the enum without a case of its own.
LampColor LampColorOf(Lamp lamp) {
    switch (lamp) {
        case Lamp::Head:
            return LampColor::Head;
        case Lamp::Tail:
            return LampColor::Tail;
        case Lamp::Brake:
            return LampColor::Brake;
        case Lamp::Reverse:
            return LampColor::Reverse;
        default:
            return LampColor::Indicator;
    }
}

// The Lamp value is the index into the meshes, so the enum and the lamps array must keep the same
// order.
MeshRenderer& AddLampObject(SceneObject& parent, const char* name, const CarMeshes& m, Lamp lamp) {
    SceneObject& object = parent.AddChild(name);
    auto& renderer = ShowWith(object, m.lamps[static_cast<size_t>(lamp)], LampMaterial(LampColorOf(lamp)));
    renderer.castShadows = false;
    renderer.cullDistanceMetres = kSmallPartsCullMetres;
    return renderer;
}

// How each lens follows the simulated lamps: which kind, from what brightness, how bright at full.
struct GlowSpec {
    Lamp lamp;
    CarLight::Type source;
    // Compared with the simulated lamps' brightness, not with the lens's own colour.
    float from;
    Color lit;
};

// Tail and brake lenses both listen to the Brakelight lamps. The brake lens starts 0.05 above the
// tail-light level, so lamps burning only as tail lights leave it dark. The order of rows is free,
// because each lens is found by its Lamp value.
constexpr GlowSpec kGlows[] = {
    {Lamp::Head, CarLight::Type::Headlight, 0, {2.2f, 2.15f, 2.0f, 1}},
    {Lamp::Tail, CarLight::Type::Brakelight, 0, {1.6f, 0.05f, 0.03f, 1}},
    {Lamp::Brake, CarLight::Type::Brakelight, CarLight::kTailLight + 0.05f, {2.6f, 0.08f, 0.04f, 1}},
    {Lamp::Reverse, CarLight::Type::Reverselight, 0, {1.6f, 1.6f, 1.55f, 1}},
    {Lamp::IndicatorLeft, CarLight::Type::IndicatorLeft, 0, {2.0f, 0.9f, 0.08f, 1}},
    {Lamp::IndicatorRight, CarLight::Type::IndicatorRight, 0, {2.0f, 0.9f, 0.08f, 1}},
};

// Has each lens glow with the simulated lamps of its kind, where the simulation built the car.
void FollowLamps(SceneObject& root, MeshRenderer* const (&lenses)[6], const std::vector<Ref<Light>>& beams) {
    // Inactive objects are searched too, so lamps that are switched off while the car is being
    // built are still found.
    const auto lamps = root.GetAllInChildren<CarLight>(Search::WithInactive);
    // A car without a simulation has no such lamps: its lenses keep their resting look, and its
    // beams are tied to nothing here.
    if (lamps.empty()) return;
    for (const GlowSpec& spec : kGlows) {
        MeshRenderer* lens = lenses[static_cast<size_t>(spec.lamp)];
        auto& glow = lens->Object().Add<LampGlow>();
        glow.lens = lens;
        for (const Ref<CarLight>& lamp : lamps)
            if (lamp->type == spec.source) glow.sources.push_back(lamp);
        // The resting glow is read from the material the lens was given, so a change to the lamp
        // materials carries over without touching this code.
        const Material& material = *lens->SharedMaterial();
        glow.rest = material.GetColor("_EmissionColor");
        glow.lit = spec.lit;
        glow.from = spec.from;
        // Only the head lamps drive the beams, so the spotlights come on with the lenses they seem
        // to shine from.
        if (spec.lamp == Lamp::Head) {
            glow.beams = beams;
            glow.beamIntensity = kBeamIntensity;
        }
    }
}

// The visible wheels of a drivable car, in the simulation's wheel holders when it has made them.
void AddWheels(SceneObject& root, const CarShape& shape, const CarMeshes& m, const CarMeshes& nearMeshes,
               const CarMeshes& farMeshes, float ground) {
    // Holder, wheel and model are each looked up first and made only when absent, so the
    // simulation's own objects are reused and not doubled.
    Ref<SceneObject> wheels = root.FindChild(car_parts::kWheels);
    if (!wheels) wheels = &root.AddChild(car_parts::kWheels);
    for (int i = 0; i < 4; ++i) {
        const size_t side = i % 2 == 0 ? 0 : 1;
        Ref<SceneObject> holder = wheels->FindChild(car_parts::kWheelNames[i]);
        // Only a new holder is placed here; one made by the simulation keeps its position. The
        // ground offset is 0 without a simulation, which leaves the wheel one radius up.
        if (!holder) holder = &wheels->AddChild(car_parts::kWheelNames[i], WheelCentre(shape, i) + Vec3{0, ground, 0});
        Ref<SceneObject> model = holder->FindChild(car_parts::kStockWheel);
        if (!model) model = &holder->AddChild(car_parts::kStockWheel);
        // No paint is passed, so wheels do not take the car's colour.
        auto& renderer = Show(*model, m.wheels[side], nullptr);
        AddLods(renderer, nearMeshes.wheels[side], farMeshes.wheels[side]);
    }
}

}  // namespace

void BuildPlayerCar(SceneObject& root, const CarShape& shape) {
    using namespace car_parts;
    // Hero meshes come with the player's extras. The near and far sets are asked for without them,
    // since only their shell, windows and wheels are used, as lods.
    const CarMeshes& m = MeshesOf(shape, DetailLevel::Hero, true);
    const CarMeshes& nearMeshes = MeshesOf(shape, DetailLevel::Near, false);
    const CarMeshes& farMeshes = MeshesOf(shape, DetailLevel::Far, false);
    const BodySurface body(shape);
    const DriverPlace driver = DriverPlaceOf(body);
    auto paint = PaintMaterial(shape.paint, shape.finish);
    // This child tells a car that the simulation has built. Its origin lies level with the wheels'
    // middles, so the ground is one wheel radius below: with a radius of 0.33 the offset is -0.33,
    // and a wheel centre at 0.33 comes out at 0.
    const bool simulated = static_cast<bool>(root.FindChild("Wheel Colliders"));
    const float ground = simulated ? -shape.wheelRadius : 0;
    const Vec3 lift{0, ground, 0};

    // Parts under the exterior inherit the lift. Anything hung straight from the root has to add
    // it itself, as the beams, interior, hood camera, calipers and shadow do below.
    SceneObject& exterior = root.AddChild(kExterior, lift);
    auto& shell = Show(exterior.AddChild(kShell), m.shell, paint);
    AddLods(shell, nearMeshes.shell, farMeshes.shell);
    auto& windows = Show(exterior.AddChild(kWindows), m.windows, paint);
    AddLods(windows, nearMeshes.windows, farMeshes.windows);
    windows.castShadows = false;
    Show(exterior.AddChild(kCabin), m.cabin, paint).cullDistanceMetres = kCabinCullMetres;
    // The plain steering wheel seen from outside. A finer one stands at the same place and tilt in
    // the interior, so changing the view does not move it.
    SceneObject& lowWheel = exterior.AddChild(kSteeringWheelLow, driver.wheel);
    lowWheel.SetLocalRotation(Quat::Euler(driver.wheelTiltDegrees, 0, 0));
    Show(lowWheel, m.steeringLow, paint).cullDistanceMetres = kCabinCullMetres;

    SceneObject& lights = exterior.AddChild(kLights);
    // FollowLamps picks a lens by its Lamp value, so this list has to stay in the enum's order.
    MeshRenderer* const lenses[6] = {
        &AddLampObject(lights, kHeadLights, m, Lamp::Head),
        &AddLampObject(lights, kTailLights, m, Lamp::Tail),
        &AddLampObject(lights, kBrakeLights, m, Lamp::Brake),
        &AddLampObject(lights, kReverseLights, m, Lamp::Reverse),
        &AddLampObject(exterior, kSignalLeft, m, Lamp::IndicatorLeft),
        &AddLampObject(exterior, kSignalRight, m, Lamp::IndicatorRight),
    };
    // Beams for the night, dark until the car's lights are switched on. They hang outside the body, which the
    // cockpit view hides, so that the road ahead stays lit from the driver's seat.
    std::vector<Ref<Light>> beams;
    SceneObject& beamHolder = root.AddChild(kHeadBeams, lift);
    for (float side : {-1.0f, 1.0f}) {
        SceneObject& beam =
            beamHolder.AddChild(side < 0 ? "Head Beam Left" : "Head Beam Right",
                                {side * body.CapHalfWidth(), body.At(body.HalfLength(), 7).y, body.HalfLength()});
        // Tips the beam down by 6 degrees: from 0.6 m up, its middle would meet level ground about
        // 5.7 m ahead.
        beam.SetLocalRotation(Quat::Euler(6, 0, 0));
        auto& light = beam.Add<Light>();
        light.type = LightType::Spot;
        light.color = Color::Hex(0xFFF4E0);
        light.range = 40;
        light.spotAngle = 55;
        light.intensity = 0;
        light.SetEnabled(false);
        beams.push_back(&light);
    }
    // Comes after both the lenses and the beams are made, because the glow components keep hold of
    // them.
    FollowLamps(root, lenses, beams);

    for (float sign : {1.0f, -1.0f}) {
        SceneObject& plate = exterior.AddChild(sign > 0 ? kPlateFront : kPlateRear, PlatePosition(body, sign));
        // Both plates use one mesh, so the rear one is turned half round to face backwards.
        if (sign < 0) plate.SetLocalRotation(Quat::Euler(0, 180, 0));
        Show(plate, m.plate, paint).cullDistanceMetres = kSmallPartsCullMetres;
    }

    SceneObject& spoilers = exterior.AddChild(kSpoilers);
    for (int i = 0; i < kSpoilerCount; ++i) {
        SceneObject& spoiler = spoilers.AddChild("Spoiler " + std::to_string(i));
        Show(spoiler, m.spoilers[static_cast<size_t>(i)], paint);
        // Each spoiler is built in advance and hidden, so fitting one later means switching an
        // object on, not making a mesh. Neons and the siren work the same way.
        spoiler.SetActive(false);
    }
    SceneObject& neons = exterior.AddChild(kNeons);
    for (const NeonColor& colour : NeonColors()) {
        SceneObject& neon = neons.AddChild(std::string("Neon ") + colour.name);
        // Each colour gets a strip material of its own, since one shared by all would show a
        // single colour.
        auto strip = Material::Make("Unlit", "Neon Strip");
        strip->SetMainColor(colour.color);
        strip->SetColor("_EmissionColor", colour.color);
        ShowWith(neon.AddChild("Strips"), m.neonStrips, strip);
        ShowWith(neon.AddChild("Glow"), m.neonGlow, GlowMaterial(colour.color)).castShadows = false;
        auto& light = neon.AddChild("Neon Light", {0, 0.08f, 0}).Add<Light>();
        light.type = LightType::Point;
        light.color = colour.color;
        light.range = 3.5f;
        light.intensity = 1.6f;
        neon.SetActive(false);
    }
    SceneObject& sirens = exterior.AddChild(kSirens);
    SceneObject& siren = sirens.AddChild("Siren");
    Show(siren, m.sirenBase, paint);
    ShowWith(siren.AddChild("Siren Red"), m.sirenRed, LampMaterial(LampColor::SirenRed));
    ShowWith(siren.AddChild("Siren Blue"), m.sirenBlue, LampMaterial(LampColor::SirenBlue));
    for (float side : {-1.0f, 1.0f}) {
        // The lights stand 0.2 m above the roof, midway between the tops of the two screens and
        // 0.25 m to either side. For the default screens at 0.2 and -0.9 that is z -0.35.
        auto& light = siren
                          .AddChild(side < 0 ? "Siren Light Red" : "Siren Light Blue",
                                    {side * 0.25f, shape.roof.At((shape.screenTop + shape.rearScreenTop) / 2) + 0.2f,
                                     (shape.screenTop + shape.rearScreenTop) / 2})
                          .Add<Light>();
        light.type = LightType::Point;
        light.color = side < 0 ? Color::Hex(0xFF2020) : Color::Hex(0x2050FF);
        light.range = 6;
        light.intensity = 2;
    }
    siren.SetActive(false);
    SceneObject& decals = exterior.AddChild(kDecals);
    for (int slot = 0; slot < kDecalSlots; ++slot) {
        SceneObject& decal = decals.AddChild(kDecalNames[slot]);
        // Every slot has its mesh from the start and wears the blank material until a decal is
        // chosen, so kDecalSlots must not exceed the four names.
        auto& renderer =
            ShowWith(decal.AddChild("Decal Mesh"), m.decals[static_cast<size_t>(slot)], BlankDecalMaterial());
        renderer.castShadows = false;
    }
    SceneObject& bomb = exterior.AddChild(kBomb);
    auto& bombLight = bomb.AddChild(kBombLight, BombLampPosition(body)).Add<Light>();
    bombLight.type = LightType::Point;
    bombLight.color = Color::Hex(0xFF2020);
    bombLight.range = 4;
    bombLight.intensity = 0;
    ShowWith(bomb.AddChild("Bomb Body"), m.bomb, CaliperMaterial(Color::Hex(0xB81C10)));

    SceneObject& interior = root.AddChild(kInterior, lift);
    Show(interior.AddChild(kCockpit), m.cockpit, paint);
    SceneObject& highWheel = interior.AddChild(kSteeringWheelHigh, driver.wheel);
    highWheel.SetLocalRotation(Quat::Euler(driver.wheelTiltDegrees, 0, 0));
    Show(highWheel, m.steeringHigh, paint);
    // Only a car with a controller has something to steer by. Both wheels follow the same one, so
    // they agree whichever is in view.
    if (const Ref<CarController> controller = root.Get<CarController>())
        for (SceneObject* wheel : {&lowWheel, &highWheel}) wheel->Add<SteeringWheelTurn>().car = controller;
    // The dials are centred on the steering wheel, 2 cm below the dashboard's point and 21 cm
    // nearer the driver, with one pivot 8.5 cm to each side.
    const Vec3 gauges{driver.wheel.x, driver.dashboard.y - 0.02f, driver.dashboard.z - 0.21f};
    for (int i = 0; i < 2; ++i) {
        const Vec3 pivot = gauges + Vec3{i == 0 ? -0.085f : 0.085f, 0, 0};
        SceneObject& needle = interior.AddChild(i == 0 ? kNeedleRpm : kNeedleKmh, pivot);
        needle.SetLocalRotation(Quat::Euler(0, 0, 120));
        ShowWith(needle, m.needle, LampMaterial(LampColor::Indicator));
        // The marks share the needle's pivot, which keeps the needle turning about the middle of
        // its dial.
        Show(interior.AddChild(i == 0 ? "Engine Speed Marks" : "Road Speed Marks", pivot),
             m.dialMarks[static_cast<std::size_t>(i)], paint);
        // From straight up, clockwise: 8000 rpm and 300 km/h near the end of the dial.
        if (i == 0) {
            // At 38 rpm a degree, 8000 rpm turns the needle about 210 degrees; below, at 1.2 km/h
            // a degree, 300 km/h turns it 250.
            needle.Add<DashBaglantiRPM>().RPMGostergeHassasiyet = kRpmPerNeedleDegree;
        } else {
            needle.Add<DashBaglantiKMH>().KMHGostergeHassasiyet = kKmhPerNeedleDegree;
        }
    }
    interior.AddChild(kCockpitCamera, driver.eye);
    // Hidden at first, so the car starts in its outside view. The cockpit camera is a child and is
    // inactive along with it.
    interior.SetActive(false);
    // Belongs to the root, so hiding either the exterior or the interior leaves it working. It
    // sits 0.28 m above the belt and 0.15 m ahead of the windscreen's foot: z 1.15 for the default
    // shape.
    root.AddChild(kHoodCamera, Vec3{0, shape.belt.At(shape.screenFoot) + 0.28f, shape.screenFoot + 0.15f} + lift);

    AddWheels(root, shape, m, nearMeshes, farMeshes, ground);
    // Calipers hang from the root and not from the wheel holders, so they do not spin when a
    // holder turns.
    SceneObject& calipers = root.AddChild(kCalipers);
    auto caliper = CaliperMaterial(shape.caliper);
    for (int i = 0; i < 4; ++i)
        ShowWith(calipers.AddChild(kCaliperNames[i], WheelCentre(shape, i) + lift), m.calipers[i % 2 == 0 ? 0u : 1u],
                 caliper)
            .cullDistanceMetres = kCabinCullMetres;

    auto& shadow = ShowWith(root.AddChild(kShadow, lift), m.shadow, ShadowMaterial());
    shadow.castShadows = false;
    shadow.receiveShadows = false;

    // Named, empty objects: nothing here gives them a mesh or component. They have to exist before
    // customisation is added to the car.
    SceneObject& customisation = root.AddChild(kCustomisation);
    SceneObject& upgrades = customisation.AddChild(kUpgrades);
    for (const char* name : kUpgradeNames) upgrades.AddChild(name);
    customisation.AddChild(kPaint).AddChild("Paint Body");
    customisation.AddChild(kGlass).AddChild("Glass Windows");
    customisation.AddChild(kRims);
}

// Origin on the ground, with the near meshes as the finest level and one lod beyond them.
void BuildTrafficModel(SceneObject& root, const CarShape& shape) {
    const CarMeshes& m = MeshesOf(shape, DetailLevel::Near, false);
    const CarMeshes& farMeshes = MeshesOf(shape, DetailLevel::Far, false);
    // Finish 0 whatever the shape asks for, so a matte or candy car turns glossy in traffic.
    auto paint = PaintMaterial(shape.paint, 0);

    SceneObject& body = root.AddChild("Body");
    auto& shell = Show(body.AddChild("Body Shell"), m.shell, paint);
    // Traffic goes to its far mesh at 63 m (0.7 of 90), sooner than a drivable car.
    shell.lods.push_back({farMeshes.shell.mesh, kFarFromMetres * 0.7f});
    auto& windows = Show(body.AddChild("Windows"), m.windows, paint);
    windows.lods.push_back({farMeshes.windows.mesh, kFarFromMetres * 0.7f});
    windows.castShadows = false;
    Show(body.AddChild("Cabin"), m.cabin, paint).cullDistanceMetres = kCabinCullMetres;

    SceneObject& wheels = root.AddChild("Wheels");
    for (int i = 0; i < 4; ++i) {
        const size_t side = i % 2 == 0 ? 0 : 1;
        auto& renderer =
            Show(wheels.AddChild(car_parts::kTrafficWheelNames[i], WheelCentre(shape, i)), m.wheels[side], paint);
        renderer.lods.push_back({farMeshes.wheels[side].mesh, kFarFromMetres * 0.7f});
    }

    SceneObject& lights = root.AddChild("Lights");
    const struct {
        const char* group;
        Lamp lamp;
    } groups[] = {{"FrontLights", Lamp::Head},           {"RearLights", Lamp::Tail},
                  {"StopLights", Lamp::Brake},           {"ReverseLights", Lamp::Reverse},
                  {"BlinkersLeft", Lamp::IndicatorLeft}, {"BlinkersRight", Lamp::IndicatorRight}};
    // The groups only hold the lenses; no glow is attached here as it is for drivable cars.
    for (const auto& g : groups) AddLampObject(lights, g.group, m, g.lamp);

    auto& shadow = ShowWith(root.AddChild("Shadow"), m.shadow, ShadowMaterial());
    shadow.castShadows = false;
    shadow.receiveShadows = false;
}

void BuildRim(SceneObject& root, const RimStyle& style, float radius, float width) {
    // Lives as long as the program, so rims with the same key share one mesh over all cars.
    static std::map<std::tuple<int, bool, bool, int, int>, MeshPart> cache;
    // Sizes are cut to whole millimetres: radii of 0.2504 and 0.2508 both give 250 and share a
    // mesh.
    const auto key = std::make_tuple(style.spokes, style.twin, style.dish, static_cast<int>(radius * 1000),
                                     static_cast<int>(width * 1000));
    MeshPart& part = cache[key];
    // Looking up a new key inserts an empty part, so a missing mesh means this rim has not been
    // made yet.
    if (!part.mesh) {
        MeshBuilder wheel;
        AddWheel(wheel, radius, width, style, 28, 1, true);
        part = MakePart(wheel);
    }
    Show(root.AddChild("Rim"), part, nullptr);
}

// Reads the cached meshes, making them if needed, and counts shared ones as often as they are
// drawn. Four times the left wheel stands for all wheels, which relies on left and right having
// equal counts. Cockpit, dials and add-ons are left out.
int TrianglesOf(const CarShape& shape, DetailLevel level) {
    const bool player = level == DetailLevel::Hero;
    const CarMeshes& m = MeshesOf(shape, level, player);
    int triangles = m.shell.Triangles() + m.windows.Triangles() + m.cabin.Triangles() + m.steeringLow.Triangles() +
                    m.shadow.Triangles() + 4 * m.wheels[0].Triangles();
    for (const MeshPart& lamp : m.lamps) triangles += lamp.Triangles();
    if (player) triangles += 4 * m.calipers[0].Triangles() + 2 * m.plate.Triangles();
    return triangles;
}

}  // namespace dravelin
