/*
 * Passes the settings calls of Physics on to PhysicsWorld, which keeps the values.
 */
#include "engine/physics/physics.h"

#include "engine/physics/physics_world.h"

namespace dravelin {

Vec3 Physics::Gravity() {
    return PhysicsWorld::Gravity();
}

void Physics::SetGravity(Vec3 metresPerSecondSquared) {
    PhysicsWorld::SetGravity(metresPerSecondSquared);
}

void Physics::SetLayersCollide(int layerA, int layerB, bool collide) {
    PhysicsWorld::SetLayersCollide(layerA, layerB, collide);
}

bool Physics::LayersCollide(int layerA, int layerB) {
    const auto valid = [](int layer) { return layer >= 0 && layer < kLayerCount; };
    // A layer out of range answers false here, while SetLayersCollide throws for it.
    if (!valid(layerA) || !valid(layerB)) return false;
    // One row is enough, since SetLayersCollide changes both together.
    return (PhysicsWorld::MeetMask(MaskOf(layerA)) & MaskOf(layerB)) != 0;
}

void Physics::ShiftWorld(Vec3 offset) {
    PhysicsWorld::Shift(offset);
}

}  // namespace dravelin
