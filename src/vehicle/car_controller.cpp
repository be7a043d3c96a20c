/*
 * Drives a car on its rigid body, one physics step at a time. OnCreate sizes the drag and the
 * gearing from the wheels and speeds as they stand then; OnPhysicsStep works in a fixed order:
 * inputs, direction, nitrous, suspension, engine force, wheel grip, assists, and last the air. The
 * helpers pass results through members, so speed_, direction_ and burning_ must be fresh before
 * DriveForce reads them. With direction_ at -1 the pedals change roles: the brake drives and the
 * throttle brakes.
 */
#include "vehicle/car_controller.h"

#include <cmath>

#include "engine/core/maths.h"
#include "engine/core/time.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scene_object.h"

namespace dravelin {
namespace {

constexpr float kAirDensity = 1.225f;    // kg/m³
constexpr float kDownforceArea = 0.35f;  // m², lift coefficient times area, pressing down
constexpr float kDrivetrainEfficiency = 0.9f;
constexpr float kReachMargin = 1.3f;     // Engine force over drag at the reach speed.
constexpr float kRollingShare = 0.012f;  // Of the weight.
constexpr float kLaunchRpm = 3200;       // The clutch slips up to here when pulling away.
constexpr float kLimiterBand = 3;        // km/h below the top speed over which the drive fades out.
constexpr float kFrontBrakeShare = 0.6f;
// The servo: the pedal gives this many times the brake torque that a car names, so that a stock car stops from
// 100 km/h in about 50 m, and a heavy one still does better than 80; the tyres' grip bounds the upgraded ones.
constexpr float kBrakeServo = 1.4f;
constexpr float kHandbrakeDecelerations = 1.5f;  // Per rear wheel, in multiples of its share of the weight.
constexpr float kHandbrakeSideGrip = 0.45f;
// Less lock at speed: the lock times the speed stays at this many rad m/s, so the yaw that full lock asks for does
// not grow with speed.
constexpr float kSteerLockSpeed = 7.6f;
constexpr float kInputDeadZone = 0.1f;
constexpr float kDirectionChangeSpeed = 0.5f;  // m/s
constexpr float kAssistSpeed = 2;              // m/s
constexpr float kAssistMaxSlipDegrees = 45;
constexpr float kAssistGripShare = 1.2f;  // Of g: the most yaw the angular assist aims for.

// A car faster than this sweeps its body ahead each step, this much further than it goes, so that it meets a car
// that comes at it instead of passing through.
constexpr float kSweepSpeed = 20;        // m/s
constexpr float kSweepLookAhead = 1.5f;  // m
constexpr float kSweepShrink = 0.9f;

constexpr float kNitrousTrigger = 0.8f;
// A running burn may go down to this. From 25 it lasts (25 - 5) / 20 = 1 s, and the refill to 20
// then takes 15 / 4 = 3.75 s.
constexpr float kNitrousMinimum = 5;
constexpr float kNitrousRestart = 20;  // A new burn waits for this much, so an empty bottle does not stutter.
constexpr float kNitrousBurnPerSecond = 20;
constexpr float kNitrousRefillPerSecond = 4;
constexpr float kNitrousTorque = 1.6f;
// The burn also pushes the car on by itself, so that a car whose tyres already give all they can still surges.
constexpr float kNitrousPush = 2.5f;  // m/s²
constexpr float kNitrousTopSpeed = 1.15f;

float GravityMagnitude() {
    return Physics::Gravity().Length();
}

}  // namespace

Rigidbody& CarController::Body() const {
    return *body_;
}

Ref<CarWheel> CarController::Wheel(WheelPlace place) const {
    for (const Ref<CarWheel>& wheel : wheels) {
        if (wheel && wheel->place == place) return wheel;
    }
    return {};
}

static Ref<SceneObject> ModelOf(const Ref<CarWheel>& wheel) {
    return wheel ? wheel->model : Ref<SceneObject>{};
}

Ref<SceneObject> CarController::FrontLeftWheelTransform() const {
    return ModelOf(Wheel(WheelPlace::FrontLeft));
}
Ref<SceneObject> CarController::FrontRightWheelTransform() const {
    return ModelOf(Wheel(WheelPlace::FrontRight));
}
Ref<SceneObject> CarController::RearLeftWheelTransform() const {
    return ModelOf(Wheel(WheelPlace::RearLeft));
}
Ref<SceneObject> CarController::RearRightWheelTransform() const {
    return ModelOf(Wheel(WheelPlace::RearRight));
}

float CarController::DrivenRadius() const {
    float radius = CarWheel::kDefaultRadius;
    for (const Ref<CarWheel>& wheel : wheels) {
        if (wheel && wheel->driven) radius = wheel->radius;
    }
    return radius;
}

float CarController::ForwardSpeed() const {
    return body_ ? Dot(body_->Velocity(), Object().Forward()) : 0;
}

int CarController::GroundedWheels() const {
    int count = 0;
    for (const Ref<CarWheel>& wheel : wheels) count += wheel && wheel->IsGrounded() ? 1 : 0;
    return count;
}

EngineSoundState CarController::EngineSound() const {
    float skid = 0;
    for (const Ref<CarWheel>& wheel : wheels) {
        if (wheel) skid = std::max(skid, wheel->Skid());
    }
    // rpm_ and load_ are what the last DriveForce left, which is why that method sets them before
    // its early return.
    return {rpm_, rpm_ / EngineCurve::kLimitRpm, load_, burning_ ? 1.0f : 0.0f, skid};
}

void CarController::SetGearState(int direction, bool semiAutomatic) {
    direction_ = direction < 0 ? -1 : 1;
    semiAutomaticGear_ = semiAutomatic;
}

void CarController::SetNoS(float amount) {
    nos_ = Clamp(amount, 0, kNitrousFull);
}

void CarController::RefreshGearing() {
    const float radius = DrivenRadius();
    gearbox_.Configure(maxSpeed / kKmhPerMps, radius);
    // Remembered so that OnPhysicsStep can gear the car anew when maxSpeed changes.
    gearedFor_ = maxSpeed;
}

void CarController::OnCreate() {
    body_ = Object().Get<Rigidbody>();
    if (!bodyBox) bodyBox = Object().GetInChildren<BoxCollider>(Search::WithInactive);
    if (!body_) body_ = Object().Add<Rigidbody>();
    if (centerOfMass) body_->SetCenterOfMass(Object().PointToLocal(centerOfMass->Position()));

    // The air holds the car back so that the stock engine can still pass the reach speed in the top gear.
    const float radius = DrivenRadius();
    const float reach = (dragReachSpeed > 0 ? dragReachSpeed : maxSpeed) / kKmhPerMps;
    // A separate gearbox, geared for the reach speed, so that a given dragReachSpeed makes the
    // drag independent of the present maxSpeed.
    AutomaticGearbox geared;
    geared.Configure(reach, radius);
    // Turns the wheel rate into engine rpm: 205 km/h on a 0.31 m wheel is 56.9 / 0.31 = 184 rad/s,
    // or about 1754 rpm before the gear ratio.
    const float rpm = reach / radius * geared.TopRatio() * 60 / (2 * kPi);
    const float engineForce =
        maxEngineTorque * EngineCurve::TorqueShare(rpm) * geared.TopRatio() * kDrivetrainEfficiency / radius;
    const float rolling = kRollingShare * body_->Mass() * GravityMagnitude();
    // Solves force / 1.3 = rolling + drag for the area at the reach speed. The max keeps a weak
    // engine from giving a negative area, which would push the car on.
    dragArea_ = std::max(0.0f, engineForce / kReachMargin - rolling) / (0.5f * kAirDensity * reach * reach);
    RefreshGearing();
}

void CarController::OnStart() {
    Started.Raise(*this);
}

void CarController::ReadInputs() {
    DriverInputs asked;
    const bool driven = externallyDriven_ || canControl_;
    // Without a source or without control the default inputs stay, yet the filter still runs on
    // them. The clamps come after it, so it cannot push a value out of range.
    if (source_ && driven) asked = source_->Read(*this);
    if (filter_) filter_(*this, asked);
    asked.throttle = Clamp01(asked.throttle);
    asked.brake = Clamp01(asked.brake);
    asked.steer = Clamp(asked.steer, -1, 1);
    asked.handbrake = Clamp01(asked.handbrake);
    asked.boost = Clamp01(asked.boost);
    inputs_ = asked;
}

// Reverse is chosen once the car goes forward slower than 0.5 m/s with the brake pressed and the
// throttle released, so one held pedal first stops the car and then backs it. The way back to
// forward mirrors this, without looking at the brake.
void CarController::ChooseDirection(float forwardSpeed) {
    if (direction_ > 0 && inputs_.brake > kInputDeadZone && inputs_.throttle < kInputDeadZone &&
        forwardSpeed < kDirectionChangeSpeed) {
        direction_ = -1;
    } else if (direction_ < 0 && inputs_.throttle > kInputDeadZone && forwardSpeed > -kDirectionChangeSpeed) {
        direction_ = 1;
    }
}

void CarController::UpdateNitrous(float seconds) {
    const bool burn = useNOS && engineRunning_ && inputs_.boost >= kNitrousTrigger &&
                      inputs_.throttle >= kNitrousTrigger && nos_ > (burning_ ? kNitrousMinimum : kNitrousRestart) &&
                      direction_ > 0;
    if (burn) {
        nos_ = std::max(0.0f, nos_ - kNitrousBurnPerSecond * seconds);
    } else {
        nos_ = std::min(kNitrousFull, nos_ + kNitrousRefillPerSecond * seconds);
    }
    if (burn != burning_) {
        burning_ = burn;
        NitrousChanged.Raise(burn);
    }
}

float CarController::DriveForce(float forwardSpeed, float seconds) {
    const float pedal = direction_ > 0 ? inputs_.throttle : inputs_.brake;
    const float radius = DrivenRadius();
    const float wheelRate = std::abs(forwardSpeed) / radius;
    gearbox_.Step(wheelRate, direction_, pedal, seconds);
    const float wheelRpm = gearbox_.WheelRpm(wheelRate, direction_);
    // The slipping clutch sets a floor for the engine speed: idle with no pedal, 3200 rpm with
    // full pedal, until the wheels turn it faster.
    const float slipRpm = EngineCurve::kIdleRpm + (kLaunchRpm - EngineCurve::kIdleRpm) * pedal;
    rpm_ = Clamp(std::max(wheelRpm, slipRpm), EngineCurve::kIdleRpm, EngineCurve::kLimitRpm);
    load_ = engineRunning_ && !gearbox_.ChangingGear() ? pedal : 0;
    if (!engineRunning_ || gearbox_.ChangingGear() || pedal <= 0 || fuelInput_ <= 0) return 0;

    const float top = direction_ > 0 ? TopSpeed() : kReverseTopSpeed;
    // With a top speed of 200 km/h, a speed of 198.5 leaves half the drive and 200 leaves none.
    const float limiter = Clamp01((top - speed_) / kLimiterBand);
    const float torque = maxEngineTorque * EngineCurve::TorqueShare(rpm_) * (burning_ ? kNitrousTorque : 1);
    return torque * pedal * limiter * gearbox_.Ratio(direction_) * kDrivetrainEfficiency / radius;
}

float CarController::TopSpeed() const {
    return maxSpeed * (burning_ ? kNitrousTopSpeed : 1);
}

void CarController::PushWithNitrous() {
    if (!burning_ || GroundedWheels() == 0) return;
    const float limiter = Clamp01((TopSpeed() - speed_) / kLimiterBand);
    body_->AddForce(Object().Forward() * (body_->Mass() * kNitrousPush * limiter));
}

float CarController::SteerLock(float forwardSpeed) const {
    // The floor of 1 m/s keeps the division defined at rest. At 20 m/s the lock is 7.6 / 20 = 0.38
    // rad, about 22°; a car with 38° keeps all of it up to about 11.5 m/s.
    const float speed = std::max(std::abs(forwardSpeed), 1.0f);
    return std::min(steerAngle, kSteerLockSpeed / speed * kDegreesPerRadian);
}

void CarController::Assist() {
    if (GroundedWheels() < 3) return;
    Rigidbody& body = *body_;
    const Vec3 up = Object().Up();
    const Vec3 velocity = body.Velocity();
    const Vec3 flat = velocity - up * Dot(velocity, up);
    const float speed = flat.Length();
    if (speed < kAssistSpeed) return;

    const Vec3 heading = Object().Forward() * static_cast<float>(direction_);
    const Vec3 moving = flat / speed;
    // The signed angle from the travel direction to the heading, about the car's up axis. heading
    // is flipped in reverse, so backing straight counts as no slip instead of 180°.
    const float slip = std::atan2(Dot(Cross(moving, heading), up), Dot(moving, heading)) * kDegreesPerRadian;
    if (std::abs(slip) < kAssistMaxSlipDegrees) {
        // Turns the velocity by a share of the slip on each step: 10° at strength 0.12 gives 1.2°.
        // The rotation keeps the speed, and the part along up is added back unturned.
        const Quat turn = Quat::AngleAxis(slip * Clamp01(steerHelperLinearVelStrength), up);
        body.SetVelocity(turn * flat + up * Dot(velocity, up));
    }

    float wheelbase = 0;
    if (const Ref<CarWheel> front = Wheel(WheelPlace::FrontLeft), rear = Wheel(WheelPlace::RearLeft); front && rear) {
        wheelbase = std::abs(Dot(front->Object().Position() - rear->Object().Position(), Object().Forward()));
    }
    if (wheelbase <= 0) return;
    const float forwardSpeed = Dot(velocity, Object().Forward());
    // Caps the yaw by sideways acceleration. At 20 m/s and a gravity of 9.81 that is 1.2 * 9.81 /
    // 20 = 0.59 rad/s, while 22° of steering on a 2.6 m wheelbase would ask for about 3.1.
    const float mostYaw = kAssistGripShare * GravityMagnitude() / std::max(std::abs(forwardSpeed), 1.0f);
    const float wanted =
        Clamp(forwardSpeed * std::tan(steerDegrees_ * kRadiansPerDegree) / wheelbase, -mostYaw, mostYaw);
    const Vec3 spin = body.AngularVelocity();
    const float yaw = Dot(spin, up);
    body.SetAngularVelocity(spin + up * ((wanted - yaw) * Clamp01(steerHelperAngularVelStrength)));
}

void CarController::MeetWhatIsAhead(float seconds) {
    if (!bodyBox) return;
    Rigidbody& body = *body_;
    const Vec3 velocity = body.Velocity();
    const float speed = velocity.Length();
    if (speed < kSweepSpeed) return;
    const Transform& box = bodyBox->Object();
    const Vec3 center = box.PointToWorld(bodyBox->Center());
    const Vec3 half = bodyBox->Size() * box.Scale() * (0.5f * kSweepShrink);
    const Vec3 way = velocity / speed;
    for (const RaycastHit& hit : Physics::BoxCastAll(center, half, way, box.Rotation(),
                                                     speed * seconds + kSweepLookAhead, kAllLayers, Triggers::Ignore)) {
        // Skips the car itself and whatever it already touches at the start of the sweep.
        if (hit.rigidbody.Get() == &body || hit.distance <= 0) continue;
        const Vec3 other = hit.rigidbody ? hit.rigidbody->PointVelocity(hit.point) : Vec3{};
        const Vec3 into = -hit.normal;
        const float closing = Dot(velocity - other, into);
        // Gap and closing speed are both taken along the surface normal. Closing at 60 m/s covers
        // 1.2 m in a step of 0.02 s, so a gap of 0.6 m cuts the closing speed to 30 m/s; motion
        // along the surface is kept.
        const float gap = hit.distance * Dot(way, into);
        if (closing <= 0 || closing * seconds <= gap) continue;
        // Arrive at the other body by the end of the step; the contact that follows stops the car.
        body.SetVelocity(velocity - into * (closing - std::max(gap, 0.0f) / seconds));
        return;
    }
}

void CarController::OnPhysicsStep() {
    if (!body_ || body_->IsKinematic()) return;
    const float seconds = Time::Delta();
    if (gearedFor_ != maxSpeed) RefreshGearing();
    ReadInputs();
    Rigidbody& body = *body_;
    const float forwardSpeed = ForwardSpeed();
    speed_ = body.Velocity().Length() * kKmhPerMps;
    ChooseDirection(forwardSpeed);
    UpdateNitrous(seconds);

    const float share = body.Mass() / static_cast<float>(std::max<std::size_t>(wheels.size(), 1));
    // All wheels are suspended before any of them grips, because the drive is split by how many
    // driven wheels touch the ground.
    for (const Ref<CarWheel>& wheel : wheels) {
        if (wheel) wheel->Suspend(body, share);
    }

    const float drive = DriveForce(forwardSpeed, seconds);
    int drivenOnGround = 0;
    for (const Ref<CarWheel>& wheel : wheels) drivenOnGround += wheel && wheel->driven && wheel->IsGrounded() ? 1 : 0;
    steerDegrees_ = inputs_.steer * SteerLock(forwardSpeed);
    const float braking = direction_ > 0 ? inputs_.brake : inputs_.throttle;
    const float weight = share * GravityMagnitude();

    for (const Ref<CarWheel>& wheel : wheels) {
        if (!wheel) continue;
        WheelDrive ask;
        ask.seconds = seconds;
        ask.massShare = share;
        ask.steerDegrees = wheel->steered ? steerDegrees_ : 0;
        // A driven wheel in the air gets nothing and those on the ground take its part, so the
        // total stays the same while one is down.
        if (wheel->driven && wheel->IsGrounded() && drivenOnGround > 0) ask.driveForce = drive / drivenOnGround;
        const float axleShare = wheel->IsFront() ? kFrontBrakeShare : 1 - kFrontBrakeShare;
        // Each wheel takes half of its axle's share: 2200 N m at full pedal gives 2200 * 1.4 * 0.6
        // / 2 / 0.32 = 2888 N at a front wheel.
        ask.brakeForce = brakeTorque * kBrakeServo * braking * axleShare / 2 / wheel->radius;
        if (!wheel->IsFront() && inputs_.handbrake > 0) {
            ask.brakeForce += kHandbrakeDecelerations * weight * inputs_.handbrake;
            // The slightest handbrake cuts the rear drive entirely, while the brake force and the
            // loss of side grip grow with the lever: half of it leaves 0.725 of the grip.
            ask.driveForce = 0;
            ask.sideGrip = Lerp(1, kHandbrakeSideGrip, inputs_.handbrake);
        }
        // Received torques replace the computed drive and brake forces, handbrake included; the
        // steering and the side grip stay.
        if (externallyDriven_ && wheel->HasReceivedTorques()) {
            ask.driveForce = wheel->IsGrounded() ? wheel->ReceivedMotorTorque() / wheel->radius : 0;
            ask.brakeForce = wheel->ReceivedBrakeTorque() / wheel->radius;
        }
        wheel->Grip(body, ask);
    }

    PushWithNitrous();
    Assist();
    // Runs after Assist, which sets the velocity too; the other way round, the assist could turn
    // the car back towards what it had just slowed for.
    MeetWhatIsAhead(seconds);

    const Vec3 velocity = body.Velocity();
    const float airSpeed = velocity.Length();
    const float pressure = 0.5f * kAirDensity * airSpeed * airSpeed;
    // The test avoids a division by zero at rest.
    if (airSpeed > 0) body.AddForce(velocity / airSpeed * (-pressure * dragArea_));
    // Pressing down needs a wheel on the ground, so a jump is not cut short. At 50 m/s the
    // pressure is 0.5 * 1.225 * 2500 = 1531 and the force 1531 * 0.35 = 536 N.
    if (GroundedWheels() > 0) body.AddForce(Object().Up() * (-pressure * kDownforceArea));
}

}  // namespace dravelin
