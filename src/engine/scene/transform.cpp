/*
 * Computes world poses lazily from local ones. A setter changes the local pose and marks the
 * transform and its descendants stale; the next read of a world value runs Refresh, which first
 * brings the ancestors up to date. World-space setters convert through the parent, so the local
 * pose stays the single source. A fresh transform therefore has only fresh ancestors, which lets
 * Invalidate stop early.
 */
#include "engine/scene/transform.h"

#include <algorithm>
#include <array>

namespace dravelin {
namespace {

// A zero scale flattens an axis; going back, that axis maps to 0 rather than to infinity.
Vec3 Unscaled(Vec3 value, Vec3 scale) {
    const auto divide = [](float v, float s) { return s == 0 ? 0.0f : v / s; };
    return {divide(value.x, scale.x), divide(value.y, scale.y), divide(value.z, scale.z)};
}

}  // namespace

void Transform::SetLocalPosition(Vec3 position) {
    local_.position = position;
    Invalidate();
}

void Transform::SetLocalRotation(Quat rotation) {
    local_.rotation = rotation;
    Invalidate();
}

void Transform::SetLocalScale(Vec3 scale) {
    local_.scale = scale;
    Invalidate();
}

void Transform::SetPosition(Vec3 position) {
    SetLocalPosition(parent_ ? parent_->PointToLocal(position) : position);
}

void Transform::SetRotation(Quat rotation) {
    // World rotation is parent times local, so the parent's inverse goes on the left.
    SetLocalRotation(parent_ ? parent_->Rotation().Inverse() * rotation : rotation);
}

void Transform::SetPose(Vec3 position, Quat rotation) {
    if (parent_) {
        local_.position = parent_->PointToLocal(position);
        local_.rotation = parent_->Rotation().Inverse() * rotation;
    } else {
        local_.position = position;
        local_.rotation = rotation;
    }
    Invalidate();
}

Vec3 Transform::PointToWorld(Vec3 local) const {
    const Pose& world = World();
    // Scale, then rotate, then move: with scale 2, no rotation and position (5, 0, 0), the local
    // point (1, 0, 0) lands at (7, 0, 0). PointToLocal undoes the steps in reverse.
    return world.position + world.rotation * (world.scale * local);
}

Vec3 Transform::PointToLocal(Vec3 world) const {
    const Pose& pose = World();
    return Unscaled(pose.rotation.Inverse() * (world - pose.position), pose.scale);
}

Bounds Transform::BoundsToWorld(const Bounds& local) const {
    const std::array<Vec3, 8> corners{{
        {local.min.x, local.min.y, local.min.z},
        {local.max.x, local.min.y, local.min.z},
        {local.min.x, local.max.y, local.min.z},
        {local.max.x, local.max.y, local.min.z},
        {local.min.x, local.min.y, local.max.z},
        {local.max.x, local.min.y, local.max.z},
        {local.min.x, local.max.y, local.max.z},
        {local.max.x, local.max.y, local.max.z},
    }};
    // Rotation can bring any corner to the edge, so all eight go in. Starting from a real corner
    // keeps the world origin out of the box.
    const Vec3 first = PointToWorld(corners[0]);
    Bounds world{first, first};
    for (const Vec3& corner : corners) world.Include(PointToWorld(corner));
    return world;
}

std::uint32_t Transform::PoseVersion() const {
    // Refresh raises the version, so a pending change is settled first; several changes with no
    // read between count once.
    World();
    return version_;
}

void Transform::Attach(Transform* parent, bool keepWorldPose) {
    // Read before the parent changes, since a stale pose would otherwise be computed under the new
    // parent.
    const Pose world = keepWorldPose ? World() : Pose{};
    if (parent_) {
        auto& siblings = parent_->children_;
        siblings.erase(std::find(siblings.begin(), siblings.end(), this));
    }
    parent_ = parent;
    if (parent_) parent_->children_.push_back(this);
    if (keepWorldPose) {
        if (parent_) {
            local_.position = parent_->PointToLocal(world.position);
            local_.rotation = parent_->Rotation().Inverse() * world.rotation;
            local_.scale = Unscaled(world.scale, parent_->Scale());
        } else {
            local_ = world;
        }
    }
    Invalidate();
}

void Transform::Refresh() const {
    if (parent_) {
        const Pose& above = parent_->World();
        world_.position = above.position + above.rotation * (above.scale * local_.position);
        world_.rotation = above.rotation * local_.rotation;
        world_.scale = above.scale * local_.scale;
    } else {
        world_ = local_;
    }
    stale_ = false;
    ++version_;
}

void Transform::Invalidate() {
    // A stale transform has only stale descendants, so the walk stops there.
    if (stale_) return;
    stale_ = true;
    if (watched_) ++watchedChanges_;
    for (Transform* child : children_) child->Invalidate();
}

}  // namespace dravelin
