#include "engine/render/light_sets.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <glm/gtc/type_ptr.hpp>
#include <utility>
#include <vector>

#include "engine/core/maths.h"
#include "engine/render/draw_registry.h"
#include "engine/render/glm_conversions.h"
#include "engine/render/light.h"
#include "engine/render/pass_state.h"
#include "engine/render/quality.h"
#include "engine/scene/scene_object.h"

namespace dravelin {

const Light* FindSun() {
    const Light* sun = nullptr;
    for (const Light* light : DrawRegistry::lights.Items()) {
        if (light->type != LightType::Directional || light->cullingMask == 0) continue;
        if (!sun || light->intensity > sun->intensity) sun = light;
    }
    return sun;
}

void ChooseLights(const Frustum& frustum) {
    pass.lights.clear();
    std::vector<std::pair<float, const Light*>> near;
    for (const Light* light : DrawRegistry::lights.Items()) {
        if (light->type == LightType::Directional || light->intensity <= 0 || light->cullingMask == 0) continue;
        const glm::vec3 at = ToGlm(light->Object().Position());
        if (!frustum.Touches(at, glm::vec3(light->range))) continue;
        near.emplace_back(glm::distance(at, pass.eye), light);
    }
    std::sort(near.begin(), near.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    const int allowed = std::min(Quality::Current().pixelLights, kMaxLights);
    for (int i = 0; i < static_cast<int>(near.size()) && i < allowed; ++i) pass.lights.push_back(near[i].second);
}

bool Reaches(const Light& light, const WorldBox& box) {
    const glm::vec3 at = ToGlm(light.Object().Position());
    const glm::vec3 outside = glm::max(glm::abs(at - box.center) - box.extents, glm::vec3(0));
    if (glm::dot(outside, outside) >= light.range * light.range) return false;
    if (light.type != LightType::Spot) return true;
    const glm::vec3 forward = ToGlm(light.Object().Forward());
    return glm::dot(forward, box.center - at) + glm::dot(glm::abs(forward), box.extents) > 0;
}

LightSet LightsOf(const WorldBox& box) {
    LightSet set;
    for (const Light* light : pass.lights) {
        if (set.count < kMaxLights && Reaches(*light, box)) set.lights[set.count++] = light;
    }
    return set;
}

void UploadLights(const Program& p, const LightSet& set, int size) {
    glm::vec4 positions[kMaxLights], colors[kMaxLights], directions[kMaxLights];
    for (int i = 0; i < size; ++i) {
        positions[i] = glm::vec4(0, 0, 0, 0.01f);
        colors[i] = glm::vec4(0);
        directions[i] = glm::vec4(0, 0, 1, -2);
    }
    for (int i = 0; i < set.count && i < size; ++i) {
        const Light& light = *set.lights[i];
        const Vec3 at = light.Object().Position();
        const Vec3 forward = light.Object().Forward();
        const float outer = std::cos(std::clamp(light.spotAngle, 1.0f, 179.0f) * 0.5f * kRadiansPerDegree);
        const float inner = std::cos(std::clamp(light.spotAngle, 1.0f, 179.0f) * 0.4f * kRadiansPerDegree);
        const bool spot = light.type == LightType::Spot;
        positions[i] = glm::vec4(ToGlm(at), std::max(light.range, 0.01f));
        colors[i] = glm::vec4(Linear(light.color) * light.intensity, spot ? outer : 0.0f);
        directions[i] = glm::vec4(ToGlm(forward), spot ? inner : -2.0f);
    }
    glUniform4fv(p[Uniform::LightPosition], size, glm::value_ptr(positions[0]));
    glUniform4fv(p[Uniform::LightColor], size, glm::value_ptr(colors[0]));
    glUniform4fv(p[Uniform::LightDirection], size, glm::value_ptr(directions[0]));
}

}  // namespace dravelin
