#include "engine/physics/interpolation.h"

#include "engine/core/time.h"
#include "engine/physics/poses.h"
#include "engine/physics/simulation.h"
#include "engine/physics/world_sync.h"
#include "engine/scene/scene_object.h"

namespace dravelin {

void WritePose(PhysicsBody& body, const BodyPose& pose) {
    SceneObject& object = body.owner->Object();
    Simulation* w = CurrentSimulation();
    const bool synced = w && IsSynced(*w);
    object.SetPose(pose.position, pose.rotation);
    body.writtenVersion = object.PoseVersion();
    if (synced) StaySynced(*w, body);
}

void RestoreExactPoses() {
    Simulation* world = CurrentSimulation();
    if (!world) return;
    for (auto& body : world->bodies) {
        if (!body->interpolated) continue;
        body->interpolated = false;
        if (body->owner->Object().PoseVersion() == body->writtenVersion) WritePose(*body, body->current);
    }
}

void InterpolatePoses() {
    Simulation* world = CurrentSimulation();
    if (!world) return;
    const float fraction = Time::StepFraction();
    for (auto& body : world->bodies) {
        if (body->owner->GetInterpolation() != Rigidbody::Interpolation::Interpolate) continue;
        if (body->owner->Object().PoseVersion() != body->writtenVersion) continue;
        if (SamePose(body->previous, body->current)) continue;
        WritePose(*body, {Lerp(body->previous.position, body->current.position, fraction),
                          Slerp(body->previous.rotation, body->current.rotation, fraction)});
        body->interpolated = true;
    }
}

}  // namespace dravelin
