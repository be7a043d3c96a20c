#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "engine/core/vector.h"

namespace dravelin {

class Collider;
class Rigidbody;
class SceneObject;

struct ContactPoint {
    Vec3 point;
    // Away from the other collider, towards this one.
    Vec3 normal;
    // Negative while they overlap, in metres.
    float separation = 0;
};

// One touch between two colliders, as one of them sees it.
struct Contact {
    Ref<Collider> thisCollider;
    Ref<Collider> collider;    // The other one.
    Ref<Rigidbody> rigidbody;  // The other one's body, if it has one.
    // What the step's contact forces gave this side, in N s.
    Vec3 impulse;
    // This side's velocity minus the other's, as they met, in m/s.
    Vec3 relativeVelocity;
    std::vector<ContactPoint> points;

    // The other collider's object.
    SceneObject& Other() const;
};

// A component that wants to hear of its object's contacts implements this. A body hears those of all its colliders,
// also of colliders on objects below it. Told after each physics step.
class ContactListener {
public:
    virtual void OnContactEnter(const Contact& /*contact*/) {}
    virtual void OnContactStay(const Contact& /*contact*/) {}
    virtual void OnContactExit(const Contact& /*contact*/) {}

protected:
    ~ContactListener() = default;
};

// The same for triggers: the trigger's side is told of the other collider, and the other side of the trigger.
class TriggerListener {
public:
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}

protected:
    ~TriggerListener() = default;
};

}  // namespace dravelin
