/*
 * Sends catalogue cars at 360 km/h into an oncoming box and along a rail, then checks that a drive
 * repeats bit for bit and that a frame stays cheap. Each scenario makes a DriveRig, spawns the
 * car, adds its obstacles and lets Drive step the scene. In the crash cases a watch callback
 * gathers extremes after each frame, and the checks read them once the drive is over. The rig must
 * outlive the obstacles' use, because its destructor clears the whole scene.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>
#include <vector>

#include "drive_rig.h"
#include "engine/core/maths.h"
#include "engine/core/time.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scene_object.h"
#include "support/harness.h"

namespace dravelin::test {
namespace {

constexpr float kFlatOut = 360;  // km/h
constexpr Vec3 kTrafficSize{1.9f, 1.5f, 4.5f};

// A traffic car: a kinematic box that drives on at its own speed.
class Traffic : public Component {
public:
    float metresPerSecond = 0;

private:
    void OnPhysicsStep() override {
        // A kinematic body is not pushed by forces, so the position is moved by hand. A negative
        // speed brings the box towards a car that drives along +z.
        Object().SetPosition(Object().Position() + kForward * (metresPerSecond * Time::Delta()));
    }
};

SceneObject& AddTraffic(Vec3 at, float metresPerSecond) {
    SceneObject& car = SceneObject::Create("Traffic");
    // Inactive until the position, collider, mass and speed are all set, so that it does not take
    // part half built.
    car.SetActive(false);
    car.SetPosition(at);
    car.Add<BoxCollider>().SetSize(kTrafficSize);
    Rigidbody& body = car.Add<Rigidbody>();
    body.SetKinematic(true);
    body.SetMass(1200);
    car.Add<Traffic>().metresPerSecond = metresPerSecond;
    car.SetActive(true);
    return car;
}

class Crashes : public testing::TestWithParam<const CarSpec*> {
protected:
    static CarController& FlatOut(DriveRig& rig) {
        CarController& car = rig.Spawn(*GetParam(), GetParam()->limits, kFlatOut);
        // Has to come after Spawn, which writes the top speed of the given performance into
        // maxSpeed.
        car.maxSpeed = kFlatOut;
        return car;
    }
};

TEST_P(Crashes, OncomingTrafficAt360IsNeverPassedThrough) {
    for (const float offset : {0.0f, 0.9f}) {
        DriveRig rig;
        CarController& car = FlatOut(rig);
        // The car does 100 m/s and the box 25 m/s against it, so the 150 m close in about 1.2 s of
        // the 3 s driven. The height leaves the box 0.3 m clear of the road.
        SceneObject& oncoming = AddTraffic({offset, kTrafficSize.y / 2 + 0.3f, 150}, -25);
        // The hit must stop the car on the near side. What the traffic does to it afterwards is the race's
        // business: a crashed car leaves the simulation.
        const float overlapWidth = (GetParam()->widthMetres + kTrafficSize.x) / 2 - 0.2f;
        bool passed = false, stopped = false;
        float lastGap = oncoming.Position().z - car.Object().Position().z;
        rig.watch = [&] {
            if (stopped) return;
            const float gap = oncoming.Position().z - car.Object().Position().z;
            const float side = std::abs(oncoming.Position().x - car.Object().Position().x);
            // A pass is the gap changing sign between two frames while the bodies overlap
            // sideways. It is tested before stopped is updated, so the frame of the hit still
            // counts.
            passed = passed || (gap < 0 && lastGap >= 0 && side < overlapWidth);
            stopped = car.Body().Velocity().z <= 0;
            lastGap = gap;
        };
        rig.Drive(3, [](const CarController&, float) { return DriverInputs{.throttle = 1}; });
        EXPECT_TRUE(stopped) << "offset " << offset;
        EXPECT_FALSE(passed) << "offset " << offset;
    }
}

TEST_P(Crashes, ScrapingARailAt360CostsSpeedButNotTheRun) {
    constexpr float kRailX = 3;
    // A graze and a harder swerve into it.
    for (const float approach : {4.0f, 12.0f}) {
        DriveRig rig;
        CarController& car = FlatOut(rig);
        SceneObject& rail = SceneObject::Create("Rail");
        // The rail reaches from z = -100 to 700, longer than the 300 m or so driven in 3 s. Its
        // near face is at x = 2.85.
        rail.SetPosition({kRailX, 0.45f, 300});
        rail.Add<BoxCollider>().SetSize({0.3f, 0.9f, 800});
        const float halfWidth = GetParam()->widthMetres / 2;
        float through = 0, roll = 0;
        rig.watch = [&] {
            through = std::max(through, car.Object().Position().x + halfWidth - (kRailX - 0.15f));
            roll = std::max(roll, std::abs(RollDegrees(car)));
        };
        // Steers for a line beyond the rail, so that the car leans on it.
        rig.Drive(3, [approach](const CarController& car, float) {
            // From x = 0 this asks for 2 * 5 = 10 degrees, cut to 4 in the graze and left at 10 in
            // the swerve. Dividing by 24 turns degrees into the race filter's steer input.
            const float heading = Clamp(2 * (kRailX + 2 - car.Object().Position().x), -approach, approach);
            return DriverInputs{.throttle = 1, .steer = heading / 24};
        });
        EXPECT_LT(through, 0.3f) << approach;
        EXPECT_LT(roll, 15) << approach;
        // Some loss shows that the rail was felt, and keeping half the speed shows that it did not
        // catch the car.
        EXPECT_LT(car.Speed(), kFlatOut - 1) << approach;
        EXPECT_GT(car.Speed(), 0.5f * kFlatOut) << approach;
        EXPECT_LT(std::abs(HeadingDegrees(car)), 15) << approach;
    }
}

INSTANTIATE_TEST_SUITE_P(EveryCar, Crashes, testing::ValuesIn(AllCars()),
                         [](const testing::TestParamInfo<const CarSpec*>& info) { return TestName(info.param->name); });

struct Pose {
    Vec3 position;
    Quat rotation;
};

Pose LaneChangeThroughTraffic() {
    DriveRig rig;
    const CarSpec& spec = *FindCarSpec("C63");
    CarController& car = rig.Spawn(spec, spec.limits, 200);
    AddTraffic({3.5f, 1.05f, 120}, 20);
    // The run ends at the first frame boundary with 300 physics steps behind it; the 10 s are a
    // cap.
    rig.Drive(
        10,
        [](const CarController& car, float seconds) {
            const float target = seconds < 2 ? 0 : 3.5f;
            const float heading = Clamp(3 * (target - car.Object().Position().x), -6, 6);
            return DriverInputs{.throttle = 1, .steer = heading / 24};
        },
        [&] { return rig.Steps() >= 300; });
    return {car.Body().Position(), car.Body().Rotation()};
}

TEST(Determinism, TheSameDriveEndsInTheSamePoseToTheLastBit) {
    const Pose first = LaneChangeThroughTraffic();
    const Pose second = LaneChangeThroughTraffic();
    // Comparing bytes is stricter than ==, which takes 0.0 and -0.0 for equal.
    EXPECT_EQ(std::memcmp(&first, &second, sizeof(Pose)), 0);
}

TEST(Cost, AFrameOfACarInTrafficTakesWellUnderHalfAMillisecond) {
    DriveRig rig;
    const CarSpec& spec = *FindCarSpec("Skala");
    rig.Spawn(spec, spec.stock, 150);
    for (int i = 0; i < 30; ++i) {
        // Gives lanes at -5.25, -1.75, 1.75 and 5.25 in turn; those left of the centre come
        // towards the car.
        const float lane = static_cast<float>(i % 4) * 3.5f - 5.25f;
        AddTraffic({lane, 1.05f, 30.0f + 25.0f * static_cast<float>(i)}, lane < 0 ? -20.0f : 20.0f);
    }
    std::vector<double> frames;
    rig.watch = [&] {};
    for (int i = 0; i < 600; ++i) {
        const auto start = std::chrono::steady_clock::now();
        rig.Drive(1.0f / 60, [](const CarController&, float) { return DriverInputs{.throttle = 1}; });
        frames.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    // The median is used so that a few frames stalled by the machine do not fail the test.
    std::nth_element(frames.begin(), frames.begin() + frames.size() / 2, frames.end());
    EXPECT_LT(frames[frames.size() / 2], 0.5);
}

}  // namespace
}  // namespace dravelin::test
