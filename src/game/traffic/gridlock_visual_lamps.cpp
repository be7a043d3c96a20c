/*
 * Turns the car's light state into what the lamps of its model show. Lamps are recognised by the
 * names of scene objects: the groups directly under the lights root are sorted into one list a
 * kind, and the renderers in them into lists that take on one look together. CacheLightRenderers
 * needs those group lists filled, and SanitizeRepeatedLightGroups has to run before it, since it
 * takes only renderers that are still enabled. From then on SetLightState switches groups and
 * looks whenever the state differs from the last one shown.
 */
#include "game/traffic/gridlock_visual_adapter.h"

#include <algorithm>
#include <span>

namespace dravelin {
namespace {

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
// One look is enough, because the reverse groups are switched off wherever their state is set.
constexpr LampLook kReverse{{0.08f, 0.08f, 0.075f, 1}, 0};
constexpr float kBlinkLitUntil = 0.5f;  // Of each second of the signal timer.

constexpr std::string_view kFrontCompatible[] = {"FrontLeft", "FrontRight", "FrontLeftCenter", "FrontRightCenter"};
constexpr std::string_view kRearCompatible[] = {"RearLeft", "RearRight", "RearLightCenter", "RearLeftCenter",
                                                "RearRightCenter"};

bool Among(std::span<const std::string_view> list, std::string_view name) {
    return std::ranges::find(list, name) != list.end();
}

// The object's own name does not count, so a lamp group with no other group below it gives false.
bool HasKnownLightGroupDescendant(SceneObject& object) {
    for (const Ref<SceneObject>& below : object.Tree(Search::WithInactive))
        if (below.Get() != &object && ZD_GridlockTrafficVisualAdapter::IsKnownLightGroup(below->Name())) return true;
    return false;
}

// Null groups are skipped, and a group already in the wanted state is left untouched.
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

bool ZD_GridlockTrafficVisualAdapter::IsKnownLightGroup(std::string_view name) {
    return Among(LightGroupNames, name);
}

// The relation runs one way: FrontLights takes in FrontLeft, but FrontLeft does not take in
// FrontLights. StopLights nested in RearLights is refused, although both accept the same rear
// parts. Blinker and reverse groups accept only their own name.
bool ZD_GridlockTrafficVisualAdapter::IsCompatibleLightGroup(std::string_view group, std::string_view nested) {
    if (group == nested) return true;
    if (group == "FrontLights") return Among(kFrontCompatible, nested);
    if (group == "RearLights" || group == "StopLights") return Among(kRearCompatible, nested);
    return false;
}

// Works by disabling renderers and leaves the object tree as it is. AddAllowedLightRenderers later
// passes over what was disabled here, so these parts never get a lamp look.
void ZD_GridlockTrafficVisualAdapter::SanitizeRepeatedLightGroups(SceneObject& lightsRoot) {
    for (const Ref<SceneObject>& group : lightsRoot.Children()) {
        if (!IsKnownLightGroup(group->Name())) continue;
        // Holders of lamp groups are not lamps themselves.
        for (const Ref<SceneObject>& below : group->Tree(Search::WithInactive)) {
            // Only the holder's own renderer goes off. An object named "Cluster" with RearLeft
            // below it stops drawing itself, while RearLeft is not touched by this pass.
            if (below == group || IsKnownLightGroup(below->Name()) || !HasKnownLightGroupDescendant(*below)) continue;
            if (const Ref<MeshRenderer> renderer = below->Get<MeshRenderer>()) renderer->SetEnabled(false);
        }
        // A group of another kind nested in this one would light with it.
        for (const Ref<SceneObject>& below : group->Tree(Search::WithInactive)) {
            if (below == group || !IsKnownLightGroup(below->Name())) continue;
            // The whole nested group goes dark: BlinkersLeft inside RearLights loses every
            // renderer below it, while RearLeft in the same place is left alone.
            if (!IsCompatibleLightGroup(group->Name(), below->Name())) SwitchOffRenderers(*below);
        }
    }
}

// Looks at direct children only and appends to the lists, so they must be empty beforehand or a
// group would be held twice. Several children of the same name are all kept. A part such as
// FrontLeft standing directly under the root matches no list and is not driven.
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
        // An anchor left from an earlier call is used again, so calling twice does not stack up
        // lights. The groups themselves must not be null here.
        Ref<SceneObject> anchor = group->FindChild(kLightAnchor);
        if (!anchor) anchor = group->AddChild(std::string(kLightAnchor));
        Light& light = anchor->GetOrAdd<Light>();
        light.type = front ? LightType::Spot : LightType::Point;
        light.shadows = false;
        // With an empty mask, no intensity and the component disabled, the light adds nothing to
        // the scene as made; the lamps get their glow from the emission of their renderers.
        light.cullingMask = 0;
        light.range = front ? kFrontLightRange : kLampLightRange;
        light.spotAngle = front ? kFrontSpotAngle : kLampSpotAngle;
        light.intensity = 0;
        light.SetEnabled(false);
        made.push_back(light);
    }
    return made;
}

// Walks the group with an explicit stack and appends the renderers that may take on the group's
// look.
void ZD_GridlockTrafficVisualAdapter::AddAllowedLightRenderers(SceneObject& group,
                                                               std::vector<Ref<MeshRenderer>>& into) {
    std::vector<Ref<SceneObject>> stack{&group};
    while (!stack.empty()) {
        const Ref<SceneObject> object = stack.back();
        stack.pop_back();
        const bool known = IsKnownLightGroup(object->Name());
        // Skipping before the children are pushed leaves out the whole subtree: BlinkersLeft
        // inside RearLights is dropped together with everything under it.
        if (object.Get() != &group && known && !IsCompatibleLightGroup(group.Name(), object->Name())) continue;
        const Ref<MeshRenderer> renderer = object->Get<MeshRenderer>();
        // An object without a lamp name counts as a lamp only if no lamp group lies below it;
        // otherwise it is a mere holder. A named group counts even when it holds further groups.
        if (renderer && renderer->Enabled() && (known || !HasKnownLightGroupDescendant(*object)))
            into.push_back(renderer);
        for (const Ref<SceneObject>& child : object->Children()) stack.push_back(child);
    }
}

void ZD_GridlockTrafficVisualAdapter::CacheLightRenderers() {
    for (const Ref<SceneObject>& group : frontLightGroups) AddAllowedLightRenderers(*group, frontRenderers);
    // Stop and rear groups share one list, so the rear lamps brighten together with the stop lamps
    // when the car brakes.
    for (const Ref<SceneObject>& group : stopLightGroups) AddAllowedLightRenderers(*group, brakeRenderers);
    for (const Ref<SceneObject>& group : rearLightGroups) AddAllowedLightRenderers(*group, brakeRenderers);
    for (const Ref<SceneObject>& group : leftSignalGroups) AddAllowedLightRenderers(*group, leftSignalRenderers);
    for (const Ref<SceneObject>& group : rightSignalGroups) AddAllowedLightRenderers(*group, rightSignalRenderers);
    for (const Ref<SceneObject>& group : reverseLightGroups) AddAllowedLightRenderers(*group, reverseRenderers);
}

// Gives the groups the same activity as a state with nothing lit. It neither colours renderers nor
// touches shownLights, so the first SetLightState still sets every look.
void ZD_GridlockTrafficVisualAdapter::ApplyDefaultLightGroupState() {
    SetTransformGroup(frontLightGroups, true);
    SetTransformGroup(rearLightGroups, true);
    SetTransformGroup(stopLightGroups, false);
    SetTransformGroup(leftSignalGroups, false);
    SetTransformGroup(rightSignalGroups, false);
    SetTransformGroup(reverseLightGroups, false);
}

// Overrides the colours per renderer and leaves the materials alone, since those are shared
// between cars. The colour goes in under both names because shaders differ in which they read.
// Emission is the colour times the strength: red 1 at 2.15 becomes 2.15.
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
    // The timer is compared as it comes: 0.3 is lit, 0.7 is dark, and so is anything above 1. The
    // caller has to start it over for the lamps to blink.
    const bool blinkPhase = signalTimer < kBlinkLitUntil;
    // Hazards light both sides, whatever the single signals say.
    const bool leftLit = blinkPhase && (hazards || leftSignal);
    const bool rightLit = blinkPhase && (hazards || rightSignal);
    // Headlights with the left signal lit give 1 + 4 = 5; once the blink goes dark the value is 1
    // and the lamps are set again. The blink phase is already part of the signal bits, so a timer
    // that moves on within one phase changes nothing.
    const int shown = (headlights ? 1 : 0) | (braking ? 2 : 0) | (leftLit ? 4 : 0) | (rightLit ? 8 : 0);
    if (shown == shownLights) return;
    shownLights = shown;
    // Front and rear groups stay active with the headlights off, as their lamps still show a dim
    // look then.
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
    // Rear lamps follow the brakes alone; the headlights do not change them.
    show(brakeRenderers, braking ? kBrakeOn : kBrakeOff);
    show(leftSignalRenderers, leftLit ? kSignalLit : kSignalDark);
    show(rightSignalRenderers, rightLit ? kSignalLit : kSignalDark);
    show(reverseRenderers, kReverse);
}

}  // namespace dravelin
