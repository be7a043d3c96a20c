/*
 * Dresses a traffic car in a model from the shared library in place of its own meshes. A build
 * chooses the model, hides the car's renderers or removes the previous model, fits the new one to
 * the body collider, attaches it and gathers its wheels and lights by the names of its children.
 * The chosen model and colour are remembered, so that a request for the look already shown costs
 * nothing. Once a model is in place, each late update turns its wheels by the speed of the rigid
 * body.
 */
#include "game/traffic/gridlock_visual_adapter.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/render/mesh.h"
#include "engine/scene/resources.h"
#include "game/traffic/traffic_car.h"

namespace dravelin {
namespace {

constexpr float kMinimumModelSize = 0.01f;  // m; a model thinner than this is left at its own size
constexpr float kWidthFitLow = 0.75f, kWidthFitHigh = 1.45f;
constexpr float kLengthFitLow = 0.75f, kLengthFitHigh = 1.65f;
constexpr float kWheelDegreesPerMetre = 240;

constexpr std::string_view kWheelNames[] = {"FrontLeft", "FrontRight", "RearLeft", "RearRight"};
constexpr std::string_view kOtherWheelNames[] = {"wheel_front_left", "wheel_front_right", "wheel_back_left",
                                                 "wheel_back_right"};

}  // namespace

std::shared_ptr<const ZD_GridlockTrafficLibrary> ZD_GridlockTrafficVisualAdapter::GetLibrary() {
    static std::shared_ptr<const ZD_GridlockTrafficLibrary> library;
    // One library serves all adapters. A load that finds nothing leaves the pointer null, so the
    // next call tries again.
    if (!library) library = Resources::Load<const ZD_GridlockTrafficLibrary>(ZD_GridlockTrafficLibrary::kResourceName);
    return library;
}

Ref<SceneObject> ZD_GridlockTrafficVisualAdapter::FindFirstNamedTransform(SceneObject& root, std::string_view name) {
    const auto found = FindNamedTransforms(root, {name});
    return found.empty() ? nullptr : found.front();
}

std::vector<Ref<SceneObject>> ZD_GridlockTrafficVisualAdapter::FindNamedTransforms(
    SceneObject& root, const std::vector<std::string_view>& names) {
    std::vector<Ref<SceneObject>> found;
    // Objects are taken from the back of the stack, so later siblings are visited before earlier
    // ones, and "first" in FindFirstNamedTransform means first in that order. The root itself can
    // match, and the search goes on below a match.
    std::vector<Ref<SceneObject>> stack{&root};
    while (!stack.empty()) {
        const Ref<SceneObject> object = stack.back();
        stack.pop_back();
        if (!object) continue;
        if (std::ranges::find(names, object->Name()) != names.end()) found.push_back(object);
        for (const Ref<SceneObject>& child : object->Children()) stack.push_back(child);
    }
    return found;
}

Vec3 ZD_GridlockTrafficVisualAdapter::CalculateVisualScale(const BoxCollider* body, SceneObject& model) {
    if (!body) return kUnitScale * kVisualScaleMultiplier;
    Bounds all;
    bool any = false;
    for (const Ref<MeshRenderer>& renderer : model.GetAllInChildren<MeshRenderer>(Search::WithInactive)) {
        if (!renderer->mesh) continue;
        const Bounds local = renderer->mesh->LocalBounds();
        // The bits of the number choose the sides: corner 5 is max x, min y, max z. All eight
        // corners are needed, since a rotated part's extreme points in the model's space can come
        // from any of them.
        for (int corner = 0; corner < 8; ++corner) {
            const Vec3 point{corner & 1 ? local.max.x : local.min.x, corner & 2 ? local.max.y : local.min.y,
                             corner & 4 ? local.max.z : local.min.z};
            // Taken through world space into the model's own, so the model's present position and
            // scale do not affect the measured size.
            const Vec3 inModel = model.PointToLocal(renderer->Object().PointToWorld(point));
            // The first corner seeds the box, so that it spans real points alone and not the
            // default value of Bounds.
            if (!any) all = {inModel, inModel};
            all.Include(inModel);
            any = true;
        }
    }
    const Vec3 size = all.Size();
    // Keeps the divisions below away from zero and from wildly large ratios.
    if (size.x <= kMinimumModelSize || size.z <= kMinimumModelSize) return kUnitScale;
    const Vec3 box = body->Size() * body->Object().Scale();
    const float sx = Clamp(box.x / size.x, kWidthFitLow, kWidthFitHigh);
    const float sz = Clamp(box.z / size.z, kLengthFitLow, kLengthFitHigh);
    // One factor for all axes keeps the model's proportions, and the smaller one keeps it within
    // the box as far as the limits allow. A box 2 wide and 4.5 long over a model of 1.6 by 5 gives
    // 1.25 and 0.9, so 0.9 is used; height plays no part.
    return kUnitScale * (std::min(sx, sz) * kVisualScaleMultiplier);
}

void ZD_GridlockTrafficVisualAdapter::Apply(ZD_TrafficCar* car) {
    if (applied || !car || !GetLibrary()) return;
    BuildVisual(*car, -1, -1);
    // Without a model the flag stays false, so a later call can try again.
    if (!visualInstance) return;
    rigid = car->rigid ? car->rigid : car->Object().Get<Rigidbody>();
    applied = true;
}

void ZD_GridlockTrafficVisualAdapter::RefreshAppearance(ZD_TrafficCar* car) {
    if (!applied) {
        Apply(car);
        return;
    }
    // The -1 asks for a new random draw, so the car may change its model here.
    if (car) BuildVisual(*car, -1, -1);
}

void ZD_GridlockTrafficVisualAdapter::ShowLook(ZD_TrafficCar* car, int model, int color) {
    // A car with no model yet first gets a random one, which the build below replaces unless it
    // already matches the request.
    if (!applied) Apply(car);
    if (!applied || (model == modelChoice && color == colorChoice)) return;
    BuildVisual(*car, model, color);
}

void ZD_GridlockTrafficVisualAdapter::DisableOriginalVisuals(ZD_TrafficCar& car) {
    const Ref<SceneObject> visual = car.Object().FindChild(kVisualName);
    for (const Ref<MeshRenderer>& renderer : car.Object().GetAllInChildren<MeshRenderer>(Search::WithInactive)) {
        // Renderers under the attached model are spared; all others on the car are switched off,
        // inactive ones included.
        if (visual && renderer->Object().IsInside(*visual)) continue;
        renderer->SetEnabled(false);
        disabledOriginalRenderers.push_back(renderer);
    }
}

void ZD_GridlockTrafficVisualAdapter::BuildVisual(ZD_TrafficCar& car, int model, int color) {
    const auto library = GetLibrary();
    if (!library) return;
    const ZD_GridlockTrafficLibrary::Choice choice = library->ChooseFor(&car, model);
    // Left before anything is hidden or removed, so a failed choice keeps the car's present look.
    if (!choice.model) return;
    // The car's own renderers need hiding only on the first build; after that, only the previous
    // model has to go.
    if (visualInstance) {
        ClearVisualRuntime();
    } else {
        DisableOriginalVisuals(car);
    }
    modelChoice = choice.index;
    colorChoice = color;
    SceneObject& visual = choice.model->Build();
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
        // The groups have to be cached before CreateLights is given the group lists.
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
    ApplyBodyColor(visual);
    visual.SetActive(true);
}

void ZD_GridlockTrafficVisualAdapter::ClearVisualRuntime() {
    for (auto* list :
         {&frontRenderers, &brakeRenderers, &leftSignalRenderers, &rightSignalRenderers, &reverseRenderers})
        list->clear();
    for (auto* list : {&frontLightGroups, &rearLightGroups, &stopLightGroups, &leftSignalGroups, &rightSignalGroups,
                       &reverseLightGroups})
        list->clear();
    // These lists refer to parts of the model destroyed below. The base rotations must be emptied
    // together with the targets, because caching appends to them and the two are matched by index.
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

void ZD_GridlockTrafficVisualAdapter::CacheWheelSpinTargets(SceneObject& model) {
    const Ref<SceneObject> wheels = FindFirstNamedTransform(model, "Wheels");
    if (!wheels) return;
    wheelSpinTargets = FindNamedTransforms(*wheels, {std::begin(kWheelNames), std::end(kWheelNames)});
    // The second set of names is tried only when the first finds nothing. A model without wheels
    // leaves the list empty and OnLateUpdate idle.
    if (wheelSpinTargets.empty())
        wheelSpinTargets = FindNamedTransforms(*wheels, {std::begin(kOtherWheelNames), std::end(kOtherWheelNames)});
    for (const Ref<SceneObject>& wheel : wheelSpinTargets) wheelBaseRotations.push_back(wheel->LocalRotation());
}

void ZD_GridlockTrafficVisualAdapter::OnLateUpdate() {
    if (!applied || wheelSpinTargets.empty()) return;
    const float speed = rigid ? rigid->Velocity().Length() : 0;
    // At 10 m/s and a frame of 0.02 s the angle grows by 10 * 240 * 0.02 = 48 degrees.
    wheelSpin += speed * kWheelDegreesPerMetre * Time::Delta();
    for (size_t i = 0; i < wheelSpinTargets.size(); ++i) {
        if (!wheelSpinTargets[i]) continue;
        // Set from the resting rotation and the total angle instead of turning the current
        // rotation further, so rounding errors do not build up in it and the wheel keeps its
        // mounting.
        wheelSpinTargets[i]->SetLocalRotation(wheelBaseRotations[i] * Quat::AngleAxis(wheelSpin, kRight));
    }
}

}  // namespace dravelin
