#pragma once

#include <memory>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "vehicle/car_lights.h"
#include "vehicle/car_wheel.h"
#include "vehicle/driver_inputs.h"
#include "vehicle/drivetrain.h"

namespace dravelin {

class BoxCollider;
class Rigidbody;
class SceneObject;

// What the engine's sound follows, each 0..1 but the revolutions.
struct EngineSoundState {
    float rpm = 0;
    float rpmShare = 0;  // Of the rev limit.
    float load = 0;      // The throttle the engine works against.
    float nitrous = 0;
    float skid = 0;  // The hardest sliding tyre.
};

// Drives a car: a rigid body on ray-cast wheels with an engine, an automatic gearbox, brakes, a handbrake, nitrous,
// a top speed and two steering assists. Its driver is an input source (the player, the network or a script) or
// nobody; a filter may change what the driver asks for in every step.
class CarController : public Component {
public:
    static constexpr float kReverseTopSpeed = 30;  // km/h

    // Performance. Torque in N m at the peak, brake torque for the whole car, speeds in km/h, angles in degrees.
    float maxEngineTorque = 300;
    float brakeTorque = 2000;
    float maxSpeed = 200;
    float steerAngle = 38;
    // 0..1: how much of the car's sideways sliding each step turns into its heading, and how much of the yaw that the
    // steering does not ask for each step takes away.
    float steerHelperLinearVelStrength = 0.1f;
    float steerHelperAngularVelStrength = 0.1f;
    DriveWheels driveWheels = DriveWheels::Rear;
    // The speed that the stock engine must still reach against the air; the drag is fixed on creation from it.
    float dragReachSpeed = 0;
    // Nitrous is fitted.
    bool useNOS = false;

    // The wheels in the order front left, front right, rear left, rear right, then any further rear ones; and the
    // object that marks the centre of mass.
    std::vector<Ref<CarWheel>> wheels;
    Ref<SceneObject> centerOfMass;
    // The solid box of the body, which a fast car sweeps ahead of itself.
    Ref<BoxCollider> bodyBox;

    // Raised once per car as it starts, so that higher layers can install their filters.
    static inline Event<CarController&> Started;

    Rigidbody& Body() const;
    Ref<CarWheel> Wheel(WheelPlace place) const;
    // The visible wheels.
    Ref<SceneObject> FrontLeftWheelTransform() const;
    Ref<SceneObject> FrontRightWheelTransform() const;
    Ref<SceneObject> RearLeftWheelTransform() const;
    Ref<SceneObject> RearRightWheelTransform() const;

    // Driving.
    void SetInputSource(std::shared_ptr<InputSource> source) { source_ = std::move(source); }
    const std::shared_ptr<InputSource>& Source() const { return source_; }
    void SetInputFilter(InputFilter filter) { filter_ = std::move(filter); }
    // A player may drive the car only while it can be controlled.
    bool CanControl() const { return canControl_; }
    void SetCanControl(bool canControl) { canControl_ = canControl; }
    // Driven by inputs from elsewhere (an online opponent's copy), not by this machine's player.
    bool ExternallyDriven() const { return externallyDriven_; }
    void SetExternallyDriven(bool external) { externallyDriven_ = external; }
    bool EngineRunning() const { return engineRunning_; }
    void StartEngine() { engineRunning_ = true; }
    void KillEngine() { engineRunning_ = false; }
    void SetEngineRunning(bool running) { engineRunning_ = running; }

    // The inputs of the last step, after the filter.
    const DriverInputs& Inputs() const { return inputs_; }
    float ThrottleInput() const { return inputs_.throttle; }
    float BrakeInput() const { return inputs_.brake; }
    float SteerInput() const { return inputs_.steer; }
    float HandbrakeInput() const { return inputs_.handbrake; }
    float BoostInput() const { return inputs_.boost; }
    float ClutchInput() const { return gearbox_.ChangingGear() ? 1.0f : 0.0f; }
    float FuelInput() const { return fuelInput_; }
    void SetFuelInput(float fuel) { fuelInput_ = fuel; }

    // State.
    float Speed() const { return speed_; }  // km/h, whichever way
    float ForwardSpeed() const;             // m/s, negative backwards
    float EngineRPM() const { return rpm_; }
    int CurrentGear() const { return gearbox_.Gear(); }
    // 1 forward, -1 reverse.
    int Direction() const { return direction_; }
    bool ChangingGear() const { return gearbox_.ChangingGear(); }
    bool SemiAutomaticGear() const { return semiAutomaticGear_; }
    // The steering angle of the front wheels now.
    float SteerDegrees() const { return steerDegrees_; }
    EngineSoundState EngineSound() const;
    int GroundedWheels() const;
    // Takes the gearbox state of a car driven elsewhere.
    void SetGearState(int direction, bool semiAutomatic);

    // Nitrous: 0..100 in the bottle; it burns while boost and throttle are both at least 0.8 and more than 5 are left,
    // and a new burn needs 20.
    static constexpr float kNitrousFull = 100;
    float NoS() const { return nos_; }
    void SetNoS(float amount);
    bool NitrousBurning() const { return burning_; }
    // True when a burn starts, false when it stops.
    Event<bool> NitrousChanged;

    // Lamps.
    const CarLightSwitches& Lights() const { return lights_; }
    bool LowBeamHeadLightsOn() const { return lights_.lowBeam; }
    bool HighBeamHeadLightsOn() const { return lights_.highBeam; }
    void SetLowBeam(bool on) { lights_.lowBeam = on; }
    void SetHighBeam(bool on) { lights_.highBeam = on; }
    IndicatorState Indicators() const { return lights_.indicators; }
    void SetIndicators(IndicatorState state) { lights_.indicators = state; }

    // After a change of the top speed, the gears follow.
    void RefreshGearing();
    float DragArea() const { return dragArea_; }

private:
    void OnCreate() override;
    void OnStart() override;
    void OnPhysicsStep() override;

    void ReadInputs();
    void ChooseDirection(float forwardSpeed);
    float DriveForce(float forwardSpeed, float seconds);
    void UpdateNitrous(float seconds);
    // km/h, forward: higher while the nitrous burns.
    float TopSpeed() const;
    void PushWithNitrous();
    void Assist();
    void MeetWhatIsAhead(float seconds);
    float SteerLock(float forwardSpeed) const;
    float DrivenRadius() const;

    std::shared_ptr<InputSource> source_;
    InputFilter filter_;
    DriverInputs inputs_;
    AutomaticGearbox gearbox_;
    CarLightSwitches lights_;
    Ref<Rigidbody> body_;
    float gearedFor_ = 0;
    float dragArea_ = 0;
    float speed_ = 0;
    float rpm_ = EngineCurve::kIdleRpm;
    float load_ = 0;
    float steerDegrees_ = 0;
    float fuelInput_ = 1;
    float nos_ = kNitrousFull;
    int direction_ = 1;
    bool burning_ = false;
    bool canControl_ = false;
    bool externallyDriven_ = false;
    bool engineRunning_ = false;
    bool semiAutomaticGear_ = false;
};

}  // namespace dravelin
