/*
 * Builds the road and the car that the vehicle tests drive, and steps the scene under a scripted
 * driver. Spawn must come before Drive, Steps or Travelled, which all go through the spawned car.
 * Drive hands the script to the car's ScriptSource, runs frame after frame, calls watch, and then
 * moves the world and the ground so that the road never runs out. The shifts are summed up, so
 * Travelled stays continuous while the car's own z jumps back.
 */
#include "drive_rig.h"

#include <cctype>
#include <cmath>
#include <memory>

#include "engine/core/maths.h"
#include "engine/core/time.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/frame_loop.h"
#include "support/harness.h"
#include "vehicle/car_builder.h"

namespace dravelin::test {
namespace {

constexpr float kShiftEvery = 1000;  // m
// Ray tests against boxes grow unreliable when the box is far longer than the ray, so the ground is of moderate
// length and keeps itself under the car. It is wide enough for a car at full lock.
constexpr float kGroundLength = 2400;
constexpr float kGroundRecentre = 100;
constexpr float kForcedDriveBelow = 35;  // km/h
constexpr float kHeadingAtFullSteer = 0.65f;
constexpr float kMostHeading = 24;
constexpr float kHeadingPerCommand = 25;

// Read once in every physics step, so its clock counts those steps.
class ScriptSource : public InputSource {
public:
    DriverInputs Read(const CarController& car) override {
        // The count is raised after its use, so the first read is at 0 s. Multiplying the count
        // avoids the rounding that adding up steps would gather.
        const float seconds = static_cast<float>(steps++) * Time::kPhysicsStep;
        // Without a script, as between Spawn and the first Drive, the car gets default inputs.
        return script ? script(car, seconds) : DriverInputs{};
    }
    Script script;
    long steps = 0;
};

}  // namespace

std::vector<const CarSpec*> AllCars() {
    std::vector<const CarSpec*> cars;
    // The pointers lead into the catalogue's own elements, so they depend on its storage staying
    // in place.
    for (const CarSpec& spec : CarCatalogue()) cars.push_back(&spec);
    return cars;
}

std::string TestName(std::string_view carName) {
    std::string name;
    // GoogleTest does not take spaces or punctuation in test names, so "A-1 b" becomes "A_1_b".
    // The cast matters because isalnum is undefined for negative char values.
    for (const char c : carName) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return name;
}

float HeadingDegrees(const CarController& car) {
    const Vec3 forward = car.Object().Forward();
    // With x first, 0 is straight along +z and a forward of equal x and z is 45 degrees.
    return std::atan2(forward.x, forward.z) * kDegreesPerRadian;
}

float RollDegrees(const CarController& car) {
    // Rounding can push a unit vector's component just past 1, where asin would return NaN, hence
    // the clamp.
    return std::asin(Clamp(car.Object().Right().y, -1, 1)) * kDegreesPerRadian;
}

float PitchDegrees(const CarController& car) {
    return std::asin(Clamp(car.Object().Forward().y, -1, 1)) * kDegreesPerRadian;
}

void RaceInputFilter(const CarController& car, DriverInputs& inputs) {
    if (car.CanControl() && !car.ExternallyDriven() && inputs.handbrake <= 0) {
        // With a steerAngle of 40, 0.65 * 40 = 26 is capped to 24, so half steer asks for a
        // heading of 12 degrees. A car 10 degrees short of its target then gets a command of 10 /
        // 25 = 0.4.
        const float target = inputs.steer * std::min(kHeadingAtFullSteer * car.steerAngle, kMostHeading);
        inputs.steer = DeltaAngle(HeadingDegrees(car), target) / kHeadingPerCommand * car.Direction();
    }
    // Comes after the steering, which must still see the driver's own handbrake. With this filter
    // the brakes cannot bring a car to rest, so tests that need a standstill spawn without it.
    if (car.Speed() < kForcedDriveBelow) {
        inputs.throttle = 1;
        inputs.brake = 0;
        inputs.handbrake = 0;
    }
}

CarPerformance AtLevel(const CarSpec& spec, int level) {
    // Level 2 gives t = 0.4, so a value of 100 in stock and 200 at the limit becomes 140. Levels
    // outside 0 to 5 are clamped to the ends.
    const float t = Clamp01(static_cast<float>(level) / 5);
    const auto mix = [t](float stock, float limit) { return stock + (limit - stock) * t; };
    return {mix(spec.stock.engineTorque, spec.limits.engineTorque),
            mix(spec.stock.brakeTorque, spec.limits.brakeTorque), mix(spec.stock.handling, spec.limits.handling),
            mix(spec.stock.topSpeed, spec.limits.topSpeed)};
}

void Apply(CarController& car, const CarPerformance& values) {
    car.maxEngineTorque = values.engineTorque;
    car.brakeTorque = values.brakeTorque;
    car.steerHelperLinearVelStrength = values.handling;
    car.steerHelperAngularVelStrength = values.handling;
    car.maxSpeed = values.topSpeed;
}

DriveRig::DriveRig() {
    SceneObject& ground = SceneObject::Create("Ground");
    // The box is 2 m high, so its top, the road surface, lies at y = 0.
    ground.SetPosition({0, -1, 0});
    ground.Add<BoxCollider>().SetSize({400, 2, kGroundLength});
    ground_ = &ground;
}

DriveRig::~DriveRig() {
    // Clears the whole scene and not just this rig's objects, so rigs are best used one after
    // another.
    FrameLoop::DestroyEverything();
}

CarController& DriveRig::Spawn(const CarSpec& spec, const CarPerformance& values, float kmh, bool raceFilter) {
    SceneObject& root = SceneObject::Create(std::string(spec.name));
    root.SetActive(false);
    CarController& car = BuildCar(root, spec);
    root.SetPosition({0, spec.wheelRadiusMetres + 0.02f, 0});
    root.SetActive(true);
    // As in the game, the upgrades reach the car after it was made in its stock state.
    Apply(car, values);
    car.Body().SetVelocity({0, 0, kmh / kKmhPerMps});
    car.StartEngine();
    car.SetCanControl(true);
    if (raceFilter) car.SetInputFilter(&RaceInputFilter);
    car.SetInputSource(std::make_shared<ScriptSource>());
    car_ = &car;
    startZ_ = root.Position().z;
    return car;
}

void DriveRig::Drive(float seconds, const Script& script, const std::function<bool()>& until) {
    // An existing ScriptSource is kept, so the script's seconds run on over several Drive calls. A
    // source put in by a test is replaced, and the clock then starts at 0 again. The cast in the
    // next line relies on this.
    if (!dynamic_cast<ScriptSource*>(car_->Source().get())) car_->SetInputSource(std::make_shared<ScriptSource>());
    static_cast<ScriptSource&>(*car_->Source()).script = script;
    const float end = elapsed_ + seconds;
    while (elapsed_ < end) {
        // Asked before the frame, so a condition that already holds runs no frame at all.
        if (until && until()) break;
        RunFrames(1);
        elapsed_ += static_cast<float>(kFrameSeconds);
        if (watch) watch();
        // Watch has run by now and saw the position before the shift. A car at z = 1003 goes on
        // from 3, with 1000 added to shifted_.
        if (car_->Object().Position().z > kShiftEvery) {
            Physics::ShiftWorld({0, 0, -kShiftEvery});
            shifted_ += kShiftEvery;
        }
        // Moving the ground at 100 m keeps its ends, 1200 m from its centre, far away from the
        // car.
        if (std::abs(car_->Object().Position().z - ground_->Position().z) > kGroundRecentre) {
            ground_->SetPosition({0, -1, car_->Object().Position().z});
        }
    }
}

void DriveRig::RunUpTo(float kmh, float limitSeconds) {
    Drive(
        limitSeconds, [](const CarController&, float) { return DriverInputs{.throttle = 1}; },
        [&] { return car_->Speed() >= kmh; });
}

long DriveRig::Steps() const {
    const auto* source = dynamic_cast<const ScriptSource*>(car_->Source().get());
    return source ? source->steps : 0;
}

float DriveRig::Travelled() const {
    return car_->Object().Position().z + shifted_ - startZ_;
}

}  // namespace dravelin::test
