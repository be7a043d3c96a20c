/*
 * Keeps the simulation's lists of bodies and colliders in step with the running components, and
 * holds the layer matrix and gravity. Changes mostly just set dirty flags; Synced runs SyncWorld
 * before it hands out Bullet's world, so callers there see the changes applied. The matrix and
 * gravity live outside the Simulation, so they can be set while there is none and outlast it.
 */
#include "engine/physics/physics_world.h"

#include <btBulletDynamicsCommon.h>

#include <array>
#include <stdexcept>

#include "engine/physics/poses.h"
#include "engine/physics/simulation.h"
#include "engine/physics/world_sync.h"
#include "engine/scene/scene_object.h"

namespace dravelin {
namespace {

std::array<LayerMask, kLayerCount> layerMatrix = [] {
    std::array<LayerMask, kLayerCount> all{};
    all.fill(kAllLayers);
    return all;
}();
Vec3 gravity = Physics::kDefaultGravity;
// Counts up and is not reset, so a collider enabled again gets a new, higher id and counts as a
// new one in contact pairs.
std::uint64_t nextColliderId = 0;

}  // namespace

void PhysicsWorld::Add(Rigidbody& rigidbody) {
    Simulation& w = TheSimulation();
    // Held by unique_ptr, so the raw pointers to it in body_ and sim.body stay valid when the list
    // of bodies grows.
    auto body = std::make_unique<PhysicsBody>();
    body->owner = &rigidbody;
    body->sim.body = body.get();
    body->sim.ofBody = true;
    rigidbody.body_ = body.get();
    w.bodies.push_back(std::move(body));
    w.topologyDirty = true;
}

void PhysicsWorld::Remove(Rigidbody& rigidbody) {
    Simulation* world = CurrentSimulation();
    if (!world || !rigidbody.body_) return;
    PhysicsBody* body = rigidbody.body_;
    // The velocities must be read before DeleteBody; the component keeps them while it has no
    // body.
    rigidbody.velocity_ = FromBullet(body->rigid ? body->rigid->getLinearVelocity() : btVector3(0, 0, 0));
    rigidbody.angularVelocity_ = FromBullet(body->rigid ? body->rigid->getAngularVelocity() : btVector3(0, 0, 0));
    world->DeleteBody(*body);
    rigidbody.body_ = nullptr;
    // The plain pointer in ridden has to go before the next line destroys the body.
    std::erase(world->ridden, body);
    std::erase_if(world->bodies, [body](const auto& owned) { return owned.get() == body; });
    world->topologyDirty = true;
    ForgetSimulationWhenEmpty();
}

void PhysicsWorld::BodySettingsChanged(Rigidbody& rigidbody) {
    Simulation* world = CurrentSimulation();
    if (!world || !rigidbody.body_) return;
    rigidbody.body_->sim.dirty = true;
    world->topologyDirty = true;
}

void PhysicsWorld::Add(Collider& collider) {
    Simulation& w = TheSimulation();
    collider.id_ = ++nextColliderId;
    w.colliders.push_back(&collider);
    w.topologyDirty = true;
}

void PhysicsWorld::Remove(Collider& collider) {
    Simulation* world = CurrentSimulation();
    if (!world) return;
    if (SimObject* sim = collider.sim_) {
        // Queries and reports skip it at once; the shapes are made again at the next step or query.
        for (Collider*& part : sim->colliders) {
            // The slot is emptied, not erased, because ColliderOf finds colliders by part number
            // and the later parts must keep theirs.
            if (part == &collider) part = nullptr;
        }
        sim->dirty = true;
        collider.sim_ = nullptr;
    }
    std::erase(world->colliders, &collider);
    world->topologyDirty = true;
    ForgetSimulationWhenEmpty();
}

void PhysicsWorld::ColliderChanged(Collider& collider) {
    Simulation* world = CurrentSimulation();
    if (!world || !collider.registered_) return;
    if (collider.sim_) collider.sim_->dirty = true;
    world->topologyDirty = true;
}

btCollisionWorld* PhysicsWorld::Synced() {
    Simulation* world = CurrentSimulation();
    // Callers get null while there is no simulation.
    if (!world) return nullptr;
    SyncWorld(*world);
    return &world->dynamics;
}

// The union of the rows of all given layers: for layers 1 and 2 it holds whatever meets 1 or 2 or
// both.
LayerMask PhysicsWorld::MeetMask(LayerMask layers) {
    LayerMask meets = 0;
    for (int layer = 0; layer < kLayerCount; ++layer) {
        if (layers & MaskOf(layer)) meets |= layerMatrix[layer];
    }
    return meets;
}

Vec3 PhysicsWorld::Gravity() {
    return gravity;
}

void PhysicsWorld::SetGravity(Vec3 value) {
    gravity = value;
    Simulation* world = CurrentSimulation();
    if (!world) return;
    world->dynamics.setGravity(ToBullet(value));
    // Bullet's world hands new gravity only to bodies that are awake, so each body that uses
    // gravity is given it here too.
    for (auto& body : world->bodies) {
        if (body->owner->UseGravity()) body->rigid->setGravity(ToBullet(value));
    }
}

void PhysicsWorld::SetLayersCollide(int layerA, int layerB, bool collide) {
    if (layerA < 0 || layerA >= kLayerCount || layerB < 0 || layerB >= kLayerCount) {
        throw std::out_of_range("no such layer");
    }
    // Called for both rows, which keeps the matrix symmetric: a change for 2 and 5 alters layer 5
    // in row 2 and layer 2 in row 5.
    const auto set = [collide](LayerMask& row, int layer) {
        row = collide ? row | MaskOf(layer) : row & ~MaskOf(layer);
    };
    set(layerMatrix[layerA], layerB);
    set(layerMatrix[layerB], layerA);
    Simulation* world = CurrentSimulation();
    if (!world) return;
    // Every object asks the filter again.
    world->syncedChanges.reset();
    for (auto& body : world->bodies) body->sim.layers = ~LayerMask{0};
    for (auto& sim : world->loose) sim->layers = ~LayerMask{0};
}

// Bullet's transform sits at the centre of mass, the object's at its own origin. Unturned, with
// the centre at (0, 1, 0) and Bullet's origin at (0, 3, 0), the object is at (0, 2, 0). PlaceBody
// does the reverse.
BodyPose PhysicsWorld::ObjectPose(const PhysicsBody& body) {
    const btTransform& transform = body.rigid->getWorldTransform();
    const Quat rotation = QuatFromBullet(transform.getRotation());
    return {FromBullet(transform.getOrigin()) - rotation * body.centerOfMass, rotation};
}

void PhysicsWorld::PlaceBody(PhysicsBody& body, const BodyPose& objectPose, bool push) {
    Simulation* world = CurrentSimulation();
    const btTransform transform =
        ToTransform({objectPose.position + objectPose.rotation * body.centerOfMass, objectPose.rotation});
    body.rigid->setWorldTransform(transform);
    // With push the old interpolation transform stays, and Bullet works out a kinematic body's
    // velocity from the gap between the two. Without it the body jumps and gains no speed from
    // that.
    if (!push) body.rigid->setInterpolationWorldTransform(transform);
    body.rigid->activate();
    if (!world) return;
    world->ridersBehind = true;
    // Only a body in the world has a broad phase entry to update.
    if (body.sim.inWorld) world->dynamics.updateSingleAabb(body.rigid);
}

Collider* ColliderOf(const btCollisionObject* object, int part) {
    const SimObject* sim = SimOf(object);
    if (!sim || sim->colliders.empty()) return nullptr;
    // Bullet gives a negative part for a shape without parts, which then stands for the first
    // collider. The result may be null, for a removed collider or a part out of range, so callers
    // must test it.
    const std::size_t index = part < 0 ? 0 : static_cast<std::size_t>(part);
    return index < sim->colliders.size() ? sim->colliders[index] : nullptr;
}

}  // namespace dravelin
