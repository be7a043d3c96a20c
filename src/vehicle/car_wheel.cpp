#include "vehicle/car_wheel.h"

#include <algorithm>
#include <cmath>

#include "engine/core/maths.h"
#include "engine/core/time.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scene_object.h"

namespace dravelin {
namespace {

constexpr float kDampingRatio = 0.7f;
// A spring at the end of its travel pushes no harder than this many times the car's weight on the wheel.
constexpr float kMostLoadShare = 4;
constexpr float kRollingResistance = 0.012f;  // Of the load.
// Of the lateral slip that one step takes away. Below 1, so that the four tyres together never overshoot.
constexpr float kLateralResponse = 0.8f;
constexpr float kSkidFromSlip = 0.25f;  // Per m/s of sliding.
// The ground probe starts this far above the wheel's mount, so that a wheel driven into the road by a hard landing
// still finds the road and pushes the car back up onto its wheels instead of leaving it on its belly.
constexpr float kProbeAbove = 0.5f;  // m

// A tyre leant over by its camber trades grip along for grip across: up to the best lean it corners harder and pulls
// and brakes a little less; beyond it, it loses grip both ways.
constexpr float kBestLean = 3;                     // degrees
constexpr float kCorneringPerDegree = 0.025f;      // share of the grip across, gained up to the best lean
constexpr float kCorneringLossPerDegree = 0.045f;  // and lost beyond it
constexpr float kTractionLossPerDegree = 0.015f;   // share of the grip along
constexpr float kLeastGripShare = 0.5f;

float CorneringShare(float camberDegrees) {
    const float lean = std::abs(camberDegrees);
    const float share = 1 + kCorneringPerDegree * std::min(lean, kBestLean) -
                        kCorneringLossPerDegree * std::max(lean - kBestLean, 0.0f);
    return std::max(share, kLeastGripShare);
}

float TractionShare(float camberDegrees) {
    return std::max(1 - kTractionLossPerDegree * std::abs(camberDegrees), kLeastGripShare);
}

std::optional<RaycastHit> GroundBelow(Vec3 origin, Vec3 down, float reach, const Rigidbody& own) {
    const std::optional<RaycastHit> hit = Physics::Raycast(origin, down, reach, kAllLayers, Triggers::Ignore);
    if (!hit || hit->rigidbody.Get() != &own) return hit;
    for (const RaycastHit& each : Physics::RaycastAll(origin, down, reach, kAllLayers, Triggers::Ignore)) {
        if (each.rigidbody.Get() != &own) return each;
    }
    return std::nullopt;
}

}  // namespace

void CarWheel::Suspend(Rigidbody& body, float sprungMass) {
    const Vec3 top = Object().Position();
    const Vec3 up = Object().Up();
    const float reach = suspensionDistance + radius;
    const std::optional<RaycastHit> hit = GroundBelow(top + up * kProbeAbove, -up, kProbeAbove + reach, body);
    grounded_ = hit.has_value();
    if (!grounded_) {
        load_ = 0;
        compression_ = 0;
        extension_ = suspensionDistance;
        return;
    }
    contact_ = hit->point;
    normal_ = hit->normal;
    const float below = hit->distance - kProbeAbove;  // From the mount; negative when the mount is in the ground.
    extension_ = std::max(0.0f, below - radius);
    compression_ = suspensionDistance - extension_ + std::max(0.0f, radius - below);

    // Stiff enough to hold the car at its target position at rest, whatever the travel.
    const float restCompression = std::max(0.01f, suspensionDistance * (1 - targetPosition));
    const float stiffness = sprungMass * -Physics::Gravity().y / restCompression;
    const float damping = 2 * kDampingRatio * std::sqrt(stiffness * sprungMass);
    Vec3 groundVelocity;
    if (hit->rigidbody) groundVelocity = hit->rigidbody->PointVelocity(hit->point);
    const float closing = -Dot(body.PointVelocity(top) - groundVelocity, up);
    const float most = kMostLoadShare * sprungMass * -Physics::Gravity().y;
    load_ = Clamp(stiffness * compression_ + damping * closing, 0, most);
    body.AddForceAtPosition(up * load_, top);
}

void CarWheel::SetReceivedTorques(float motor, float brake) {
    receivedMotor_ = motor;
    receivedBrake_ = std::abs(brake);
    received_ = true;
}

void CarWheel::Grip(Rigidbody& body, const WheelDrive& drive) {
    steerDegrees_ = drive.steerDegrees;
    motorTorque_ = drive.driveForce * radius;
    brakeTorque_ = drive.brakeForce * radius;
    if (!grounded_ || load_ <= 0) {
        skid_ = 0;
        spinRate_ = Lerp(spinRate_, drive.driveForce != 0 ? spinRate_ : 0, drive.seconds);
        return;
    }
    const Vec3 carUp = Object().Up();
    const Vec3 heading = Quat::AngleAxis(drive.steerDegrees, carUp) * Object().Forward();
    Vec3 forward = heading - normal_ * Dot(heading, normal_);
    if (forward.LengthSquared() < 1e-6f) return;
    forward = forward.Normalized();
    const Vec3 side = Cross(normal_, forward);

    const Vec3 velocity = body.PointVelocity(contact_);
    const float rolling = Dot(velocity, forward);
    const float sliding = Dot(velocity, side);
    spinRate_ = rolling / radius;

    // Brakes and rolling resistance stop the wheel, and no more.
    const float stopping = drive.massShare * std::abs(rolling) / drive.seconds;
    const float resisting = std::min(drive.brakeForce + kRollingResistance * load_, stopping);
    float along = drive.driveForce - Sign(rolling) * resisting;
    float across = -sliding * drive.massShare / drive.seconds * kLateralResponse;

    // The grip is an ellipse: the camber stretches it across and squeezes it along.
    const float limit = grip * load_;
    const float alongLimit = limit * TractionShare(camberDegrees), acrossLimit = limit * CorneringShare(camberDegrees);
    const float asked = std::hypot(along / alongLimit, across / acrossLimit);
    float overAsked = 0;
    if (asked > 1) {
        overAsked = (asked - 1) * limit;
        along /= asked;
        across /= asked;
    }
    across = Clamp(across, -acrossLimit * drive.sideGrip, acrossLimit * drive.sideGrip);
    skid_ = Clamp01(std::abs(sliding) * kSkidFromSlip + overAsked / std::max(limit, 1.0f));

    const Vec3 comLevel = contact_ + carUp * Dot(body.WorldCenterOfMass() - contact_, carUp);
    body.AddForceAtPosition(forward * along + side * across, comLevel);
}

void CarWheel::PlaceModel(float seconds) {
    if ((!model || !model->IsActiveSelf()) && modelHolder) {
        model = {};
        for (const Ref<SceneObject>& child : modelHolder->Children()) {
            if (child->IsActiveSelf()) {
                model = child;
                break;
            }
        }
    }
    if (!model) return;
    spinDegrees_ = Wrap(spinDegrees_ + spinRate_ * kDegreesPerRadian * seconds, 360);
    const float camber =
        place == WheelPlace::FrontLeft || place == WheelPlace::RearLeft ? camberDegrees : -camberDegrees;
    model->SetLocalPosition({0, -extension_, 0});
    model->SetLocalRotation(Quat::Euler(0, steerDegrees_, camber) * Quat::Euler(spinDegrees_, 0, 0));
}

void CarWheel::OnLateUpdate() {
    PlaceModel(Time::Delta());
}

}  // namespace dravelin
