#include "engine/physics/simulation.h"

#include <btBulletDynamicsCommon.h>

#include <BulletCollision/CollisionDispatch/btCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCompoundCompoundCollisionAlgorithm.h>

#include "engine/physics/interpolation.h"
#include "engine/scene/frame_loop.h"
#include "engine/scene/scene_object.h"

namespace dravelin {
namespace {

constexpr int kGroupAll = -1;

bool IsDynamic(const SimObject& sim) {
    return sim.body && !sim.body->owner->IsKinematic();
}

// Which pairs the broad phase passes on: layers that meet, never two parts of one body, and only where something
// moves. Two solid bodies meet only when one of them is dynamic.
struct PairFilter : btOverlapFilterCallback {
    bool needBroadphaseCollision(btBroadphaseProxy* proxyA, btBroadphaseProxy* proxyB) const override {
        const SimObject* a = SimOf(static_cast<btCollisionObject*>(proxyA->m_clientObject));
        const SimObject* b = SimOf(static_cast<btCollisionObject*>(proxyB->m_clientObject));
        if (!a || !b) return true;  // A query's own object.
        if (a->body && a->body == b->body) return false;
        if ((a->meets & b->layers) == 0) return false;
        if (!a->body && !b->body) return false;
        if (!a->trigger && !b->trigger) return IsDynamic(*a) || IsDynamic(*b);
        return true;
    }
};

// The layers of two parts of bodies, within a pair that the broad phase passed.
bool PartsMeet(const btCollisionShape* a, const btCollisionShape* b) {
    const auto* colliderA = static_cast<const Collider*>(a->getUserPointer());
    const auto* colliderB = static_cast<const Collider*>(b->getUserPointer());
    if (!colliderA || !colliderB) return true;
    return Physics::LayersCollide(colliderA->Object().Layer(), colliderB->Object().Layer());
}

std::unique_ptr<Simulation> simulation;

void SubscribeOnce() {
    static bool subscribed = false;
    if (subscribed) return;
    subscribed = true;
    FrameLoop::At(Phase::BeforePhysics).Subscribe(&RestoreExactPoses);
    FrameLoop::At(Phase::Simulate).Subscribe(&PhysicsWorld::Step);
    FrameLoop::At(Phase::AfterPhysics).Subscribe(&InterpolatePoses);
}

}  // namespace

struct Simulation::Library {
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld dynamics{&dispatcher, &broadphase, &solver, &configuration};
    PairFilter filter;
};

Simulation::Simulation() : library(std::make_unique<Library>()), dynamics(library->dynamics) {
    dynamics.setGravity(ToBullet(PhysicsWorld::Gravity()));
    dynamics.getPairCache()->setOverlapFilterCallback(&library->filter);
    dynamics.setForceUpdateAllAabbs(false);
    // A body moved between steps (a car turned, a query made it current) finds its new pairs at the next step, once,
    // rather than at each move; queries read the tree, not the pairs.
    library->broadphase.m_deferedcollide = true;
    gCompoundChildShapePairCallback = &PartsMeet;
    gCompoundCompoundChildShapePairCallback = &PartsMeet;
}

Simulation::~Simulation() {
    for (auto& body : bodies) DeleteBody(*body);
    for (auto& sim : loose) DeleteSim(*sim);
}

void Simulation::Insert(SimObject& sim) {
    if (sim.inWorld || sim.sensor) return;
    if (auto* rigid = btRigidBody::upcast(sim.object)) {
        dynamics.addRigidBody(rigid, kGroupAll, kGroupAll);
    } else {
        dynamics.addCollisionObject(sim.object, kGroupAll, kGroupAll);
    }
    sim.inWorld = true;
}

void Simulation::Take(SimObject& sim) {
    if (!sim.inWorld) return;
    if (auto* rigid = btRigidBody::upcast(sim.object)) {
        dynamics.removeRigidBody(rigid);
    } else {
        dynamics.removeCollisionObject(sim.object);
    }
    sim.inWorld = false;
}

void Simulation::DeleteShapes(SimObject& sim) {
    for (btCollisionShape* part : sim.parts) delete part;
    delete sim.shape;  // A compound, or the only shape of a loose object.
    sim.shape = nullptr;
    sim.parts.clear();
    sim.partPlaces.clear();
    sim.partVersions.clear();
}

void Simulation::DeleteSim(SimObject& sim) {
    Take(sim);
    for (Collider* collider : sim.colliders) {
        if (collider && PhysicsAccess::Sim(*collider) == &sim) PhysicsAccess::Sim(*collider) = nullptr;
    }
    DeleteShapes(sim);
    delete sim.object;
    sim.object = nullptr;
}

void Simulation::DeleteBody(PhysicsBody& body) {
    for (SimObject* rider : body.riders) {
        Take(*rider);
        rider->body = nullptr;
        rider->dirty = true;
    }
    body.riders.clear();
    DeleteSim(body.sim);
    body.rigid = nullptr;
}

Simulation* CurrentSimulation() {
    return simulation.get();
}

Simulation& TheSimulation() {
    if (!simulation) {
        simulation = std::make_unique<Simulation>();
        SubscribeOnce();
    }
    return *simulation;
}

void ForgetSimulationWhenEmpty() {
    if (simulation && simulation->bodies.empty() && simulation->colliders.empty()) {
        simulation.reset();
        ForgetContacts();
    }
}

const SimObject* SimOf(const btCollisionObject* object) {
    return static_cast<const SimObject*>(object->getUserPointer());
}

}  // namespace dravelin
