/*
 * Builds a chain of road copies when created and keeps it ahead of the camera every frame. Lengths
 * are measured first, one for each entry of roadObjects, because both laying and moving the copies
 * read them. `index` walks through those lengths in step with the copies, so it has to stand at 0
 * whenever a pass over `roads` begins.
 */
#include "game/race/road_pooling.h"

#include <algorithm>
#include <limits>
#include <optional>

#include "engine/core/bounds.h"
#include "engine/render/camera.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/lookup.h"
#include "engine/scene/template.h"

namespace dravelin {

namespace {

// The z range that the renderer's mesh covers in the world.
std::optional<Bounds> WorldBounds(const MeshRenderer& renderer) {
    if (!renderer.mesh) return std::nullopt;
    const Bounds local = renderer.mesh->LocalBounds();
    const SceneObject& object = renderer.Object();
    // Starts from a real corner, as an empty box at the origin would stretch the range to include
    // the origin.
    Bounds world{object.PointToWorld(local.min), object.PointToWorld(local.min)};
    // All eight corners are needed, since a rotated object can have its extremes at any of them.
    // The bits pick the sides: corner 5 takes max x, min y and max z.
    for (int corner = 0; corner < 8; ++corner) {
        world.Include(
            object.PointToWorld({corner & 1 ? local.max.x : local.min.x, corner & 2 ? local.max.y : local.min.y,
                                 corner & 4 ? local.max.z : local.min.z}));
    }
    return world;
}

}  // namespace

Ref<ZD_RoadPooling> ZD_RoadPooling::Instance() {
    return FindCached<ZD_RoadPooling>();
}

void ZD_RoadPooling::OnCreate() {
    roadLength.clear();
    for (const RoadObjects& entry : roadObjects) {
        const bool measure = automaticRoadLength && entry.roadObject;
        // An entry without a template still gets a length, so that lengths and entries share the
        // same indices.
        roadLength.push_back(measure ? GetRoadLength(*entry.roadObject) : manualRoadLength);
    }
    CreateRoads();
}

void ZD_RoadPooling::OnUpdate() {
    AnimateRoads();
}

void ZD_RoadPooling::NextIndex() {
    // The check for an empty list avoids a remainder by zero.
    index = roadObjects.empty() ? 0 : (index + 1) % static_cast<int>(roadObjects.size());
}

float ZD_RoadPooling::GetRoadLength(const SceneObject& roadTemplate) const {
    SceneObject& probe = Copy(roadTemplate);
    // Inactive, so that it is never drawn nor steps before it goes at the end of the frame.
    probe.SetActive(false);
    // At the origin and unrotated, the size along world z is the segment's own length, wherever
    // the template stands.
    probe.SetPose({}, Quat{});
    std::optional<Bounds> extent;
    const std::vector<Ref<MeshRenderer>> renderers = probe.GetAllInChildren<MeshRenderer>(Search::WithInactive);
    // The first renderer in the tree starts the range whatever its layer; the loop then widens it
    // with the asphalt renderers below the root.
    if (!renderers.empty()) extent = WorldBounds(*renderers.front());
    for (const Ref<MeshRenderer>& renderer : renderers) {
        const SceneObject& owner = renderer->Object();
        if (&owner == &probe || MaskOf(owner.Layer()) != asphaltLayer) continue;
        if (const std::optional<Bounds> bounds = WorldBounds(*renderer)) {
            if (extent)
                extent->Include(*bounds);
            else
                extent = bounds;
        }
    }
    probe.Destroy();
    return extent ? extent->Size().z : 0;
}

void ZD_RoadPooling::CreateRoads() {
    allRoads = SceneObject::Create(std::string(kAllRoadsName));
    // Copies go round by round, as A, B, A, B for two templates, which is the order in which
    // NextIndex steps through the lengths.
    for (int round = 0; round < roadAmountInPool; ++round) {
        for (const RoadObjects& entry : roadObjects) {
            if (!entry.roadObject) continue;
            SceneObject& copy = Copy(*entry.roadObject);
            roads.push_back(copy);
            ZD_SetLightmapsManually::AlignLightmaps(*entry.roadObject, copy);
            copy.SetParent(allRoads.Get(), true);
        }
    }
    for (std::size_t i = 1; i < roads.size(); ++i) {
        const SceneObject& previous = *roads[i - 1];
        const float previousLength = roadLength.at(static_cast<std::size_t>(index));
        // The first copy is not moved and anchors the chain. With A 60 m and B 40 m long, and A at
        // z 0, B lies at 60 and the next A at 100.
        roads[i]->SetPosition({0, roads[i]->Position().y, previous.Position().z + previousLength});
        NextIndex();
    }
    for (const RoadObjects& entry : roadObjects) {
        if (entry.roadObject && entry.roadObject->IsActiveSelf()) entry.roadObject->SetActive(false);
    }
    // Laying takes one step fewer than there are copies: ten copies of two templates leave index
    // at 1. It has to go back to 0 for AnimateRoads.
    index = 0;
}

void ZD_RoadPooling::AnimateRoads() {
    if (!mainCameraTransform) {
        Camera* camera = Camera::Main();
        // With no camera yet, the search is repeated next frame and index stays untouched.
        if (!camera) return;
        mainCameraTransform = camera->Object();
    }
    const float cameraZ = mainCameraTransform->Position().z;
    const auto copies = static_cast<float>(roads.size());
    for (const Ref<SceneObject>& road : roads) {
        const float length = roadLength.at(static_cast<std::size_t>(index));
        const Vec3 at = road->Position();
        // With five copies of 60 m, the one at z 0 moves once the camera is past 120, and lands at
        // 300, right after the copy at 240. Waiting for two lengths keeps a segment in place until
        // the camera is well past it.
        if (cameraZ > at.z + 2 * length) road->SetPosition({0, at.y, at.z + length * copies});
        NextIndex();
    }
}

void ZD_SetLightmapsManually::AlignLightmaps(const SceneObject& reference, SceneObject& target) {
    // Inactive renderers are included on both sides, since leaving some out could shift the pairs.
    // The loop stops at the shorter list.
    const auto from = reference.GetAllInChildren<MeshRenderer>(Search::WithInactive);
    const auto to = target.GetAllInChildren<MeshRenderer>(Search::WithInactive);
    for (std::size_t i = 0; i < from.size() && i < to.size(); ++i) {
        to[i]->lightmapIndex = from[i]->lightmapIndex;
        to[i]->lightmapScaleOffset = from[i]->lightmapScaleOffset;
    }
}

}  // namespace dravelin
