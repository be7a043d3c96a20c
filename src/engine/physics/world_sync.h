#pragma once

#include <cstdint>
#include <utility>

namespace dravelin {

struct PhysicsBody;
struct Simulation;

// Brings the simulation to the transforms, the layers and the colliders as they stand.
void SyncWorld(Simulation& w);

// The scene's counts of changes to watched poses and to layers.
std::pair<std::uint64_t, std::uint64_t> SceneChanges();
// Whether the simulation has taken up every pose and layer of the scene as they stand.
bool IsSynced(const Simulation& w);
// After the simulation itself moved the body's object, when it was synced before: it still is, unless a body lies
// below that object and has moved with it.
void StaySynced(Simulation& w, const PhysicsBody& body);

// Triggers that ride on the body go where it is. Only those whose body or own place changed are moved, so that a
// query between steps costs little.
void PlaceRiders(Simulation& w, PhysicsBody& body, bool always = false);

}  // namespace dravelin
