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

namespace {

// The last step's exact pose, unless something else moved the object since it was shown between steps.
void RestoreExactPose(PhysicsBody& body) {
    if (!body.interpolated) return;
    body.interpolated = false;
    if (body.owner->Object().PoseVersion() == body.writtenVersion) WritePose(body, body.current);
}

}  // namespace

void RestoreExactPoses() {
    Simulation* world = CurrentSimulation();
    // With no step due in this frame nothing runs before the poses are shown between steps again.
    if (!world || !Time::PhysicsStepDue()) return;
    for (auto& body : world->bodies) RestoreExactPose(*body);
}

void InterpolatePoses() {
    Simulation* world = CurrentSimulation();
    if (!world) return;
    const float fraction = Time::StepFraction();
    for (auto& body : world->bodies) {
        const bool shown = body->owner->GetInterpolation() == Rigidbody::Interpolation::Interpolate &&
                           body->owner->Object().PoseVersion() == body->writtenVersion &&
                           !SamePose(body->previous, body->current);
        if (!shown) {
            RestoreExactPose(*body);
            continue;
        }
        WritePose(*body, {Lerp(body->previous.position, body->current.position, fraction),
                          Slerp(body->previous.rotation, body->current.rotation, fraction)});
        body->interpolated = true;
    }
}

}  // namespace dravelin
