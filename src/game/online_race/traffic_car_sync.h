#pragma once

#include "engine/core/quaternion.h"
#include "engine/core/vector.h"
#include "engine/scene/component.h"
#include "game/lobby/realtime_room.h"

namespace dravelin {

class ZD_TrafficCar;

// A traffic car of an online race. The master's car sends its pose, speed and lamps; the other client's copy is a
// kinematic body that glides to the predicted pose (so both players can pass it closely and hit it) and jumps when
// the pool has put it elsewhere.
class TrafficCarSync : public Component, public NetworkObserved {
public:
    static constexpr float kSnapDistance = 15;  // m
    static constexpr float kFollowRate = 10;    // Share of the way per second.
    static constexpr float kFarthest = 1.0e6f;  // m
    static constexpr float kFastest = 200;      // m/s

    void OnSerializeView(ModStream& stream) override;
    bool IsRemote() const;

protected:
    void OnCreate() override;

private:
    void OnPhysicsStep() override;

    Ref<ZD_TrafficCar> car_;
    Vec3 position_;
    Quat rotation_;
    Vec3 velocity_;
    float receivedAt_ = 0;  // s of game time
    bool hasState_ = false;
};

}  // namespace dravelin
