/*
 * Moves the whole world by one offset and leaves every velocity alone. Pending changes are synced
 * first, then the scene's roots move, and at last each body and loose collider gets the same
 * offset on the Bullet side. Noting the new pose versions keeps the next SyncWorld from taking the
 * shift for a move of its own.
 */
#include <btBulletDynamicsCommon.h>

#include "engine/physics/physics_world.h"
#include "engine/physics/simulation.h"
#include "engine/physics/world_sync.h"
#include "engine/scene/scenes.h"

namespace dravelin {

void PhysicsWorld::Shift(Vec3 offset) {
    // Must come first: a pose set but not yet taken up would otherwise be marked as written below
    // and be lost to the simulation.
    if (Simulation* world = CurrentSimulation()) SyncWorld(*world);
    for (const Ref<SceneObject>& root : Scenes::AllRoots()) {
        if (root) root->SetPosition(root->Position() + offset);
    }
    Simulation* world = CurrentSimulation();
    if (!world) return;
    const btVector3 shift = ToBullet(offset);
    for (auto& body : world->bodies) {
        btRigidBody& rigid = *body->rigid;
        btTransform transform = rigid.getWorldTransform();
        transform.setOrigin(transform.getOrigin() + shift);
        rigid.setWorldTransform(transform);
        // Left behind, this second transform would differ from the world transform by the whole
        // offset.
        btTransform interpolation = rigid.getInterpolationWorldTransform();
        interpolation.setOrigin(interpolation.getOrigin() + shift);
        rigid.setInterpolationWorldTransform(interpolation);
        body->previous.position += offset;
        body->current.position += offset;
        body->writtenVersion = body->owner->Object().PoseVersion();
        if (body->sim.inWorld) world->dynamics.updateSingleAabb(&rigid);
        PlaceRiders(*world, *body, true);
    }
    for (auto& sim : world->loose) {
        if (sim->body || !sim->colliders.front()) continue;
        btTransform transform = sim->object->getWorldTransform();
        transform.setOrigin(transform.getOrigin() + shift);
        sim->object->setWorldTransform(transform);
        sim->poseVersion = sim->colliders.front()->Object().PoseVersion();
        if (sim->inWorld) world->dynamics.updateSingleAabb(sim->object);
    }
}

}  // namespace dravelin
