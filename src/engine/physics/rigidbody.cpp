/*
 * Connects the component's settings and motion to its Bullet body. The members hold what was set,
 * and changes to mass, gravity, constraints and the like are passed on through PhysicsWorld. While
 * a Bullet body exists, velocities and poses are read from the simulation; without one, the kept
 * values and the object's transform answer instead. Moves and forces bring the simulation up to
 * date before they look for the body, since that can change it.
 */
#include "engine/physics/rigidbody.h"

#include <btBulletDynamicsCommon.h>

#include "engine/physics/physics_world.h"
#include "engine/scene/scene_object.h"

namespace dravelin {
namespace {

// Zeroes the parts along frozen axes: with FreezePositionY, (3, -2, 1) becomes (3, 0, 1).
btVector3 Masked(Vec3 value, BodyConstraints frozen, BodyConstraints x, BodyConstraints y, BodyConstraints z) {
    return btVector3(HasAny(frozen, x) ? 0 : value.x, HasAny(frozen, y) ? 0 : value.y, HasAny(frozen, z) ? 0 : value.z);
}

}  // namespace

Rigidbody::Rigidbody() = default;

Rigidbody::~Rigidbody() {
    // This also runs for a body that was never enabled, so Remove has to accept one that is not
    // registered.
    PhysicsWorld::Remove(*this);
}

void Rigidbody::OnEnable() {
    PhysicsWorld::Add(*this);
}

void Rigidbody::OnDisable() {
    PhysicsWorld::Remove(*this);
}

void Rigidbody::SetMass(float kilograms) {
    // Bullet takes a mass of 0 to mean a static body, so the mass is kept above it.
    mass_ = std::max(kilograms, 1e-6f);
    PhysicsWorld::BodySettingsChanged(*this);
}

void Rigidbody::SetKinematic(bool kinematic) {
    if (kinematic == kinematic_) return;
    kinematic_ = kinematic;
    PhysicsWorld::BodySettingsChanged(*this);
}

void Rigidbody::SetUseGravity(bool useGravity) {
    useGravity_ = useGravity;
    PhysicsWorld::BodySettingsChanged(*this);
}

void Rigidbody::SetConstraints(BodyConstraints constraints) {
    constraints_ = constraints;
    PhysicsWorld::BodySettingsChanged(*this);
}

Vec3 Rigidbody::CenterOfMass() const {
    // The simulation's value covers both a chosen centre and one worked out from the colliders.
    // Without a Bullet body, a centre that was not chosen reads as zero.
    if (body_ && body_->rigid) return body_->centerOfMass;
    return customCenterOfMass_ ? centerOfMass_ : Vec3{};
}

void Rigidbody::SetCenterOfMass(Vec3 local) {
    centerOfMass_ = local;
    customCenterOfMass_ = true;
    PhysicsWorld::BodySettingsChanged(*this);
}

void Rigidbody::ResetCenterOfMass() {
    customCenterOfMass_ = false;
    PhysicsWorld::BodySettingsChanged(*this);
}

Vec3 Rigidbody::WorldCenterOfMass() const {
    // The object's scale plays no part. At position (1, 0, 0), turned 180° about y, a centre of
    // (0.5, 0, 0) lies at (0.5, 0, 0) in the world.
    return Position() + Rotation() * CenterOfMass();
}

Vec3 Rigidbody::Velocity() const {
    return body_ && body_->rigid ? FromBullet(body_->rigid->getLinearVelocity()) : velocity_;
}

void Rigidbody::SetVelocity(Vec3 metresPerSecond) {
    // Stored before the check, so that a velocity set while the body does not run is kept. The
    // stored value is unmasked; frozen axes are zeroed only in what Bullet gets.
    velocity_ = metresPerSecond;
    if (!body_ || !body_->rigid) return;
    using enum BodyConstraints;
    body_->rigid->setLinearVelocity(
        Masked(metresPerSecond, constraints_, FreezePositionX, FreezePositionY, FreezePositionZ));
    // Setting zero does not wake a sleeping body.
    if (metresPerSecond != Vec3{}) body_->rigid->activate();
}

Vec3 Rigidbody::AngularVelocity() const {
    return body_ && body_->rigid ? FromBullet(body_->rigid->getAngularVelocity()) : angularVelocity_;
}

void Rigidbody::SetAngularVelocity(Vec3 radiansPerSecond) {
    angularVelocity_ = radiansPerSecond;
    if (!body_ || !body_->rigid) return;
    using enum BodyConstraints;
    body_->rigid->setAngularVelocity(
        Masked(radiansPerSecond, constraints_, FreezeRotationX, FreezeRotationY, FreezeRotationZ));
    if (radiansPerSecond != Vec3{}) body_->rigid->activate();
}

Vec3 Rigidbody::PointVelocity(Vec3 worldPoint) const {
    // The turning adds the cross product of the angular velocity and the arm from the centre of
    // mass. Moving at (3, 0, 0) and turning at (0, 2, 0), a point 1 m along x moves at (3, 0, -2).
    return Velocity() + Cross(AngularVelocity(), worldPoint - WorldCenterOfMass());
}

Vec3 Rigidbody::Position() const {
    if (body_ && body_->rigid) return body_->current.position;
    return Object().Position();
}

Quat Rigidbody::Rotation() const {
    if (body_ && body_->rigid) return body_->current.rotation;
    return Object().Rotation();
}

void Rigidbody::MovePosition(Vec3 position) {
    PhysicsWorld::Synced();
    if (!body_ || !body_->rigid) {
        Object().SetPosition(position);
        return;
    }
    const BodyPose pose{position, body_->current.rotation};
    PhysicsWorld::PlaceBody(*body_, pose, kinematic_);
    // Updated at once, so that a MoveRotation before the next step builds on this position instead
    // of undoing it.
    body_->current = pose;
    // A body that is put somewhere gets the same pose on both sides of the step, which leaves no
    // old pose to blend from.
    if (!kinematic_) body_->previous = pose;
}

void Rigidbody::MoveRotation(Quat rotation) {
    PhysicsWorld::Synced();
    if (!body_ || !body_->rigid) {
        Object().SetRotation(rotation);
        return;
    }
    const BodyPose pose{body_->current.position, rotation.Normalized()};
    PhysicsWorld::PlaceBody(*body_, pose, kinematic_);
    body_->current = pose;
    if (!kinematic_) body_->previous = pose;
}

void Rigidbody::AddForce(Vec3 force, ForceMode mode) {
    AddForceAtPosition(force, WorldCenterOfMass(), mode);
}

void Rigidbody::AddRelativeForce(Vec3 localForce, ForceMode mode) {
    AddForce(Rotation() * localForce, mode);
}

void Rigidbody::AddForceAtPosition(Vec3 force, Vec3 worldPoint, ForceMode mode) {
    PhysicsWorld::Synced();
    if (!body_ || !body_->rigid || kinematic_) return;
    btRigidBody& rigid = *body_->rigid;
    const btVector3 arm = ToBullet(worldPoint - WorldCenterOfMass());
    const bool scaledByMass = mode == ForceMode::Acceleration || mode == ForceMode::VelocityChange;
    // Bullet divides by the mass, so multiplying first cancels it. For 4 kg, a VelocityChange of 2
    // m/s becomes an impulse of 8 N s, which again gives 2 m/s.
    const btVector3 amount = ToBullet(scaledByMass ? force * mass_ : force);
    if (mode == ForceMode::Force || mode == ForceMode::Acceleration) {
        rigid.applyForce(amount, arm);
    } else {
        rigid.applyImpulse(amount, arm);
    }
    // Bullet does not move a sleeping body, so the force would have no effect without this.
    rigid.activate();
}

void Rigidbody::AddTorque(Vec3 torque, ForceMode mode) {
    PhysicsWorld::Synced();
    if (!body_ || !body_->rigid || kinematic_) return;
    btRigidBody& rigid = *body_->rigid;
    btVector3 amount = ToBullet(torque);
    if (mode == ForceMode::Acceleration || mode == ForceMode::VelocityChange) {
        // Through the inertia, so that every body turns alike.
        const btMatrix3x3 inertia = rigid.getInvInertiaTensorWorld().inverse();
        // With an inertia of 0.5 kg m² about the axis, 3 rad/s² becomes 1.5 N m.
        amount = inertia * amount;
    }
    if (mode == ForceMode::Force || mode == ForceMode::Acceleration) {
        rigid.applyTorque(amount);
    } else {
        rigid.applyTorqueImpulse(amount);
    }
    rigid.activate();
}

void Rigidbody::AddRelativeTorque(Vec3 localTorque, ForceMode mode) {
    AddTorque(Rotation() * localTorque, mode);
}

bool Rigidbody::IsSleeping() const {
    return body_ && body_->rigid && !body_->rigid->isActive();
}

void Rigidbody::Sleep() {
    if (!body_ || !body_->rigid || kinematic_) return;
    // Cleared first, so that the body does not resume its old motion when it wakes.
    body_->rigid->setLinearVelocity(btVector3(0, 0, 0));
    body_->rigid->setAngularVelocity(btVector3(0, 0, 0));
    body_->rigid->setActivationState(ISLAND_SLEEPING);
}

void Rigidbody::WakeUp() {
    // The forced form also wakes a kinematic body, which a plain activate leaves alone.
    if (body_ && body_->rigid) body_->rigid->activate(true);
}

}  // namespace dravelin
