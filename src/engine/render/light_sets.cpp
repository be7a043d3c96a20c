/*
 * Selects the lights for a view and for single boxes, and packs them into uniforms. ChooseLights
 * must run first for a camera, as it fills pass.lights from the registry; LightsOf then filters
 * that list for a box, and UploadLights sends the resulting set to a program. The sun is found
 * separately and never enters these sets. Sets hold plain pointers to the lights, so they must not
 * outlive them.
 */
#include "engine/render/light_sets.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cmath>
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
namespace {

constexpr float kLeastRangeMetres = 0.01f;

// rowCount is ignored for other types: a spot light with a count of 3 is still one light.
bool IsRow(const Light& light) {
    return light.type == LightType::Point && light.rowCount > 1;
}

// The box of the places of a light, or of a row's lights, before their range.
WorldBox PlacesOf(const Light& light) {
    const glm::vec3 at = ToGlm(light.Object().Position());
    if (!IsRow(light)) return {at, glm::vec3(0)};
    // The box runs from the first place to the last: 5 lights at steps of 4 along x give a half of
    // 8, so it spans 0 to 16 from the light.
    const glm::vec3 half = ToGlm(light.rowStep) * (static_cast<float>(light.rowCount - 1) * 0.5f);
    return {at + half, glm::abs(half)};
}

}  // namespace

const Light* FindSun() {
    const Light* sun = nullptr;
    for (const Light* light : DrawRegistry::lights.Items()) {
        if (light->type != LightType::Directional || light->cullingMask == 0) continue;
        // The first one enabled wins among equally bright lights.
        if (!sun || light->intensity > sun->intensity) sun = light;
    }
    return sun;
}

void ChooseLights(const Frustum& frustum) {
    pass.lights.clear();
    std::vector<std::pair<float, const Light*>> near;
    for (const Light* light : DrawRegistry::lights.Items()) {
        if (light->type == LightType::Directional || light->intensity <= 0 || light->cullingMask == 0) continue;
        const WorldBox places = PlacesOf(*light);
        // Spot lights are tested by their whole range here; Reaches looks at the cone later.
        if (!frustum.Touches(places.center, places.extents + light->range)) continue;
        // The distance runs from the eye to the nearest point of the box of places, and is zero
        // inside it, so a long row counts by its near end.
        near.emplace_back(glm::length(glm::max(glm::abs(pass.eye - places.center) - places.extents, glm::vec3(0))),
                          light);
    }
    std::sort(near.begin(), near.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    const int allowed = std::min(Quality::Current().pixelLights, kMaxLights);
    for (int i = 0; i < static_cast<int>(near.size()) && i < allowed; ++i) pass.lights.push_back(near[i].second);
}

bool Reaches(const Light& light, const WorldBox& box) {
    const WorldBox places = PlacesOf(light);
    // The gap between the two boxes along each axis, zero where they overlap. A gap of exactly the
    // range counts as out of reach.
    const glm::vec3 outside =
        glm::max(glm::abs(places.center - box.center) - box.extents - places.extents, glm::vec3(0));
    if (glm::dot(outside, outside) >= light.range * light.range) return false;
    if (light.type != LightType::Spot) return true;
    const glm::vec3 at = ToGlm(light.Object().Position());
    const glm::vec3 forward = ToGlm(light.Object().Forward());
    const glm::vec3 toBox = box.center - at;
    const float along = glm::dot(forward, toBox);
    // Even the box's foremost corner lies behind the light.
    if (along + glm::dot(glm::abs(forward), box.extents) <= 0) return false;
    // Beside the cone: the box's bounding sphere lies wholly beyond the cone's side. The distance to the side's line
    // is never more than the distance to the cone, so this keeps every box that the light reaches.
    const float halfAngle = std::clamp(light.spotAngle, 1.0f, 179.0f) * 0.5f * kRadiansPerDegree;
    const float across = glm::length(toBox - forward * along);
    // The left side is the signed distance from the cone's side. For a 90 degree cone with the
    // box's centre 10 along and 12 across, it is 1.41: a box with a bounding radius of 1 is
    // dropped, one of 2 is kept.
    return across * std::cos(halfAngle) - along * std::sin(halfAngle) <= glm::length(box.extents);
}

LightSet LightsOf(const WorldBox& box) {
    LightSet set;
    for (const Light* light : pass.lights) {
        // pass.lights runs from near to far from the eye, and the set keeps that order.
        if (set.count < kMaxLights && Reaches(*light, box)) set.lights[set.count++] = light;
    }
    return set;
}

// size is the number of slots sent and must lie within 1 to kMaxLights, the length of the local
// arrays. Lights in the set beyond it are left out.
void UploadLights(const Program& p, const LightSet& set, int size) {
    glm::vec4 positions[kMaxLights], colors[kMaxLights], directions[kMaxLights], rows[kMaxLights];
    for (int i = 0; i < size; ++i) {
        // All slots are sent, so unused ones are filled with black lights of the least range
        // rather than left undefined.
        positions[i] = glm::vec4(0, 0, 0, 1 / (kLeastRangeMetres * kLeastRangeMetres));
        colors[i] = glm::vec4(0);
        directions[i] = glm::vec4(0, 0, 1, 0);
        rows[i] = glm::vec4(0);
    }
    for (int i = 0; i < set.count && i < size; ++i) {
        const Light& light = *set.lights[i];
        const Vec3 at = light.Object().Position();
        const Vec3 forward = light.Object().Forward();
        const float range = std::max(light.range, kLeastRangeMetres);
        // The cone's edge, smoothed from the outer cosine to the inner one, as a scale and an offset of the cosine.
        float coneScale = 0, coneOffset = 1;
        if (light.type == LightType::Spot) {
            const float angle = std::clamp(light.spotAngle, 1.0f, 179.0f) * kRadiansPerDegree;
            // The smoothing starts at 80% of the half angle. A 30 degree cone has cosines 0.966
            // and 0.978, so the scale is about 82, and scale times cosine plus offset runs from 0
            // at the edge to 1 inside. The defaults of 0 and 1 give 1 for any angle.
            const float outer = std::cos(angle * 0.5f), inner = std::cos(angle * 0.4f);
            coneScale = 1 / (inner - outer);
            coneOffset = -outer * coneScale;
        }
        positions[i] = glm::vec4(ToGlm(at), 1 / (range * range));
        colors[i] = glm::vec4(Linear(light.color) * light.intensity, coneScale);
        directions[i] = glm::vec4(ToGlm(forward), coneOffset);
        if (IsRow(light)) {
            const glm::vec3 step = ToGlm(light.rowStep);
            // A row is made of point lights, whose cone scale is 0, so the direction slot is free
            // to carry the step.
            directions[i] = glm::vec4(step, coneOffset);
            // The dot product of this vector with an offset from the light counts steps: a step of
            // 4 along x gives 0.25, so a point 8 away is at step 2. The last component is the
            // highest step in the row.
            rows[i] = glm::vec4(step / glm::dot(step, step), static_cast<float>(light.rowCount - 1));
        }
    }
    glUniform4fv(p[Uniform::LightPosition], size, glm::value_ptr(positions[0]));
    glUniform4fv(p[Uniform::LightColor], size, glm::value_ptr(colors[0]));
    glUniform4fv(p[Uniform::LightDirection], size, glm::value_ptr(directions[0]));
    glUniform4fv(p[Uniform::LightRow], size, glm::value_ptr(rows[0]));
}

}  // namespace dravelin
