/*
 * Works out the poses used to place shapes in the simulation, from local or world transforms, and
 * turns them into Bullet's form.
 */
#include "engine/physics/poses.h"

#include <btBulletDynamicsCommon.h>

#include "engine/scene/scene_object.h"

namespace dravelin {

BodyPose RelativePose(const SceneObject& object, const SceneObject& ancestor) {
    if (&object == &ancestor) return {};
    BodyPose pose{object.LocalPosition(), object.LocalRotation()};
    // Each pass carries the pose one parent up; the ancestor's own transform stays out.
    for (SceneObject* parent = object.Parent(); parent && parent != &ancestor; parent = parent->Parent()) {
        pose.position = parent->LocalPosition() + parent->LocalRotation() * (parent->LocalScale() * pose.position);
        pose.rotation = parent->LocalRotation() * pose.rotation;
    }
    // An offset of 1 under an ancestor scaled by 2 becomes 2.
    pose.position = ancestor.Scale() * pose.position;
    return pose;
}

BodyPose ColliderPose(const Collider& collider, const BodyPose& shapeOffset) {
    const SceneObject& object = collider.Object();
    return Compose({object.Position(), object.Rotation()}, shapeOffset);
}

btTransform ToTransform(const BodyPose& pose) {
    return btTransform(ToBullet(pose.rotation), ToBullet(pose.position));
}

}  // namespace dravelin
