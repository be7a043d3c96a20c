#pragma once

#include "engine/physics/physics_world.h"

namespace dravelin {

// Moves the body's object to the pose, and notes that the body put it there.
void WritePose(PhysicsBody& body, const BodyPose& pose);

// Before the steps of a frame that has any: the objects of bodies shown between two steps go back to the last step's
// exact pose.
void RestoreExactPoses();
// After them: the objects of interpolating bodies show the pose between the last two steps that the frame's time
// has reached, and the others their exact pose.
void InterpolatePoses();

}  // namespace dravelin
