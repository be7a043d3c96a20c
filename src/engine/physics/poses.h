#pragma once

#include "engine/physics/physics_world.h"

class btTransform;

namespace dravelin {

inline BodyPose Compose(const BodyPose& outer, const BodyPose& inner) {
    return {outer.position + outer.rotation * inner.position, outer.rotation * inner.rotation};
}

inline bool SamePose(const BodyPose& a, const BodyPose& b) {
    return a.position == b.position && a.rotation == b.rotation;
}

// Where an object lies in the frame of one of its ancestors (unscaled), from the local poses alone, so that it does
// not wobble with the ancestor's world pose.
BodyPose RelativePose(const SceneObject& object, const SceneObject& ancestor);

// Where the collider's shape lies in the world, offset within its object.
BodyPose ColliderPose(const Collider& collider, const BodyPose& shapeOffset);

btTransform ToTransform(const BodyPose& pose);

}  // namespace dravelin
