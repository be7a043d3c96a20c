/*
 * Assigns each collider to a body or to a loose object of its own, and rebuilds just what no
 * longer fits. Bodies go first, because building them updates the links from colliders to their
 * objects, and those links then show which loose objects are stale or still to be made. Riders are
 * gathered last, from the finished loose objects.
 */
#include "engine/physics/topology.h"

#include <algorithm>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "engine/physics/sim_objects.h"
#include "engine/physics/simulation.h"
#include "engine/physics/world_sync.h"
#include "engine/scene/scene_object.h"

namespace dravelin {
namespace {

// Looks from the collider's own object upwards, so the nearest body wins. A Rigidbody without a
// simulated body is passed over, and a farther ancestor may then take the collider.
Ref<Rigidbody> BodyFor(const Collider& collider) {
    for (SceneObject* object = &collider.Object(); object; object = object->Parent()) {
        if (const Ref<Rigidbody> body = object->Get<Rigidbody>(); body && PhysicsAccess::Body(*body)) return body;
    }
    return nullptr;
}

}  // namespace

void RebuildTopology(Simulation& w) {
    w.topologyDirty = false;
    std::map<PhysicsBody*, std::vector<Collider*>> parts;
    for (auto& body : w.bodies) parts[body.get()];
    std::vector<std::pair<Collider*, PhysicsBody*>> looseWanted;
    for (Collider* collider : w.colliders) {
        const Ref<Rigidbody> owner = BodyFor(*collider);
        PhysicsBody* body = owner ? PhysicsAccess::Body(*owner) : nullptr;
        if (body && !collider->IsTrigger()) {
            parts[body].push_back(collider);
        } else {
            looseWanted.emplace_back(collider, body);
        }
    }
    for (auto& body : w.bodies) {
        std::vector<Collider*>& wanted = parts[body.get()];
        // The order of the lists counts as well, since it decides each collider's part index. A
        // slot that has become null also makes them differ.
        if (body->sim.dirty || wanted != body->sim.colliders || !body->rigid) BuildBody(w, *body, wanted);
    }

    // Keeps the loose objects that still fit, in their order, and makes the others.
    std::vector<std::unique_ptr<SimObject>> kept;
    for (auto& sim : w.loose) {
        Collider* collider = sim->colliders.front();
        // A trigger that has turned solid was linked to its body just above, so its old loose
        // object fails here.
        const bool fits = collider && PhysicsAccess::Sim(*collider) == sim.get() && !sim->dirty &&
                          sim->trigger == collider->IsTrigger() &&
                          std::any_of(looseWanted.begin(), looseWanted.end(), [&](const auto& wanted) {
                              return wanted.first == collider && wanted.second == sim->body;
                          });
        if (fits) {
            kept.push_back(std::move(sim));
        } else {
            // Clears the collider's link if it still points here, which is how the loop below
            // knows to build a new object.
            w.DeleteSim(*sim);
        }
    }
    w.loose = std::move(kept);
    // These are plain pointers, some to objects just deleted, so the lists are filled anew.
    for (auto& body : w.bodies) body->riders.clear();
    for (const auto& [collider, body] : looseWanted) {
        if (!PhysicsAccess::Sim(*collider)) {
            w.loose.push_back(std::make_unique<SimObject>());
            BuildLoose(w, *w.loose.back(), *collider, body);
        }
        if (body) body->riders.push_back(PhysicsAccess::Sim(*collider));
    }
    // Gives the same order whether an object was kept or newly made.
    std::stable_sort(w.loose.begin(), w.loose.end(), [](const auto& a, const auto& b) {
        return a->colliders.front()->Serial() < b->colliders.front()->Serial();
    });
    w.ridden.clear();
    for (auto& body : w.bodies) {
        PlaceRiders(w, *body, true);
        const auto& riders = body->riders;
        // Sensors don't count, as Sense works out their place from the body's pose itself.
        if (std::any_of(riders.begin(), riders.end(), [](const SimObject* rider) { return !rider->sensor; })) {
            w.ridden.push_back(body.get());
        }
    }
}

}  // namespace dravelin
