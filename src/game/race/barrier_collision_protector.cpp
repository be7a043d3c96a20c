/*
 * While a car is inside the trigger, accelerates it away from the rail along the world's x axis
 * and stops its sideways motion, yaw and roll.
 */
#include "game/race/barrier_collision_protector.h"

#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scene_object.h"
#include "vehicle/car_controller.h"

namespace dravelin {

void ZD_BarrierCollisionProtector::OnTriggerStay(Collider& other) {
    const Ref<CarController> car = other.Object().Root().Get<CarController>();
    if (!car) return;
    Rigidbody& body = car->Body();
    const float away = collisionSide == CollisionSide::Right ? -kPush : kPush;
    body.AddForce(kRight * away, ForceMode::Acceleration);
    Vec3 velocity = body.Velocity();
    // Velocity along y and z is kept, so the car doesn't lose its forward speed.
    velocity.x = 0;
    body.SetVelocity(velocity);
    body.SetAngularVelocity({body.AngularVelocity().x, 0, 0});
}

}  // namespace dravelin
