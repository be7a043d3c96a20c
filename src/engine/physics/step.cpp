/*
 * Advances the simulation by one fixed step. The scene's changes are taken up first, then
 * velocities are damped, sensors tested and Bullet run. After that each dynamic body is corrected:
 * stopped at a wall it would have jumped, put back on its frozen axes and capped in spin. Changed
 * poses are then written to the scene, and contacts are reported last. The loops before and after
 * Bullet share positions by index, so w.bodies must not change in between.
 */
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <vector>

#include "engine/core/time.h"
#include "engine/physics/interpolation.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/poses.h"
#include "engine/physics/sensors.h"
#include "engine/physics/simulation.h"
#include "engine/physics/world_sync.h"
#include "engine/scene/scene_object.h"

namespace dravelin {
namespace {

// What a fast body's sweep may stop at: solid parts of others whose layers meet its own.
struct ObstacleSweep : btCollisionWorld::ClosestConvexResultCallback {
    const PhysicsBody& body;

    ObstacleSweep(const PhysicsBody& body, const btVector3& from, const btVector3& to)
        : ClosestConvexResultCallback(from, to), body(body) {}

    // Filters whole objects; the body's own solid object and its riders drop out because they name
    // the same body. The layers here are the union over all parts, so addSingleResult checks the
    // part that was hit.
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const SimObject* other = SimOf(static_cast<const btCollisionObject*>(proxy->m_clientObject));
        return other && other->body != &body && !other->trigger && (body.sim.meets & other->layers) != 0;
    }

    // Returning the closest fraction so far without calling the base class discards the hit and
    // lets the sweep go on.
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool normalInWorldSpace) override {
        // For a compound, Bullet passes the child's index in this field; a single shape brings no
        // info and counts as part 0.
        const int part = result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : 0;
        const Collider* collider = ColliderOf(result.m_hitCollisionObject, part);
        if (!collider || (body.sim.meets & MaskOf(collider->Object().Layer())) == 0) return m_closestHitFraction;
        btVector3 normal = result.m_hitNormalLocal;
        if (!normalInWorldSpace) normal = result.m_hitCollisionObject->getWorldTransform().getBasis() * normal;
        // Sliding along a surface or leaving it is no impact.
        if (normal.dot(m_convexToWorld - m_convexFromWorld) >= 0) return m_closestHitFraction;
        return ClosestConvexResultCallback::addSingleResult(result, normalInWorldSpace);
    }
};

// A body that moved further in the step than its thinnest part is thick sweeps a ball along its way and stops where
// the ball first meets something, so that it cannot jump over a thin wall; the next step's contact takes over.
void StopAtFirstObstacle(Simulation& w, PhysicsBody& body, const btVector3& before) {
    btRigidBody& rigid = *body.rigid;
    const float radius = rigid.getCcdSweptSphereRadius();
    btTransform transform = rigid.getWorldTransform();
    const btVector3 motion = transform.getOrigin() - before;
    // Radius 0 marks a body without solid parts. With a thinnest half of 0.2, a motion of 0.15 is
    // left alone and one of 0.5 is swept.
    if (radius <= 0 || motion.length2() <= rigid.getCcdSquareMotionThreshold()) return;
    const btSphereShape ball(radius);
    ObstacleSweep sweep(body, before, transform.getOrigin());
    const btQuaternion rotation = transform.getRotation();
    w.dynamics.convexSweepTest(&ball, btTransform(rotation, before), transform, sweep);
    if (!sweep.hasHit()) return;
    // A motion of 2 m with a hit at fraction 0.25 ends 0.5 m from the start. The velocity stays,
    // so the body presses on into the contact next step.
    transform.setOrigin(before + motion * sweep.m_closestHitFraction);
    rigid.setWorldTransform(transform);
    rigid.setInterpolationWorldTransform(transform);
    // The bounds in the tree still belong to the place beyond the wall. Both transforms are set
    // first, since Bullet's bounds for a moving body can cover both.
    w.dynamics.updateSingleAabb(&rigid);
}

// The clamp keeps strong drag from reversing the motion: drag 60 over 0.02 s would give a factor
// of -0.2, which becomes 0.
void Damp(btVector3& velocity, float drag, float seconds) {
    velocity *= std::max(0.0f, 1 - drag * seconds);
}

}  // namespace

void PhysicsWorld::Step() {
    Simulation* world = CurrentSimulation();
    if (!world) return;
    Simulation& w = *world;
    // Comes before SyncWorld, which may move the current poses, so that previous keeps the pose
    // that the last step ended with.
    for (auto& body : w.bodies) body->previous = body->current;
    SyncWorld(w);

    const float seconds = Time::kPhysicsStep;
    // Origins of the rigid bodies, which are centres of mass and not object positions.
    std::vector<Vec3> positionsBefore;
    positionsBefore.reserve(w.bodies.size());
    for (auto& body : w.bodies) {
        btRigidBody& rigid = *body->rigid;
        const Rigidbody& owner = *body->owner;
        positionsBefore.push_back(FromBullet(rigid.getWorldTransform().getOrigin()));
        if (owner.IsKinematic()) {
            btVector3 linear, angular;
            // A kinematic body is placed rather than pushed, so its velocity is worked out from
            // the way it has moved: 0.1 m in 0.02 s is 5 m/s.
            btTransformUtil::calculateVelocity(rigid.getInterpolationWorldTransform(), rigid.getWorldTransform(),
                                               seconds, linear, angular);
            body->velocityBeforeStep = FromBullet(linear);
            continue;
        }
        if (rigid.isActive()) {
            btVector3 linear = rigid.getLinearVelocity();
            btVector3 angular = rigid.getAngularVelocity();
            Damp(linear, owner.Drag(), seconds);
            Damp(angular, owner.AngularDrag(), seconds);
            rigid.setLinearVelocity(linear);
            rigid.setAngularVelocity(angular);
        }
        // Read after damping and before the solver alters it in collisions.
        body->velocityBeforeStep = FromBullet(rigid.getLinearVelocity());
    }

    const std::vector<Sensed> sensed = Sense(w);
    // With no substeps allowed, Bullet takes exactly one step of this length and carries no
    // leftover time over.
    w.dynamics.stepSimulation(seconds, 0, seconds);
    w.ridersBehind = true;

    for (std::size_t i = 0; i < w.bodies.size(); ++i) {
        PhysicsBody& body = *w.bodies[i];
        btRigidBody& rigid = *body.rigid;
        const Rigidbody& owner = *body.owner;
        if (!owner.IsKinematic()) {
            StopAtFirstObstacle(w, body, ToBullet(positionsBefore[i]));
            const BodyConstraints frozen = owner.Constraints();
            // The linear factor scales forces and impulses, not a velocity already present, so the
            // body may still have drifted along a frozen axis. This follows the sweep, which moves
            // the origin too.
            if (HasAny(frozen, BodyConstraints::FreezePosition)) {
                btTransform transform = rigid.getWorldTransform();
                btVector3 origin = transform.getOrigin();
                const Vec3 before = positionsBefore[i];
                if (HasAny(frozen, BodyConstraints::FreezePositionX)) origin.setX(before.x);
                if (HasAny(frozen, BodyConstraints::FreezePositionY)) origin.setY(before.y);
                if (HasAny(frozen, BodyConstraints::FreezePositionZ)) origin.setZ(before.z);
                transform.setOrigin(origin);
                rigid.setWorldTransform(transform);
                rigid.setInterpolationWorldTransform(transform);
            }
            const btVector3 angular = rigid.getAngularVelocity();
            const float limit = owner.MaxAngularVelocity();
            // Scales the whole vector, so the axis of spin stays: 10 rad/s with a limit of 7 is
            // multiplied by 0.7.
            if (angular.length() > limit) rigid.setAngularVelocity(angular * (limit / angular.length()));
            body.current = ObjectPose(body);
        }
        // A body at rest writes nothing, unless its object's pose has changed since the last
        // write.
        if (!SamePose(body.previous, body.current) || body.owner->Object().PoseVersion() != body.writtenVersion) {
            WritePose(body, body.current);
        }
    }
    ReportContacts(w.dynamics, sensed);
}

}  // namespace dravelin
