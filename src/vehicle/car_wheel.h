#pragma once

#include "engine/core/color.h"
#include "engine/core/ref.h"
#include "engine/core/vector.h"
#include "engine/scene/component.h"

namespace dravelin {

class Rigidbody;
class SceneObject;

// Where the car's wheels sit, in the order the car lists them.
enum class WheelPlace { FrontLeft, FrontRight, RearLeft, RearRight };

// What a wheel asks of the tyre in one step, from the car.
struct WheelDrive {
    float driveForce = 0;  // N along the wheel, before the grip limit.
    float brakeForce = 0;  // N against the rolling, at most.
    float steerDegrees = 0;
    float massShare = 0;  // kg that this wheel stops on its own.
    float sideGrip = 1;   // Share of the grip left for cornering; the handbrake takes some.
    float seconds = 0;
};

// One ray-cast wheel of a car: a spring that only pushes, and a tyre that never pushes the car past standing still
// in any direction. Its object is the top of its travel, a child of the car; its model hangs below it.
class CarWheel : public Component {
public:
    static constexpr float kDefaultRadius = 0.33f;
    static constexpr float kDefaultSuspensionDistance = 0.2f;
    static constexpr float kDefaultTargetPosition = 0.5f;
    static constexpr float kDefaultGrip = 1.25f;

    WheelPlace place = WheelPlace::FrontLeft;
    bool steered = false;
    bool driven = false;
    float radius = kDefaultRadius;
    // m of travel, and where along it (0 extended, 1 compressed) the spring holds the car at rest.
    float suspensionDistance = kDefaultSuspensionDistance;
    float targetPosition = kDefaultTargetPosition;
    float camberDegrees = 0;
    float grip = kDefaultGrip;
    Color smokeColor{1, 1, 1, 1};
    // The visible wheel, moved to where the tyre touches, and the object that holds it (and any rims not shown).
    // When the model is switched off or gone, the first shown child of the holder takes its place.
    Ref<SceneObject> model;
    Ref<SceneObject> modelHolder;

    bool IsFront() const { return place == WheelPlace::FrontLeft || place == WheelPlace::FrontRight; }
    bool IsGrounded() const { return grounded_; }
    Vec3 ContactPoint() const { return contact_; }
    // N the spring pushed with in the last step.
    float Load() const { return load_; }
    // 0 rolling, 1 sliding hard: for tyre smoke and screech.
    float Skid() const { return skid_; }
    // rad/s of the rim about its axle.
    float SpinRate() const { return spinRate_; }
    // What the engine and the brakes gave this wheel in the last step, N m.
    float MotorTorque() const { return motorTorque_; }
    float BrakeTorque() const { return brakeTorque_; }
    // For a copy of a car driven elsewhere: the torques that the owner's wheel had, N m, used in place of the copy's
    // own engine and brakes until cleared.
    void SetReceivedTorques(float motor, float brake);
    void ClearReceivedTorques() { received_ = false; }
    bool HasReceivedTorques() const { return received_; }
    float ReceivedMotorTorque() const { return receivedMotor_; }
    float ReceivedBrakeTorque() const { return receivedBrake_; }
    // m from the top of the travel down to the rim's centre.
    float Extension() const { return extension_; }
    float SteerDegrees() const { return steerDegrees_; }

    // Pushes the body up from the ground below this wheel; none when it is off the ground.
    void Suspend(Rigidbody& body, float sprungMass);
    // The tyre's force in the ground's plane, raised to the height of the centre of mass so that it cannot roll the
    // car over.
    void Grip(Rigidbody& body, const WheelDrive& drive);
    // Places the model where the rim is now.
    void PlaceModel(float seconds);

private:
    void OnLateUpdate() override;

    bool grounded_ = false;
    Vec3 contact_;
    Vec3 normal_{0, 1, 0};
    float load_ = 0;
    float compression_ = 0;
    float extension_ = 0;
    float skid_ = 0;
    float spinRate_ = 0;
    float spinDegrees_ = 0;
    float steerDegrees_ = 0;
    float motorTorque_ = 0;
    float brakeTorque_ = 0;
    float receivedMotor_ = 0;
    float receivedBrake_ = 0;
    bool received_ = false;
};

}  // namespace dravelin
