/*
 * Sets up a traffic car's lamps and window glass, then keeps its lamps and wheels going while it
 * drives. Setup sorts the car's light components into head and brake lists by where they sit along
 * the body, and swaps glass materials for darkened copies. After that, Lights keeps the listed
 * lights dark and passes the head, brake and indicator state to the visual adapter; without an
 * adapter that state goes nowhere from here. Night comes from the traffic hooks, the rest from the
 * car's own fields.
 */
#include <array>

#include "engine/core/text.h"
#include "engine/render/mesh_renderer.h"
#include "game/traffic/gridlock_visual_adapter.h"
#include "game/traffic/traffic_car.h"
#include "game/traffic/traffic_hooks.h"

namespace dravelin {
namespace {

// The real lights only stand where the lamps are; what the player sees are the lamps' glowing renderers.
constexpr float kHeadRange = 18, kBusHeadRange = 22;          // m
constexpr float kHeadSpotAngle = 52, kBusHeadSpotAngle = 58;  // degrees
constexpr float kHeadTilt = 12;                               // degrees down
constexpr float kBrakeRange = 0.55f, kBusBrakeRange = 0.35f;  // m

// Lower case, because NamesGlass lowers the name before it searches. A word anywhere in the name
// is enough: "CarWindow_L" matches "window".
constexpr std::array<std::string_view, 5> kGlassWords = {"glass", "window", "windshield", "windscreen", "cam"};
constexpr Color kGlassTint{0.035f, 0.045f, 0.055f, 1};
constexpr float kGlassTintShare = 0.72f;
constexpr float kGlassAlphaLow = 0.56f, kGlassAlphaHigh = 0.78f;
constexpr float kGlassSmoothness = 0.88f;
constexpr float kWhiteGlassChannel = 0.55f, kWhiteGlassAlpha = 0.95f;

constexpr float kWheelDegreesPerMetre = 20;

bool NamesGlass(std::string_view name) {
    const std::string lower = ToLower(name);
    for (const std::string_view word : kGlassWords)
        if (lower.find(word) != std::string::npos) return true;
    return false;
}

void Darken(Light& light) {
    light.SetEnabled(false);
    light.intensity = 0;
    light.cullingMask = 0;
    light.shadows = false;
}

}  // namespace

void ZD_TrafficCar::ConfigureTrafficLights() {
    // Emptied first, so that a second call doesn't list a light twice.
    headLights.clear();
    brakeLights.clear();
    SceneObject& car = Object();
    // Taken in the car's own space, so a car turned round to face the other way sorts its lights
    // alike. Without a body box the car's origin divides them. With the middle at 0.2, a light at
    // 2.1 is a head light and one at -1.9 a brake light; one exactly on the middle is a head
    // light.
    const float middle = bodyCollider ? car.PointToLocal(bodyCollider->WorldBounds().Center()).z : 0;
    for (const Ref<Light>& light : car.GetAllInChildren<Light>(Search::WithInactive)) {
        Darken(*light);
        if (car.PointToLocal(light->Object().Position()).z >= middle) {
            light->type = LightType::Spot;
            light->range = isBusTrafficCar ? kBusHeadRange : kHeadRange;
            light->spotAngle = isBusTrafficCar ? kBusHeadSpotAngle : kHeadSpotAngle;
            light->Object().SetLocalRotation(Quat::Euler(kHeadTilt, 0, 0));
            headLights.push_back(light);
        } else {
            light->type = LightType::Point;
            light->range = isBusTrafficCar ? kBusBrakeRange : kBrakeRange;
            brakeLights.push_back(light);
        }
    }
}

// _BaseColor wins where a material has both properties; with neither, color keeps the caller's
// value.
bool ZD_TrafficCar::TryGetMaterialColor(const Material& material, Color& color) {
    if (!material.HasProperty("_BaseColor") && !material.HasProperty("_Color")) return false;
    color = material.GetColor(material.HasProperty("_BaseColor") ? "_BaseColor" : "_Color");
    return true;
}

bool ZD_TrafficCar::IsTransparentWhiteGlass(const Material& material) {
    Color color;
    if (!TryGetMaterialColor(material, color)) return false;
    const bool white = color.r > kWhiteGlassChannel && color.g > kWhiteGlassChannel && color.b > kWhiteGlassChannel;
    // One sign of transparency is enough: a white material with alpha 1 still counts if it blends
    // as transparent.
    const bool seeThrough = color.a < kWhiteGlassAlpha || material.EffectiveBlend() == BlendMode::Transparent ||
                            (material.Properties().Contains("_Surface") && material.GetFloat("_Surface") > 0.5f);
    return white && seeThrough;
}

void ZD_TrafficCar::ConfigureTrafficGlassMaterials() {
    for (const Ref<MeshRenderer>& renderer : Object().GetAllInChildren<MeshRenderer>(Search::WithInactive)) {
        bool changed = false;
        std::vector<std::shared_ptr<Material>> materials = renderer->materials;
        for (std::shared_ptr<Material>& material : materials) {
            if (!material) continue;
            const bool glass = NamesGlass(renderer->Object().Name()) || NamesGlass(material->Name()) ||
                               IsTransparentWhiteGlass(*material);
            if (!glass) continue;
            // Materials are held by shared pointer, so tinting one in place would also change
            // whatever else holds it.
            auto tinted = std::make_shared<Material>(*material);
            for (const std::string_view property : {"_Color", "_BaseColor"}) {
                if (!tinted->HasProperty(property)) continue;
                const Color was = tinted->GetColor(property);
                // A channel of 1 ends near 0.305 (0.28 × 1 + 0.72 × 0.035). Alpha is clamped from
                // the old value instead: 0.2 rises to 0.56, 1 falls to 0.78.
                Color now = Lerp(was, kGlassTint, kGlassTintShare);
                now.a = Clamp(was.a, kGlassAlphaLow, kGlassAlphaHigh);
                tinted->SetColor(property, now);
            }
            if (tinted->HasProperty("_Metallic")) tinted->SetFloat("_Metallic", 0);
            if (tinted->HasProperty("_Smoothness")) tinted->SetFloat("_Smoothness", kGlassSmoothness);
            material = std::move(tinted);
            changed = true;
        }
        if (changed) renderer->materials = std::move(materials);
    }
}

void ZD_TrafficCar::DisableTrafficLights(const std::vector<Ref<Light>>& lights) {
    for (const Ref<Light>& light : lights)
        if (light) Darken(*light);
}

void ZD_TrafficCar::Lights(float seconds) {
    signalTimer += seconds;
    // Restarts from zero and drops the excess, so the adapter gets a value below 1.
    if (signalTimer >= 1) signalTimer = 0;
    headlightsOn = TrafficHooks::Night();
    DisableTrafficLights(headLights);
    DisableTrafficLights(brakeLights);
    DisableTrafficLights(signalLights);
    if (gridlockVisualAdapter) {
        // Hazards travel as their own flag, with left and right both false. A crashed car shows
        // brake lamps even when it isn't braking.
        gridlockVisualAdapter->SetLightState(headlightsOn, brakingOn || crashed, signalsOn == SignalsOn::Left,
                                             signalsOn == SignalsOn::Right, signalsOn == SignalsOn::All, signalTimer);
    }
}

void ZD_TrafficCar::Wheels(float seconds) {
    for (const Ref<SceneObject>& wheel : wheelModels) {
        if (!wheel) continue;
        wheelRotation += desiredSpeed * kWheelDegreesPerMetre * seconds;
        wheel->SetLocalRotation(Quat::Euler(wheelRotation, 0, 0));
    }
}

}  // namespace dravelin
