/*
 * Drives each catalogue car, stock and fully upgraded, through the manoeuvres of a race and holds
 * the results to limits on speed, line, slip, roll and braking distance. A test spawns a car on a
 * rig, often lets it settle with a first Drive, then sets watch to record the worst values of the
 * drives that follow. Most drives go through the race's input filter, where steer means a wanted
 * heading and not a wheel angle. A last test checks the catalogue's own figures.
 */
#include <gmock/gmock.h>

#include <chrono>
#include <cmath>
#include <string>
#include <vector>

#include "drive_rig.h"
#include "engine/core/maths.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "support/harness.h"

namespace dravelin::test {
namespace {

constexpr float kLane = 3.5f;  // m

struct Build {
    const CarSpec* spec;
    int level;
};

std::vector<Build> EveryCar() {
    std::vector<Build> builds;
    for (const CarSpec& spec : CarCatalogue()) {
        // Just the two ends of the upgrade range are driven; NameOf relies on that when it calls
        // any level but 0 full.
        builds.push_back({&spec, 0});
        builds.push_back({&spec, 5});
    }
    return builds;
}

std::string NameOf(const testing::TestParamInfo<Build>& info) {
    return TestName(info.param.spec->name) + (info.param.level == 0 ? "_stock" : "_full");
}

// Keeps the speed it was given, and steers for a lateral place through the race's heading steering.
Script HoldLine(float kmh, float targetX, float maxHeading = 24) {
    return [=](const CarController& car, float) {
        // The floor of 1 keeps a standing or reversing car from asking for a heading of 90 degrees
        // or more.
        const float speed = std::max(car.ForwardSpeed(), 1.0f);
        // Beyond 2 m from the line the sideways speed is held at 6 m/s; closer in it falls with
        // the distance, which lets the car ease into its place.
        const float wantedSideways = Clamp(3.0f * (targetX - car.Object().Position().x), -6, 6);
        // At 150 km/h, or 41.7 m/s, and 3.5 m from the line, the 6 m/s sideways make a heading of
        // about 8 degrees.
        const float heading = std::atan2(wantedSideways, speed) * kDegreesPerRadian;
        // Dividing by the heading of full steer undoes the scaling in RaceInputFilter, so the 0.65
        // and the default of 24 have to agree with the constants there.
        return DriverInputs{.throttle = car.Speed() < kmh ? 1.0f : 0.0f,
                            .steer = Clamp(heading / std::min(0.65f * car.steerAngle, maxHeading), -1, 1)};
    };
}

float SlipDegrees(const CarController& car) {
    const Vec3 v = car.Body().Velocity();
    // Below 1 m/s the direction of travel is mostly noise, so it counts as no slip.
    if (std::hypot(v.x, v.z) < 1) return 0;
    // The angle between where the car moves and where its nose points, which grows as the tail
    // steps out.
    return DeltaAngle(std::atan2(v.x, v.z) * kDegreesPerRadian, HeadingDegrees(car));
}

class Drives : public testing::TestWithParam<Build> {
protected:
    CarController& Spawn(float kmh = 0) {
        return rig.Spawn(*GetParam().spec, AtLevel(*GetParam().spec, GetParam().level), kmh);
    }
    // GoogleTest makes a new fixture for each test, so each test has its own rig, clock and car.
    DriveRig rig;
};

TEST_P(Drives, ReachesItsTopSpeedWithinThreePercent) {
    CarController& car = Spawn();
    float top = 0;
    rig.watch = [&] { top = std::max(top, car.Speed()); };
    rig.Drive(150, [](const CarController&, float) { return DriverInputs{.throttle = 1}; });
    // For a top speed of 170 km/h the highest speed seen must lie between 164.9 and 175.1, so
    // overshooting fails as well.
    EXPECT_NEAR(top, car.maxSpeed, 0.03f * car.maxSpeed);
}

TEST_P(Drives, HandsOffAtTopSpeedHoldsItsLineWithoutJitter) {
    CarController& car = Spawn(GetParam().spec->stock.topSpeed);
    // Spawn was given the stock top speed; this raises an upgraded car to its own, which is known
    // in maxSpeed once Spawn has applied the upgrades.
    car.Body().SetVelocity({0, 0, car.maxSpeed / kKmhPerMps});
    rig.Drive(2, [](const CarController&, float) { return DriverInputs{.throttle = 1}; });
    // Taken after the two seconds of settling, so the drop onto the road at the spawn does not
    // count as shaking.
    const float startX = car.Object().Position().x;
    const float startAt = rig.Travelled();
    float drift = 0, roll = 0, pitch = 0, heading = 0, jolt = 0;
    float lastY = car.Object().Position().y;
    rig.watch = [&] {
        drift = std::max(drift, std::abs(car.Object().Position().x - startX));
        roll = std::max(roll, std::abs(RollDegrees(car)));
        pitch = std::max(pitch, std::abs(PitchDegrees(car)));
        heading = std::max(heading, std::abs(HeadingDegrees(car)));
        // The change in height from one frame to the next, so a slow rise or fall passes while a
        // shake does not.
        jolt = std::max(jolt, std::abs(car.Object().Position().y - lastY));
        lastY = car.Object().Position().y;
    };
    rig.Drive(
        60, [](const CarController&, float) { return DriverInputs{.throttle = 1}; },
        [&] { return rig.Travelled() - startAt > 2000; });
    // Shows that the drive ended by distance and not by the 60 s, which would leave the other
    // limits checked over a shorter road.
    EXPECT_GT(rig.Travelled() - startAt, 2000);
    EXPECT_LT(drift, 0.3f);
    // Nothing that the eye would see shake: hundredths of a degree and a millimetre a frame.
    EXPECT_LT(roll, 0.05f);
    EXPECT_LT(pitch, 0.05f);
    EXPECT_LT(heading, 0.05f);
    EXPECT_LT(jolt, 0.001f);
}

TEST_P(Drives, ChangesLaneAt150WithinOnePointThreeSecondsWithoutFishtailing) {
    CarController& car = Spawn(150);
    rig.Drive(1, HoldLine(150, 0));
    const float start = rig.Elapsed();
    float settled = -1, slip = 0, overshoot = 0;
    rig.watch = [&] {
        slip = std::max(slip, std::abs(SlipDegrees(car)));
        const float x = car.Object().Position().x;
        overshoot = std::max(overshoot, x - kLane);
        const bool inLane = std::abs(x - kLane) < 0.25f && std::abs(HeadingDegrees(car)) < 1.5f;
        // Leaving the lane wipes the time, so settled ends up as the start of the last unbroken
        // stay. In at 0.9 s, out at 1.0 and back at 1.2 gives 1.2.
        if (!inLane)
            settled = -1;
        else if (settled < 0)
            settled = rig.Elapsed() - start;
    };
    rig.Drive(4, HoldLine(150, kLane));
    EXPECT_GE(settled, 0) << "never settled in the lane";
    EXPECT_LT(settled, 1.3f);
    EXPECT_LT(overshoot, 0.35f);
    EXPECT_LT(slip, 3);
}

TEST_P(Drives, AShortTapMovesLessThanHalfALane) {
    for (const float kmh : {60.0f, 150.0f, GetParam().spec->stock.topSpeed}) {
        // A rig for each speed, hiding the fixture's, so that car, clock and distance start anew.
        DriveRig rig;
        CarController& car = rig.Spawn(*GetParam().spec, AtLevel(*GetParam().spec, GetParam().level), kmh);
        rig.Drive(1, HoldLine(kmh, 0));
        const float startX = car.Object().Position().x;
        float moved = 0;
        rig.watch = [&] { moved = std::max(moved, std::abs(car.Object().Position().x - startX)); };
        const auto tap = [kmh](const CarController& car, float) {
            // Through the filter, full steer asks for the largest heading. Once the tap is over, a
            // steer of 0 asks for the road's direction, and the car straightens by itself.
            return DriverInputs{.throttle = car.Speed() < kmh ? 1.0f : 0.0f, .steer = 1};
        };
        rig.Drive(0.1f, tap);
        rig.Drive(3, [kmh](const CarController& car, float) {
            return DriverInputs{.throttle = car.Speed() < kmh ? 1.0f : 0.0f};
        });
        EXPECT_LT(moved, kLane / 2) << kmh << " km/h";
        EXPECT_LT(std::abs(HeadingDegrees(car)), 0.5f) << kmh << " km/h";
    }
}

// Full brakes from 100 km/h stop a stock car in about 50 m and a heavy one within 80, an upgraded one in about 35 where
// the tyres give out (a heavy one within 55), and keep it straight.
TEST_P(Drives, BrakesFrom100ToAStandstillInAStraightLine) {
    // Spawned without the race filter, which would replace the brakes with full throttle below 35
    // km/h.
    CarController& car = rig.Spawn(*GetParam().spec, AtLevel(*GetParam().spec, GetParam().level), 100, false);
    rig.Drive(0.2f, [](const CarController&, float) { return DriverInputs{.throttle = 1}; });
    const float start = rig.Travelled();
    float heading = 0;
    rig.watch = [&] { heading = std::max(heading, std::abs(HeadingDegrees(car))); };
    rig.Drive(
        10, [](const CarController&, float) { return DriverInputs{.brake = 1}; }, [&] { return car.Speed() < 1; });
    const float stopped = rig.Travelled() - start;
    EXPECT_LT(stopped, GetParam().level == 0 ? 80 : 55);
    // Stopping from 27.8 m/s in 28 m takes about 13.8 m/s², some 1.4 g. The 80 m allowed to a
    // stock car need about 4.8 m/s².
    EXPECT_GT(stopped, 28) << "no tyre stops a car that short";
    EXPECT_LT(heading, 1);
}

TEST_P(Drives, NoInputAtAnySpeedSpinsOrRollsIt) {
    for (const float kmh : {0.0f, 60.0f, 150.0f, GetParam().spec->limits.topSpeed}) {
        DriveRig rig;
        CarController& car = rig.Spawn(*GetParam().spec, AtLevel(*GetParam().spec, GetParam().level), kmh);
        float heading = 0, roll = 0;
        rig.watch = [&] {
            heading = std::max(heading, std::abs(HeadingDegrees(car)));
            roll = std::max(roll, std::abs(RollDegrees(car)));
        };
        // The filter still acts on empty inputs: it steers back to the road's direction and opens
        // the throttle below 35 km/h, so the car spawned at rest drives off too.
        rig.Drive(8, [](const CarController&, float) { return DriverInputs{}; });
        EXPECT_LT(heading, 1) << kmh << " km/h";
        EXPECT_LT(roll, 1) << kmh << " km/h";
    }
}

TEST_P(Drives, FullSteeringOneWayThenTheOtherAtTopSpeedNeitherSpinsNorRollsIt) {
    CarController& car = Spawn(AtLevel(*GetParam().spec, GetParam().level).topSpeed);
    float slip = 0, roll = 0, heading = 0;
    rig.watch = [&] {
        slip = std::max(slip, std::abs(SlipDegrees(car)));
        roll = std::max(roll, std::abs(RollDegrees(car)));
        heading = std::max(heading, std::abs(HeadingDegrees(car)));
    };
    rig.Drive(1.5f, [](const CarController&, float) { return DriverInputs{.throttle = 1, .steer = 1}; });
    // The swing back covers the heading gained to the right and as much again to the left, the
    // harder half of the manoeuvre.
    rig.Drive(1.5f, [](const CarController&, float) { return DriverInputs{.throttle = 1, .steer = -1}; });
    // Without a real turn the limits on slip and roll would be met by a car that ignored the
    // steering.
    EXPECT_GT(heading, 10) << "it turns";
    EXPECT_LT(slip, 5);
    EXPECT_LT(roll, 2);
}

INSTANTIATE_TEST_SUITE_P(EveryCar, Drives, testing::ValuesIn(EveryCar()), NameOf);

TEST(Catalogue, TheStarterIsModestAndTheBestCarFullyUpgradedPasses320) {
    const CarSpec& starter = *FindCarSpec("Skala");
    DriveRig rig;
    CarController& car = rig.Spawn(starter, starter.stock);
    // If the car never gets to 100 km/h, the run stops at about 30 s and the upper limit on the
    // time fails.
    rig.RunUpTo(100, 30);
    EXPECT_GE(rig.Elapsed(), 7);
    EXPECT_LE(rig.Elapsed(), 9);
    EXPECT_NEAR(starter.stock.topSpeed, 170, 5);
    (void)car;

    float best = 0;
    for (const CarSpec& spec : CarCatalogue()) {
        best = std::max(best, spec.limits.topSpeed);
        // Upgrades are mixed between stock and limits, so a limit at or under its stock value
        // would make them useless or harmful.
        EXPECT_LT(spec.stock.engineTorque, spec.limits.engineTorque) << spec.name;
        EXPECT_LT(spec.stock.brakeTorque, spec.limits.brakeTorque) << spec.name;
        EXPECT_LT(spec.stock.handling, spec.limits.handling) << spec.name;
        EXPECT_LT(spec.stock.topSpeed, spec.limits.topSpeed) << spec.name;
    }
    EXPECT_GT(best, 320);
    // Has to be changed along with the catalogue when a car is added or removed.
    EXPECT_EQ(CarCatalogue().size(), 18u);
}

}  // namespace
}  // namespace dravelin::test
