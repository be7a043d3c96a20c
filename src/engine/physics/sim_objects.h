#pragma once

#include <vector>

#include "engine/physics/physics_world.h"

namespace dravelin {

struct Simulation;

// Makes the body's shape and mass again from its colliders.
void BuildBody(Simulation& w, PhysicsBody& body, std::vector<Collider*> colliders);
// A static or trigger collider, on its own collision object, riding on the body if there is one.
void BuildLoose(Simulation& w, SimObject& sim, Collider& collider, PhysicsBody* body);

// The layers of the object's colliders as they stand, and what the object meets by them.
LayerMask LayersOf(const SimObject& sim);
void RefreshLayers(SimObject& sim);

}  // namespace dravelin
