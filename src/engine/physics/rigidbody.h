#pragma once

#include <cstdint>

#include "engine/core/quaternion.h"
#include "engine/scene/component.h"

namespace dravelin {

struct PhysicsBody;

// How AddForce and AddTorque read their amount.
enum class ForceMode {
    Force,           // N (N m), spread over the step.
    Acceleration,    // m/s² (rad/s²), spread over the step, whatever the mass.
    Impulse,         // N s, at once.
    VelocityChange,  // m/s (rad/s), at once, whatever the mass.
};

// World axes that the simulation may not move or turn the body along.
enum class BodyConstraints : std::uint8_t {
    None = 0,
    FreezePositionX = 1 << 0,
    FreezePositionY = 1 << 1,
    FreezePositionZ = 1 << 2,
    FreezeRotationX = 1 << 3,
    FreezeRotationY = 1 << 4,
    FreezeRotationZ = 1 << 5,
    FreezePosition = 0b000111,
    FreezeRotation = 0b111000,
    FreezeAll = 0b111111,
};

constexpr BodyConstraints operator|(BodyConstraints a, BodyConstraints b) {
    return static_cast<BodyConstraints>(static_cast<std::uint8_t>(a) | static_cast<std::uint8_t>(b));
}

constexpr bool HasAny(BodyConstraints set, BodyConstraints flags) {
    return (static_cast<std::uint8_t>(set) & static_cast<std::uint8_t>(flags)) != 0;
}

// Makes its object move by the simulation, with the colliders on it and below it (down to another Rigidbody).
// The simulation runs in fixed steps; with interpolation the transform shows a pose between the last two steps, so
// that it moves smoothly at any frame rate. Moving the transform from outside puts the body there.
class Rigidbody : public Component {
public:
    enum class Interpolation { None, Interpolate };

    static constexpr float kDefaultMaxAngularVelocity = 7;  // rad/s

    Rigidbody();
    ~Rigidbody() override;

    float Mass() const { return mass_; }
    void SetMass(float kilograms);
    // Share of the velocity lost per second.
    float Drag() const { return drag_; }
    void SetDrag(float perSecond) { drag_ = perSecond < 0 ? 0 : perSecond; }
    float AngularDrag() const { return angularDrag_; }
    void SetAngularDrag(float perSecond) { angularDrag_ = perSecond < 0 ? 0 : perSecond; }
    float MaxAngularVelocity() const { return maxAngularVelocity_; }
    void SetMaxAngularVelocity(float radiansPerSecond) { maxAngularVelocity_ = radiansPerSecond; }

    // A kinematic body follows its transform and pushes dynamic ones, but nothing pushes it.
    bool IsKinematic() const { return kinematic_; }
    void SetKinematic(bool kinematic);
    bool UseGravity() const { return useGravity_; }
    void SetUseGravity(bool useGravity);
    BodyConstraints Constraints() const { return constraints_; }
    void SetConstraints(BodyConstraints constraints);
    Interpolation GetInterpolation() const { return interpolation_; }
    void SetInterpolation(Interpolation interpolation) { interpolation_ = interpolation; }

    // Relative to the object, in metres along its axes. By default the middle of its solid boxes, by volume.
    Vec3 CenterOfMass() const;
    void SetCenterOfMass(Vec3 local);
    void ResetCenterOfMass();
    Vec3 WorldCenterOfMass() const;

    // World axes: m/s, and rad/s about each axis.
    Vec3 Velocity() const;
    void SetVelocity(Vec3 metresPerSecond);
    Vec3 AngularVelocity() const;
    void SetAngularVelocity(Vec3 radiansPerSecond);
    // Of the body's material at that world point.
    Vec3 PointVelocity(Vec3 worldPoint) const;

    // The pose of the last step, whatever the transform shows in between.
    Vec3 Position() const;
    Quat Rotation() const;
    // A kinematic body moves there during the next step, pushing what is in its way; any other body is put there.
    void MovePosition(Vec3 position);
    void MoveRotation(Quat rotation);

    void AddForce(Vec3 force, ForceMode mode = ForceMode::Force);
    void AddRelativeForce(Vec3 localForce, ForceMode mode = ForceMode::Force);
    void AddForceAtPosition(Vec3 force, Vec3 worldPoint, ForceMode mode = ForceMode::Force);
    void AddTorque(Vec3 torque, ForceMode mode = ForceMode::Force);
    void AddRelativeTorque(Vec3 localTorque, ForceMode mode = ForceMode::Force);

    // A body at rest for a while sleeps until something touches it or it is woken.
    bool IsSleeping() const;
    void Sleep();
    void WakeUp();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;
    friend struct PhysicsAccess;

    PhysicsBody* body_ = nullptr;  // While it runs.
    float mass_ = 1;
    float drag_ = 0;
    float angularDrag_ = 0.05f;
    float maxAngularVelocity_ = kDefaultMaxAngularVelocity;
    Vec3 centerOfMass_;
    bool customCenterOfMass_ = false;
    bool kinematic_ = false;
    bool useGravity_ = true;
    BodyConstraints constraints_ = BodyConstraints::None;
    Interpolation interpolation_ = Interpolation::None;
    // Kept while it does not run.
    Vec3 velocity_;
    Vec3 angularVelocity_;
};

}  // namespace dravelin
