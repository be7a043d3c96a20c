#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/quaternion.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "game/traffic/gridlock_traffic_library.h"

namespace dravelin {

class ZD_TrafficCar;

// Shows a traffic car as a model of the traffic library: hides the car's own renderers, puts a random model under
// it, fits the model to the body box, paints it, spins its wheels and drives its lamps from the car's light state.
// The car keeps its own body, box and trigger volume.
class ZD_GridlockTrafficVisualAdapter : public Component {
public:
    static constexpr std::string_view kVisualName = "GridlockVisual";
    static constexpr float kVisualScaleMultiplier = 1.28f;
    static constexpr int kLightGroupCount = 15;
    static const std::string_view LightGroupNames[kLightGroupCount];
    static const Color TrafficBodyColors[19];

    static std::shared_ptr<const ZD_GridlockTrafficLibrary> GetLibrary();

    std::vector<Ref<MeshRenderer>> disabledOriginalRenderers;
    std::vector<Ref<MeshRenderer>> frontRenderers, brakeRenderers, leftSignalRenderers, rightSignalRenderers,
        reverseRenderers;
    std::vector<Ref<SceneObject>> frontLightGroups, rearLightGroups, stopLightGroups, leftSignalGroups,
        rightSignalGroups, reverseLightGroups;
    std::vector<Ref<SceneObject>> wheelSpinTargets;
    std::vector<Quat> wheelBaseRotations;
    MaterialPropertyBlock block;
    Ref<SceneObject> visualInstance;
    bool applied = false;
    Ref<Rigidbody> rigid;
    float wheelSpin = 0;  // degrees
    // What the lamps show, one bit a lamp, or -1 before they show anything: a frame that changes nothing costs
    // nothing.
    int shownLights = -1;

    void Apply(ZD_TrafficCar* car);
    void RefreshAppearance(ZD_TrafficCar* car);
    void SetLightState(bool headlights, bool braking, bool leftSignal, bool rightSignal, bool hazards,
                       float signalTimer);

    // The model's scale under a car with that body box (none: no box).
    static Vec3 CalculateVisualScale(const BoxCollider* body, SceneObject& model);
    static bool IsKnownLightGroup(std::string_view name);
    static bool IsCompatibleLightGroup(std::string_view group, std::string_view nested);
    static bool LooksLikePaintMaterial(const Material& material);
    // Depth first from the root, the last child first.
    static Ref<SceneObject> FindFirstNamedTransform(SceneObject& root, std::string_view name);
    static std::vector<Ref<SceneObject>> FindNamedTransforms(SceneObject& root,
                                                             const std::vector<std::string_view>& names);
    static std::shared_ptr<Material> GetRuntimeMaterial(const std::shared_ptr<Material>& source);

private:
    void OnLateUpdate() override;

    void DisableOriginalVisuals(ZD_TrafficCar& car);
    void BuildVisual(ZD_TrafficCar& car, const Template& model);
    void ClearVisualRuntime();
    static void ConfigureRenderers(SceneObject& model);
    void CacheWheelSpinTargets(SceneObject& model);
    static void SanitizeRepeatedLightGroups(SceneObject& lightsRoot);
    void CacheLightGroups(SceneObject& lightsRoot);
    static std::vector<Ref<Light>> CreateLights(const std::vector<Ref<SceneObject>>& groups, bool front);
    void CacheLightRenderers();
    static void AddAllowedLightRenderers(SceneObject& group, std::vector<Ref<MeshRenderer>>& into);
    void ApplyDefaultLightGroupState();
    void ApplyRandomBodyColor(SceneObject& model);
    void SetRendererGroup(const std::vector<Ref<MeshRenderer>>& renderers, Color color, float emission);
};

}  // namespace dravelin
