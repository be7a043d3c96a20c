#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/quaternion.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"

class btCollisionObject;
class btCollisionShape;
class btCollisionWorld;
class btQuaternion;
class btRigidBody;
class btVector3;

namespace dravelin {

class SceneObject;
struct Sensed;

struct BodyPose {
    Vec3 position;
    Quat rotation;
};

// What one collision object of the simulation stands for: a body with its solid colliders, or one static or trigger
// collider, which may ride on a body.
struct SimObject {
    PhysicsBody* body = nullptr;
    std::vector<Collider*> colliders;  // By part of the shape.
    LayerMask layers = 0;              // Those of its colliders.
    LayerMask meets = 0;               // The layers that those meet.
    bool trigger = false;
    bool sensor = false;  // A trigger that senses bodies only, kept out of the library's world.
    bool ofBody = false;  // The body's own object, not a rider.
    btCollisionObject* object = nullptr;
    btCollisionShape* shape = nullptr;
    std::vector<btCollisionShape*> parts;
    std::vector<BodyPose> partPlaces;         // Each part's object relative to the body's object.
    std::vector<std::uint32_t> partVersions;  // Their objects' pose versions, when last placed.
    Vec3 scale = kUnitScale;                  // Of the collider's object when its shape was made.
    std::uint32_t poseVersion = 0;
    bool dirty = false;  // To be made again.
    bool inWorld = false;
};

struct PhysicsBody {
    Rigidbody* owner = nullptr;
    SimObject sim;
    btRigidBody* rigid = nullptr;
    std::vector<SimObject*> riders;
    Vec3 centerOfMass;  // In the object's frame.
    BodyPose previous;  // The object's pose before the last step, and after it.
    BodyPose current;
    Vec3 velocityBeforeStep;
    BodyPose ridersPlacedAt;  // The pose that the riders were last placed on.
    std::uint32_t writtenVersion = 0;
    bool interpolated = false;  // The transform shows a pose between steps.
    bool holdsBodies = false;   // Another body's object lies below its own, as of the last whole walk.
};

// The simulation behind the components; only the sources of this folder use it. It exists while anything is
// registered and is made anew after that, so a run that starts from the same objects gives the same results.
class PhysicsWorld {
public:
    static void Add(Rigidbody& body);
    static void Remove(Rigidbody& body);
    static void BodySettingsChanged(Rigidbody& body);
    static void Add(Collider& collider);
    static void Remove(Collider& collider);
    static void ColliderChanged(Collider& collider);

    // Brings the simulation to the transforms as they stand. Null when nothing is registered.
    static btCollisionWorld* Synced();
    static void Step();
    static void Shift(Vec3 offset);

    static LayerMask MeetMask(LayerMask layers);
    static Vec3 Gravity();
    static void SetGravity(Vec3 gravity);
    static void SetLayersCollide(int layerA, int layerB, bool collide);

    // The object's pose, from the body's.
    static BodyPose ObjectPose(const PhysicsBody& body);
    // Puts the body where its object should be. A push moves a kinematic body there during the next step.
    static void PlaceBody(PhysicsBody& body, const BodyPose& objectPose, bool push);
};

// The simulation's hold on the components.
struct PhysicsAccess {
    static SimObject*& Sim(Collider& collider) { return collider.sim_; }
    static int& Part(Collider& collider) { return collider.child_; }
    static PhysicsBody* Body(const Rigidbody& body) { return body.body_; }
    static std::optional<Vec3> ChosenCenterOfMass(const Rigidbody& body) {
        return body.customCenterOfMass_ ? std::optional(body.centerOfMass_) : std::nullopt;
    }
    static Vec3 KeptVelocity(const Rigidbody& body) { return body.velocity_; }
    static Vec3 KeptAngularVelocity(const Rigidbody& body) { return body.angularVelocity_; }
};

// The collider behind a part of a collision object's shape; null when it is gone.
Collider* ColliderOf(const btCollisionObject* object, int part);

// After each step: tells the listeners what touched, and what entered, stayed in and left triggers.
void ReportContacts(btCollisionWorld& world, const std::vector<Sensed>& sensed);
void ForgetContacts();

template <class V = btVector3>
V ToBullet(Vec3 v) {
    return V(v.x, v.y, v.z);
}

template <class Q = btQuaternion>
Q ToBullet(Quat q) {
    return Q(q.x, q.y, q.z, q.w);
}

inline Vec3 FromBullet(const auto& v) {
    return {v.x(), v.y(), v.z()};
}

inline Quat QuatFromBullet(const auto& q) {
    return Quat{q.x(), q.y(), q.z(), q.w()}.Normalized();
}

}  // namespace dravelin
