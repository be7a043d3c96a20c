#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "engine/physics/physics_world.h"

class btDiscreteDynamicsWorld;

namespace dravelin {

// The library's world with the bodies and colliders in it; only the sources of this folder use it.
struct Simulation {
    Simulation();
    ~Simulation();
    Simulation(const Simulation&) = delete;
    Simulation& operator=(const Simulation&) = delete;

    void Insert(SimObject& sim);
    void Take(SimObject& sim);
    void DeleteShapes(SimObject& sim);
    void DeleteSim(SimObject& sim);
    void DeleteBody(PhysicsBody& body);

    struct Library;  // The library's parts of the world, in the order they are made.
    std::unique_ptr<Library> library;
    btDiscreteDynamicsWorld& dynamics;

    std::vector<std::unique_ptr<PhysicsBody>> bodies;  // In the order they were enabled.
    std::vector<std::unique_ptr<SimObject>> loose;     // Static and trigger colliders.
    std::vector<Collider*> colliders;                  // In the order they were enabled.
    bool topologyDirty = false;
    // The bodies that carry riders other than sensors, in their order, and whether one may have moved since they
    // were last placed.
    std::vector<PhysicsBody*> ridden;
    bool ridersBehind = false;
    // The scene's counts of changes when the simulation last took up every pose and layer; none while it must.
    std::optional<std::pair<std::uint64_t, std::uint64_t>> syncedChanges;
};

// Null while nothing is registered.
Simulation* CurrentSimulation();
// Made when first asked for.
Simulation& TheSimulation();
// Once the last body and collider are gone, so that the next simulation starts afresh.
void ForgetSimulationWhenEmpty();

const SimObject* SimOf(const btCollisionObject* object);

}  // namespace dravelin
