#pragma once

namespace dravelin {

struct PhysicsBody;
struct Simulation;

// Brings the simulation to the transforms, the layers and the colliders as they stand.
void SyncWorld(Simulation& w);

// Triggers that ride on the body go where it is. Only those whose body or own place changed are moved, so that a
// query between steps costs little.
void PlaceRiders(Simulation& w, PhysicsBody& body, bool always = false);

}  // namespace dravelin
