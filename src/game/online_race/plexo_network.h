#pragma once

#include <memory>
#include <vector>

#include "engine/physics/rigidbody.h"
#include "game/lobby/realtime_room.h"
#include "vehicle/car_controller.h"
#include "vehicle/car_wheel.h"

namespace dravelin {

class ModStream;

// A player's car in an online race. Its owner sends the driver's inputs, the gearbox, the lights, the pose, the
// velocity and each wheel's torques; the other client's copy glides to the predicted pose, or jumps when it is too far
// off, and drives its controller with what arrived.
class KVR_PlexoNetwork : public Component, public NetworkObserved {
public:
    static constexpr float kSnapDistance = 15;  // m
    static constexpr float kFollowRate = 5;     // Share of the way per second.
    // What a copy accepts of a pose: a road is never further off than this.
    static constexpr float kFarthest = 1.0e6f;  // m
    static constexpr float kFastest = 1000;     // m/s

    bool connected = false;
    Ref<CarController> carController;
    std::vector<Ref<CarWheel>> wheelColliders;
    Ref<Rigidbody> rigid;
    Vec3 correctPlayerPos;
    Quat correctPlayerRot;
    Vec3 currentVelocity;
    float updateTime = 0;  // s of game time
    float gasInput = 0, brakeInput = 0, steerInput = 0, handbrakeInput = 0, boostInput = 0, clutchInput = 0;
    int gear = 0;
    int direction = 1;
    bool changingGear = false, semiAutomaticGear = false;
    float fuelInput = 1;
    bool engineRunning = false, lowBeamHeadLightsOn = false, highBeamHeadLightsOn = false;
    IndicatorState indicatorsOn = IndicatorState::Off;

    // Copies the controller's state into the fields.
    void GetValues();
    void OnSerializeView(ModStream& stream) override;
    // A copy of the other player's car, while in a room.
    bool IsRemote() const;

protected:
    void OnCreate() override;

private:
    void OnPhysicsStep() override;
    void Write(ModStream& stream);
    void Read(ModStream& stream);
    void ApplyToController();

    std::shared_ptr<InputSource> received_;
};

}  // namespace dravelin
