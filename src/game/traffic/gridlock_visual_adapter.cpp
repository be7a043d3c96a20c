#include "game/traffic/gridlock_visual_adapter.h"

#include <map>

#include "engine/core/random.h"
#include "engine/core/text.h"
#include "engine/core/time.h"
#include "engine/render/mesh.h"
#include "engine/scene/resources.h"
#include "game/traffic/traffic_car.h"

namespace dravelin {
namespace {

// The lit shader that every model is drawn with when its own shader is not one the renderer has.
constexpr std::string_view kFallbackShaders[] = {"Lit"};
constexpr float kDefaultSmoothness = 0.78f;
constexpr float kMinimumModelSize = 0.01f;  // m; a model thinner than this is left at its own size
constexpr float kWidthFitLow = 0.75f, kWidthFitHigh = 1.45f;
constexpr float kLengthFitLow = 0.75f, kLengthFitHigh = 1.65f;
constexpr float kWheelDegreesPerMetre = 240;

constexpr float kPaintMetallic = 0.16f, kPaintSmoothness = 0.86f;

constexpr std::string_view kWheelNames[] = {"FrontLeft", "FrontRight", "RearLeft", "RearRight"};
constexpr std::string_view kOtherWheelNames[] = {"wheel_front_left", "wheel_front_right", "wheel_back_left",
                                                 "wheel_back_right"};
constexpr std::string_view kLightAnchor = "ZD_LightAnchor";
constexpr float kFrontLightRange = 16, kLampLightRange = 0.45f;  // m
constexpr float kFrontSpotAngle = 50, kLampSpotAngle = 30;       // degrees

// Lamp looks: colour and emission strength.
struct LampLook {
    Color color;
    float emission;
};
constexpr LampLook kFrontOn{{1, 0.98f, 0.9f, 1}, 1.8f};
constexpr LampLook kFrontOff{{0.78f, 0.76f, 0.7f, 1}, 0.35f};
constexpr LampLook kBrakeOn{{1, 0.035f, 0.012f, 1}, 2.15f};
constexpr LampLook kBrakeOff{{0.72f, 0.025f, 0.012f, 1}, 0.55f};
constexpr LampLook kSignalLit{{1, 0.48f, 0.04f, 1}, 1.45f};
constexpr LampLook kSignalDark{{0.18f, 0.075f, 0.01f, 1}, 0};
constexpr LampLook kReverse{{0.08f, 0.08f, 0.075f, 1}, 0};
constexpr float kBlinkLitUntil = 0.5f;  // Of each second of the signal timer.

constexpr std::string_view kFrontCompatible[] = {"FrontLeft", "FrontRight", "FrontLeftCenter", "FrontRightCenter"};
constexpr std::string_view kRearCompatible[] = {"RearLeft", "RearRight", "RearLightCenter", "RearLeftCenter",
                                                "RearRightCenter"};

template <class List>
bool Among(const List& list, std::string_view name) {
    for (const std::string_view entry : list)
        if (entry == name) return true;
    return false;
}

// Kept for the whole process and shared between cars; never torn down, so no texture outlives the renderer.
using MaterialCache = std::map<const Material*, std::pair<std::shared_ptr<Material>, std::shared_ptr<Material>>>;
MaterialCache& RuntimeMaterialCache() {
    static auto* cache = new MaterialCache;
    return *cache;
}

const std::string& FallbackShader() {
    static const std::string shader = [] {
        for (const std::string_view name : kFallbackShaders)
            if (Material::ShaderExists(name)) return std::string(name);
        return std::string();
    }();
    return shader;
}

bool HasKnownLightGroupDescendant(SceneObject& object) {
    for (const Ref<SceneObject>& below : object.Tree(Search::WithInactive))
        if (below.Get() != &object && ZD_GridlockTrafficVisualAdapter::IsKnownLightGroup(below->Name())) return true;
    return false;
}

void SetTransformGroup(const std::vector<Ref<SceneObject>>& groups, bool on) {
    for (const Ref<SceneObject>& group : groups)
        if (group && group->IsActiveSelf() != on) group->SetActive(on);
}

// Every renderer of the object and of all below it.
void SwitchOffRenderers(SceneObject& object) {
    for (const Ref<MeshRenderer>& renderer : object.GetAllInChildren<MeshRenderer>(Search::WithInactive))
        renderer->SetEnabled(false);
}

}  // namespace

const std::string_view ZD_GridlockTrafficVisualAdapter::LightGroupNames[kLightGroupCount] = {
    "FrontLights",   "RearLights", "StopLights",      "ReverseLights",   "BlinkersLeft",
    "BlinkersRight", "FrontLeft",  "FrontRight",      "FrontLeftCenter", "FrontRightCenter",
    "RearLeft",      "RearRight",  "RearLightCenter", "RearLeftCenter",  "RearRightCenter"};

const Color ZD_GridlockTrafficVisualAdapter::TrafficBodyColors[19] = {
    {0.92f, 0.92f, 0.88f}, {0.82f, 0.80f, 0.72f},  {0.05f, 0.055f, 0.06f}, {0.18f, 0.19f, 0.20f}, {0.48f, 0.50f, 0.51f},
    {0.68f, 0.70f, 0.69f}, {0.55f, 0.02f, 0.015f}, {0.78f, 0.03f, 0.025f}, {0.02f, 0.08f, 0.18f}, {0.01f, 0.16f, 0.38f},
    {0.04f, 0.21f, 0.58f}, {0.015f, 0.16f, 0.09f}, {0.09f, 0.24f, 0.18f},  {0.82f, 0.78f, 0.68f}, {0.72f, 0.56f, 0.34f},
    {0.62f, 0.08f, 0.24f}, {0.86f, 0.50f, 0.08f},  {0.20f, 0.12f, 0.07f},  {0.12f, 0.13f, 0.16f}};

std::shared_ptr<const ZD_GridlockTrafficLibrary> ZD_GridlockTrafficVisualAdapter::GetLibrary() {
    static std::shared_ptr<const ZD_GridlockTrafficLibrary> library;
    if (!library) library = Resources::Load<const ZD_GridlockTrafficLibrary>(ZD_GridlockTrafficLibrary::kResourceName);
    return library;
}

bool ZD_GridlockTrafficVisualAdapter::IsKnownLightGroup(std::string_view name) {
    return Among(LightGroupNames, name);
}

bool ZD_GridlockTrafficVisualAdapter::IsCompatibleLightGroup(std::string_view group, std::string_view nested) {
    if (group == nested) return true;
    if (group == "FrontLights") return Among(kFrontCompatible, nested);
    if (group == "RearLights" || group == "StopLights") return Among(kRearCompatible, nested);
    return false;
}

bool ZD_GridlockTrafficVisualAdapter::LooksLikePaintMaterial(const Material& material) {
    const std::string name = ToLower(material.Name());
    for (const std::string_view word : {"paint", "body", "carcolor"})
        if (name.find(word) != std::string::npos) return true;
    return false;
}

Ref<SceneObject> ZD_GridlockTrafficVisualAdapter::FindFirstNamedTransform(SceneObject& root, std::string_view name) {
    const auto found = FindNamedTransforms(root, {name});
    return found.empty() ? nullptr : found.front();
}

std::vector<Ref<SceneObject>> ZD_GridlockTrafficVisualAdapter::FindNamedTransforms(
    SceneObject& root, const std::vector<std::string_view>& names) {
    std::vector<Ref<SceneObject>> found;
    std::vector<Ref<SceneObject>> stack{&root};
    while (!stack.empty()) {
        const Ref<SceneObject> object = stack.back();
        stack.pop_back();
        if (!object) continue;
        if (Among(names, object->Name())) found.push_back(object);
        for (const Ref<SceneObject>& child : object->Children()) stack.push_back(child);
    }
    return found;
}

std::shared_ptr<Material> ZD_GridlockTrafficVisualAdapter::GetRuntimeMaterial(const std::shared_ptr<Material>& source) {
    if (!source) return nullptr;
    auto& [kept, converted] = RuntimeMaterialCache()[source.get()];
    if (converted) return converted;
    kept = source;
    // A copy keeps what the lit shader reads beyond the few values carried over below (blend, tint at grazing
    // angles, darkening towards the ground).
    converted = std::make_shared<Material>(*source);
    if (!Material::ShaderExists(source->Shader()) && !FallbackShader().empty()) converted->SetShader(FallbackShader());
    converted->SetName(source->Name() + "_GridlockRuntime");
    const auto texture =
        source->GetTexture("_BaseMap") ? source->GetTexture("_BaseMap") : source->GetTexture("_MainTex");
    if (texture) {
        converted->SetTexture("_BaseMap", texture);
        converted->SetTexture("_MainTex", texture);
    }
    const MaterialProperties& values = source->Properties();
    const Color color = values.Contains("_BaseColor") ? values.GetColor("_BaseColor")
                        : values.Contains("_Color")   ? values.GetColor("_Color")
                                                      : kWhite;
    converted->SetColor("_BaseColor", color);
    converted->SetColor("_Color", color);
    converted->SetFloat("_Metallic", values.GetFloat("_Metallic", 0));
    const float smoothness = values.Contains("_Smoothness")   ? values.GetFloat("_Smoothness")
                             : values.Contains("_Glossiness") ? values.GetFloat("_Glossiness")
                                                              : kDefaultSmoothness;
    converted->SetFloat("_Smoothness", Clamp01(smoothness));
    converted->SetFloat("_Glossiness", Clamp01(smoothness));
    return converted;
}

Vec3 ZD_GridlockTrafficVisualAdapter::CalculateVisualScale(const BoxCollider* body, SceneObject& model) {
    if (!body) return kUnitScale * kVisualScaleMultiplier;
    Bounds all;
    bool any = false;
    for (const Ref<MeshRenderer>& renderer : model.GetAllInChildren<MeshRenderer>(Search::WithInactive)) {
        if (!renderer->mesh) continue;
        const Bounds local = renderer->mesh->LocalBounds();
        for (int corner = 0; corner < 8; ++corner) {
            const Vec3 point{corner & 1 ? local.max.x : local.min.x, corner & 2 ? local.max.y : local.min.y,
                             corner & 4 ? local.max.z : local.min.z};
            const Vec3 inModel = model.PointToLocal(renderer->Object().PointToWorld(point));
            if (!any) all = {inModel, inModel};
            all.Include(inModel);
            any = true;
        }
    }
    const Vec3 size = all.Size();
    if (size.x <= kMinimumModelSize || size.z <= kMinimumModelSize) return kUnitScale;
    const Vec3 box = body->Size() * body->Object().Scale();
    const float sx = Clamp(box.x / size.x, kWidthFitLow, kWidthFitHigh);
    const float sz = Clamp(box.z / size.z, kLengthFitLow, kLengthFitHigh);
    return kUnitScale * (std::min(sx, sz) * kVisualScaleMultiplier);
}

void ZD_GridlockTrafficVisualAdapter::Apply(ZD_TrafficCar* car) {
    if (applied || !car) return;
    const auto library = GetLibrary();
    if (!library) return;
    const TemplatePtr model = library->GetPrefabFor(car);
    if (!model) return;
    DisableOriginalVisuals(*car);
    BuildVisual(*car, *model);
    rigid = car->rigid ? car->rigid : car->Object().Get<Rigidbody>();
    applied = true;
}

void ZD_GridlockTrafficVisualAdapter::RefreshAppearance(ZD_TrafficCar* car) {
    if (!applied) {
        Apply(car);
        return;
    }
    const auto library = GetLibrary();
    if (!car || !library) return;
    const TemplatePtr model = library->GetPrefabFor(car);
    if (!model) return;
    ClearVisualRuntime();
    BuildVisual(*car, *model);
}

void ZD_GridlockTrafficVisualAdapter::DisableOriginalVisuals(ZD_TrafficCar& car) {
    const Ref<SceneObject> visual = car.Object().FindChild(kVisualName);
    for (const Ref<MeshRenderer>& renderer : car.Object().GetAllInChildren<MeshRenderer>(Search::WithInactive)) {
        if (visual && renderer->Object().IsInside(*visual)) continue;
        renderer->SetEnabled(false);
        disabledOriginalRenderers.push_back(renderer);
    }
}

void ZD_GridlockTrafficVisualAdapter::BuildVisual(ZD_TrafficCar& car, const Template& model) {
    SceneObject& visual = model.Build();
    visual.SetName(std::string(kVisualName));
    const Vec3 scale = CalculateVisualScale(car.bodyCollider.Get(), visual);
    visual.SetParent(&car.Object(), false);
    visual.SetLocalPosition({});
    visual.SetLocalRotation({});
    visual.SetLocalScale(scale);
    visualInstance = visual;

    ConfigureRenderers(visual);
    CacheWheelSpinTargets(visual);
    car.wheelModels.clear();

    if (const Ref<SceneObject> lights = FindFirstNamedTransform(visual, "Lights")) {
        SanitizeRepeatedLightGroups(*lights);
        CacheLightGroups(*lights);
        car.headLights = CreateLights(frontLightGroups, true);
        car.brakeLights = CreateLights(stopLightGroups, false);
        std::vector<Ref<SceneObject>> signals = leftSignalGroups;
        signals.insert(signals.end(), rightSignalGroups.begin(), rightSignalGroups.end());
        car.signalLights = CreateLights(signals, false);
        CacheLightRenderers();
        ApplyDefaultLightGroupState();
    }
    ApplyRandomBodyColor(visual);
    visual.SetActive(true);
}

void ZD_GridlockTrafficVisualAdapter::ClearVisualRuntime() {
    for (auto* list :
         {&frontRenderers, &brakeRenderers, &leftSignalRenderers, &rightSignalRenderers, &reverseRenderers})
        list->clear();
    for (auto* list : {&frontLightGroups, &rearLightGroups, &stopLightGroups, &leftSignalGroups, &rightSignalGroups,
                       &reverseLightGroups})
        list->clear();
    wheelSpinTargets.clear();
    wheelBaseRotations.clear();
    wheelSpin = 0;
    shownLights = -1;
    if (visualInstance) {
        visualInstance->SetActive(false);
        visualInstance->Destroy();
    }
    visualInstance = nullptr;
}

void ZD_GridlockTrafficVisualAdapter::ConfigureRenderers(SceneObject& model) {
    for (const Ref<MeshRenderer>& renderer : model.GetAllInChildren<MeshRenderer>(Search::WithInactive)) {
        renderer->castShadows = false;
        renderer->receiveShadows = false;
        for (auto& material : renderer->materials) material = GetRuntimeMaterial(material);
    }
}

void ZD_GridlockTrafficVisualAdapter::CacheWheelSpinTargets(SceneObject& model) {
    const Ref<SceneObject> wheels = FindFirstNamedTransform(model, "Wheels");
    if (!wheels) return;
    wheelSpinTargets = FindNamedTransforms(*wheels, {std::begin(kWheelNames), std::end(kWheelNames)});
    if (wheelSpinTargets.empty())
        wheelSpinTargets = FindNamedTransforms(*wheels, {std::begin(kOtherWheelNames), std::end(kOtherWheelNames)});
    for (const Ref<SceneObject>& wheel : wheelSpinTargets) wheelBaseRotations.push_back(wheel->LocalRotation());
}

void ZD_GridlockTrafficVisualAdapter::SanitizeRepeatedLightGroups(SceneObject& lightsRoot) {
    for (const Ref<SceneObject>& group : lightsRoot.Children()) {
        if (!IsKnownLightGroup(group->Name())) continue;
        // Holders of lamp groups are not lamps themselves.
        for (const Ref<SceneObject>& below : group->Tree(Search::WithInactive)) {
            if (below == group || IsKnownLightGroup(below->Name()) || !HasKnownLightGroupDescendant(*below)) continue;
            if (const Ref<MeshRenderer> renderer = below->Get<MeshRenderer>()) renderer->SetEnabled(false);
        }
        // A group of another kind nested in this one would light with it.
        for (const Ref<SceneObject>& below : group->Tree(Search::WithInactive)) {
            if (below == group || !IsKnownLightGroup(below->Name())) continue;
            if (!IsCompatibleLightGroup(group->Name(), below->Name())) SwitchOffRenderers(*below);
        }
    }
}

void ZD_GridlockTrafficVisualAdapter::CacheLightGroups(SceneObject& lightsRoot) {
    for (const Ref<SceneObject>& child : lightsRoot.Children()) {
        const std::string& name = child->Name();
        if (name == "FrontLights") frontLightGroups.push_back(child);
        if (name == "RearLights") rearLightGroups.push_back(child);
        if (name == "StopLights") stopLightGroups.push_back(child);
        if (name == "BlinkersLeft") leftSignalGroups.push_back(child);
        if (name == "BlinkersRight") rightSignalGroups.push_back(child);
        if (name == "ReverseLights") reverseLightGroups.push_back(child);
    }
}

std::vector<Ref<Light>> ZD_GridlockTrafficVisualAdapter::CreateLights(const std::vector<Ref<SceneObject>>& groups,
                                                                      bool front) {
    std::vector<Ref<Light>> made;
    for (const Ref<SceneObject>& group : groups) {
        Ref<SceneObject> anchor = group->FindChild(kLightAnchor);
        if (!anchor) anchor = group->AddChild(std::string(kLightAnchor));
        Light& light = anchor->GetOrAdd<Light>();
        light.type = front ? LightType::Spot : LightType::Point;
        light.shadows = false;
        light.cullingMask = 0;
        light.range = front ? kFrontLightRange : kLampLightRange;
        light.spotAngle = front ? kFrontSpotAngle : kLampSpotAngle;
        light.intensity = 0;
        light.SetEnabled(false);
        made.push_back(light);
    }
    return made;
}

void ZD_GridlockTrafficVisualAdapter::AddAllowedLightRenderers(SceneObject& group,
                                                               std::vector<Ref<MeshRenderer>>& into) {
    std::vector<Ref<SceneObject>> stack{&group};
    while (!stack.empty()) {
        const Ref<SceneObject> object = stack.back();
        stack.pop_back();
        const bool known = IsKnownLightGroup(object->Name());
        if (object.Get() != &group && known && !IsCompatibleLightGroup(group.Name(), object->Name())) continue;
        const Ref<MeshRenderer> renderer = object->Get<MeshRenderer>();
        if (renderer && renderer->Enabled() && (known || !HasKnownLightGroupDescendant(*object)))
            into.push_back(renderer);
        for (const Ref<SceneObject>& child : object->Children()) stack.push_back(child);
    }
}

void ZD_GridlockTrafficVisualAdapter::CacheLightRenderers() {
    for (const Ref<SceneObject>& group : frontLightGroups) AddAllowedLightRenderers(*group, frontRenderers);
    for (const Ref<SceneObject>& group : stopLightGroups) AddAllowedLightRenderers(*group, brakeRenderers);
    for (const Ref<SceneObject>& group : rearLightGroups) AddAllowedLightRenderers(*group, brakeRenderers);
    for (const Ref<SceneObject>& group : leftSignalGroups) AddAllowedLightRenderers(*group, leftSignalRenderers);
    for (const Ref<SceneObject>& group : rightSignalGroups) AddAllowedLightRenderers(*group, rightSignalRenderers);
    for (const Ref<SceneObject>& group : reverseLightGroups) AddAllowedLightRenderers(*group, reverseRenderers);
}

void ZD_GridlockTrafficVisualAdapter::ApplyDefaultLightGroupState() {
    SetTransformGroup(frontLightGroups, true);
    SetTransformGroup(rearLightGroups, true);
    SetTransformGroup(stopLightGroups, false);
    SetTransformGroup(leftSignalGroups, false);
    SetTransformGroup(rightSignalGroups, false);
    SetTransformGroup(reverseLightGroups, false);
}

void ZD_GridlockTrafficVisualAdapter::ApplyRandomBodyColor(SceneObject& model) {
    const Ref<SceneObject> body = FindFirstNamedTransform(model, "Body");
    if (!body) return;
    const Color color = Random::Game().Pick(TrafficBodyColors);
    std::map<const Material*, std::shared_ptr<Material>> painted;
    for (const Ref<MeshRenderer>& renderer : body->GetAllInChildren<MeshRenderer>(Search::WithInactive)) {
        for (auto& material : renderer->materials) {
            if (!material || !LooksLikePaintMaterial(*material)) continue;
            std::shared_ptr<Material>& copy = painted[material.get()];
            if (!copy) {
                copy = std::make_shared<Material>(*material);
                copy->SetName(material->Name() + "_TrafficColor");
                copy->SetColor("_BaseColor", color);
                copy->SetColor("_Color", color);
                copy->SetFloat("_Metallic", kPaintMetallic);
                copy->SetFloat("_Smoothness", kPaintSmoothness);
                copy->SetFloat("_Glossiness", kPaintSmoothness);
            }
            material = copy;
        }
    }
}

void ZD_GridlockTrafficVisualAdapter::SetRendererGroup(const std::vector<Ref<MeshRenderer>>& renderers, Color color,
                                                       float emission) {
    block.Clear();
    block.SetColor("_Color", color);
    block.SetColor("_BaseColor", color);
    block.SetColor("_EmissionColor", color * emission);
    for (const Ref<MeshRenderer>& renderer : renderers)
        if (renderer) renderer->SetPropertyBlock(block);
}

void ZD_GridlockTrafficVisualAdapter::SetLightState(bool headlights, bool braking, bool leftSignal, bool rightSignal,
                                                    bool hazards, float signalTimer) {
    if (!applied) return;
    const bool blinkPhase = signalTimer < kBlinkLitUntil;
    const bool leftLit = blinkPhase && (hazards || leftSignal);
    const bool rightLit = blinkPhase && (hazards || rightSignal);
    const int shown = (headlights ? 1 : 0) | (braking ? 2 : 0) | (leftLit ? 4 : 0) | (rightLit ? 8 : 0);
    if (shown == shownLights) return;
    shownLights = shown;
    SetTransformGroup(frontLightGroups, true);
    SetTransformGroup(rearLightGroups, true);
    SetTransformGroup(stopLightGroups, braking);
    SetTransformGroup(leftSignalGroups, leftLit);
    SetTransformGroup(rightSignalGroups, rightLit);
    SetTransformGroup(reverseLightGroups, false);

    const auto show = [this](const std::vector<Ref<MeshRenderer>>& renderers, const LampLook& look) {
        SetRendererGroup(renderers, look.color, look.emission);
    };
    show(frontRenderers, headlights ? kFrontOn : kFrontOff);
    show(brakeRenderers, braking ? kBrakeOn : kBrakeOff);
    show(leftSignalRenderers, leftLit ? kSignalLit : kSignalDark);
    show(rightSignalRenderers, rightLit ? kSignalLit : kSignalDark);
    show(reverseRenderers, kReverse);
}

void ZD_GridlockTrafficVisualAdapter::OnLateUpdate() {
    if (!applied || wheelSpinTargets.empty()) return;
    const float speed = rigid ? rigid->Velocity().Length() : 0;
    wheelSpin += speed * kWheelDegreesPerMetre * Time::Delta();
    for (size_t i = 0; i < wheelSpinTargets.size(); ++i) {
        if (!wheelSpinTargets[i]) continue;
        wheelSpinTargets[i]->SetLocalRotation(wheelBaseRotations[i] * Quat::AngleAxis(wheelSpin, kRight));
    }
}

}  // namespace dravelin
