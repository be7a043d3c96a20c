/*
 * Carries the scene's poses, scales and layers into Bullet. SyncWorld compares the scene's change
 * counts with those of the last complete walk: when they match, only riders of moved bodies are
 * placed; otherwise it rebuilds the topology if needed and walks the bodies, then the loose
 * colliders. Versions kept per object let that walk pass over poses that have not changed. Riders
 * are placed after their body's own pose is settled, because they are computed from body.current.
 */
#include "engine/physics/world_sync.h"

#include <btBulletDynamicsCommon.h>

#include <cmath>
#include <utility>

#include "engine/core/log.h"
#include "engine/physics/poses.h"
#include "engine/physics/sim_objects.h"
#include "engine/physics/simulation.h"
#include "engine/physics/topology.h"
#include "engine/scene/scene_object.h"

namespace dravelin {
namespace {

void RefreshLayersIfChanged(Simulation& w, SimObject& sim) {
    if (LayersOf(sim) != sim.layers) {
        RefreshLayers(sim);
        // The broad phase keeps its pairs; only leaving and entering again makes it ask the filter anew.
        w.Take(sim);
        w.Insert(sim);
    }
}

// The parts of a body whose objects moved on it.
void RefreshPartPlaces(PhysicsBody& body) {
    SimObject& sim = body.sim;
    auto* compound = sim.shape->isCompound() ? static_cast<btCompoundShape*>(sim.shape) : nullptr;
    const SceneObject& object = body.owner->Object();
    for (std::size_t i = 0; i < sim.colliders.size() && compound; ++i) {
        const Collider* collider = sim.colliders[i];
        if (!collider || &collider->Object() == &object) continue;
        const std::uint32_t version = collider->Object().PoseVersion();
        if (version == sim.partVersions[i]) continue;
        // Noted even when the place turns out the same, as for a part that merely went along with
        // its body, so the next walk can skip the comparison.
        sim.partVersions[i] = version;
        const BodyPose place = RelativePose(collider->Object(), object);
        if (place.position == sim.partPlaces[i].position && place.rotation == sim.partPlaces[i].rotation) continue;
        sim.partPlaces[i] = place;
        const auto* box = dynamic_cast<const BoxCollider*>(collider);
        BodyPose inBody = Compose(place, {box ? box->Center() * collider->Object().Scale() : Vec3{}, {}});
        // Child transforms count from the centre of mass, not from the object's origin: a part at
        // x = 3 on a body whose centre of mass is at x = 1 goes to x = 2.
        inBody.position -= body.centerOfMass;
        compound->updateChildTransform(static_cast<int>(i), ToTransform(inBody), true);
    }
}

// With no watched pose or layer changed since the last whole walk, only bodies moved by the simulation or by
// MovePosition and MoveRotation can have left their riders behind.
void PlaceMovedRiders(Simulation& w) {
    if (!w.ridersBehind) return;
    w.ridersBehind = false;
    for (PhysicsBody* body : w.ridden) {
        if (!SamePose(body->current, body->ridersPlacedAt)) PlaceRiders(w, *body);
    }
}

// Notes which bodies have another body's object below their own.
void FindHeldBodies(Simulation& w) {
    // All flags are cleared before any is set, because the second loop marks the bodies above the
    // one it visits, up to the root.
    for (auto& body : w.bodies) body->holdsBodies = false;
    for (auto& body : w.bodies) {
        for (SceneObject* above = body->owner->Object().Parent(); above; above = above->Parent()) {
            const Ref<Rigidbody> holder = above->Get<Rigidbody>();
            if (PhysicsBody* held = holder ? PhysicsAccess::Body(*holder) : nullptr) held->holdsBodies = true;
        }
    }
}

}  // namespace

std::pair<std::uint64_t, std::uint64_t> SceneChanges() {
    return {Transform::WatchedChanges(), SceneObject::LayerChanges()};
}

bool IsSynced(const Simulation& w) {
    // syncedChanges is empty during a walk and after one that did not settle; an empty value
    // equals no pair of counts, so this is then false.
    return !w.topologyDirty && w.syncedChanges == SceneChanges();
}

void StaySynced(Simulation& w, const PhysicsBody& body) {
    // A body below may have been carried along, and a walk must still take up its new pose;
    // leaving the old counts makes IsSynced false.
    if (!body.holdsBodies) w.syncedChanges = SceneChanges();
}

void PlaceRiders(Simulation& w, PhysicsBody& body, bool always) {
    const BodyPose bodyPose = body.current;
    const bool bodyMoved = always || !SamePose(bodyPose, body.ridersPlacedAt);
    body.ridersPlacedAt = bodyPose;
    for (SimObject* rider : body.riders) {
        const Collider* collider = rider->colliders.front();
        // A sensor is placed where it is tested, at each step.
        if (!collider || rider->sensor) continue;
        const std::uint32_t version = collider->Object().PoseVersion();
        if (!bodyMoved && version == rider->poseVersion) continue;
        rider->poseVersion = version;
        const BodyPose place = RelativePose(collider->Object(), body.owner->Object());
        // Three places are joined from the outside in: the body in the world, the rider's object
        // on the body, the collider's shape on its object.
        rider->object->setWorldTransform(ToTransform(Compose(Compose(bodyPose, place), rider->partPlaces.front())));
        if (rider->inWorld) w.dynamics.updateSingleAabb(rider->object);
    }
}

void SyncWorld(Simulation& w) {
    // Read before the walk, so that a change made during it shows as a difference at the end.
    const auto changes = SceneChanges();
    if (IsSynced(w)) {
        PlaceMovedRiders(w);
        return;
    }
    w.syncedChanges.reset();
    if (w.topologyDirty) RebuildTopology(w);
    FindHeldBodies(w);
    for (auto& owned : w.bodies) {
        PhysicsBody& body = *owned;
        SceneObject& object = body.owner->Object();
        if (object.Scale() != body.sim.scale) BuildBody(w, body, body.sim.colliders);
        RefreshLayersIfChanged(w, body.sim);
        RefreshPartPlaces(body);
        const std::uint32_t version = object.PoseVersion();
        if (version != body.writtenVersion) {
            const BodyPose pose{object.Position(), object.Rotation()};
            body.writtenVersion = version;
            if (!pose.position.IsFinite() || !std::isfinite(pose.rotation.w)) {
                // The simulation would lose the body for good, so it stays where it was.
                Log::Warning("{} was moved to a place that is not a number", object.Name());
                object.SetPose(body.current.position, body.current.rotation);
                // SetPose changes the object again; without noting the version here, the next walk
                // would take this restoring for another move.
                body.writtenVersion = object.PoseVersion();
                continue;
            }
            const bool kinematic = body.owner->IsKinematic();
            PhysicsWorld::PlaceBody(body, pose, kinematic);
            body.current = pose;
            // A kinematic body keeps its previous pose, so previous and current span its move. For
            // any other body both become equal, and the jump leaves no move between them.
            if (!kinematic) body.previous = pose;
            body.interpolated = false;
        }
        PlaceRiders(w, body);
    }
    for (auto& sim : w.loose) {
        RefreshLayersIfChanged(w, *sim);
        Collider* collider = sim->colliders.front();
        if (sim->body || !collider) continue;
        const SceneObject& object = collider->Object();
        if (object.PoseVersion() == sim->poseVersion) continue;
        if (object.Scale() != sim->scale) {
            BuildLoose(w, *sim, *collider, nullptr);
            continue;
        }
        // Noted before the check for finite numbers, so a collider that fails it is passed over
        // until its pose changes again.
        sim->poseVersion = object.PoseVersion();
        const BodyPose pose = ColliderPose(*collider, sim->partPlaces.front());
        if (!pose.position.IsFinite()) continue;
        sim->object->setWorldTransform(ToTransform(pose));
        if (sim->inWorld) w.dynamics.updateSingleAabb(sim->object);
    }
    // A walk that moved an object itself (one placed where no number is) proves nothing for the next one.
    if (!w.topologyDirty && SceneChanges() == changes) w.syncedChanges = changes;
}

}  // namespace dravelin
