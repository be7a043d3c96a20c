#pragma once

#include "engine/physics/contact.h"
#include "engine/scene/component.h"

namespace dravelin {

// A trigger along a crash barrier that pushes a car back onto the road instead of letting it grind along the rail.
class ZD_BarrierCollisionProtector : public Component, public TriggerListener {
public:
    enum class CollisionSide { Left = 0, Right = 1 };

    static constexpr float kPush = 50;  // m/s², away from the barrier

    CollisionSide collisionSide = CollisionSide::Left;

    void OnTriggerStay(Collider& other) override;
};

}  // namespace dravelin
