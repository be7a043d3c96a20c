/*
 * Keeps a collider's settings and tells PhysicsWorld when it starts or stops running or when its
 * shape or settings change, so that the simulation can catch up later.
 */
#include "engine/physics/collider.h"

#include "engine/physics/physics_world.h"
#include "engine/scene/scene_object.h"

namespace dravelin {

Collider::~Collider() {
    // OnDisable clears the flag, so a collider already taken out is not removed twice.
    if (registered_) PhysicsWorld::Remove(*this);
}

void Collider::OnEnable() {
    registered_ = true;
    PhysicsWorld::Add(*this);
}

void Collider::OnDisable() {
    registered_ = false;
    PhysicsWorld::Remove(*this);
}

void Collider::ShapeChanged() {
    PhysicsWorld::ColliderChanged(*this);
}

void Collider::SetTrigger(bool trigger) {
    if (trigger == trigger_) return;
    trigger_ = trigger;
    ShapeChanged();
}

void Collider::SetSensesBodiesOnly(bool only) {
    if (only == sensesBodiesOnly_) return;
    sensesBodiesOnly_ = only;
    ShapeChanged();
}

void Collider::SetFriction(float friction) {
    friction_ = std::max(friction, 0.0f);
    ShapeChanged();
}

void Collider::SetBounciness(float bounciness) {
    bounciness_ = Clamp01(bounciness);
    ShapeChanged();
}

// Gives null for a collider that is not enabled or has no running body on its object or above; the
// nearest running body wins.
Ref<Rigidbody> Collider::AttachedRigidbody() const {
    if (sim_ && sim_->body) return sim_->body->owner;
    if (registered_) {
        // Not placed yet: the body it will join.
        for (SceneObject* object = &Object(); object; object = object->Parent()) {
            if (const Ref<Rigidbody> body = object->Get<Rigidbody>(); body && body->IsRunning()) return body;
        }
    }
    return nullptr;
}

}  // namespace dravelin
