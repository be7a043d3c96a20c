/*
 * Casts a ray each frame from just under the object and puts the follower at the hit point plus
 * Offset. When the ray hits nothing, the follower keeps its last pose.
 */
#include "game/car/ray_cast_follower.h"

#include "engine/physics/physics.h"
#include "engine/scene/scene_object.h"

namespace dravelin {

void RayCastFollower::OnStart() {
    defaultRotation_ = Object().LocalRotation().EulerAngles();
    // Once detached, the follower no longer goes with this object's hierarchy, so OnDestroy has to
    // remove it.
    if (isTrollCars && Following) Following->SetParent(nullptr, true);
}

void RayCastFollower::OnEnable() {
    if (Object().Name().size() < kLongNameLength) return;
    rotationX = true;
    rotationZ = true;
}

void RayCastFollower::OnUpdate() {
    if (!Following) return;
    const Vec3 origin = Object().Position() - Vec3{0, kRayDropMetres, 0};
    const std::optional<RaycastHit> hit = Physics::Raycast(origin, RayDirection.Normalized());
    if (!hit) return;
    const Vec3 own = Object().Rotation().EulerAngles();
    // Axes switched off hold the local angles read at start. With the default flags only the yaw
    // follows.
    Following->SetPose(hit->point + Offset,
                       Quat::Euler(rotationX ? own.x : defaultRotation_.x, rotationY ? own.y : defaultRotation_.y,
                                   rotationZ ? own.z : defaultRotation_.z));
    if (!Following->IsActiveSelf()) Following->SetActive(true);
}

void RayCastFollower::OnDestroy() {
    if (isTrollCars && Following) Following->Destroy();
}

}  // namespace dravelin
