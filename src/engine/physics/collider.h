#pragma once

#include <cstdint>

#include "engine/core/bounds.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace dravelin {

class Rigidbody;
struct SimObject;

// A solid or sensing volume. On an object with a Rigidbody, or below one, it moves with that body; elsewhere it is
// static. Its object's layer decides what it meets (Physics::SetLayersCollide) and its object's scale counts.
// A trigger only senses: it reports what enters, stays and leaves, and pushes nothing.
class Collider : public Component {
public:
    ~Collider() override;

    bool IsTrigger() const { return trigger_; }
    void SetTrigger(bool trigger);
    // A trigger that senses only the solid parts of bodies: it stays out of the broad phase and is tested against
    // each body at every step, which costs far less for a long volume among many bodies. Static colliders, other
    // triggers and queries do not see it, nor does it see them.
    bool SensesBodiesOnly() const { return sensesBodiesOnly_; }
    void SetSensesBodiesOnly(bool only);

    // Sliding friction against another collider uses the larger of the two; bounciness the larger of the two too.
    float Friction() const { return friction_; }
    void SetFriction(float friction);
    float Bounciness() const { return bounciness_; }
    void SetBounciness(float bounciness);

    // The body that it moves with, if any.
    Ref<Rigidbody> AttachedRigidbody() const;
    // Rises with each collider that begins to run; reports come in this order.
    std::uint64_t Serial() const { return id_; }

    // An axis-aligned box around it in the world, from its transform as it stands.
    virtual Bounds WorldBounds() const = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;
    // Call after a change of the shape.
    void ShapeChanged();

private:
    friend class PhysicsWorld;
    friend struct PhysicsAccess;

    SimObject* sim_ = nullptr;  // Where the simulation holds it, while it runs.
    int child_ = 0;             // Its part of that object's shape.
    std::uint64_t id_ = 0;      // Order of registration, for a fixed order of reports.
    bool trigger_ = false;
    bool sensesBodiesOnly_ = false;
    float friction_ = 0.6f;
    float bounciness_ = 0;
    bool registered_ = false;
};

}  // namespace dravelin
