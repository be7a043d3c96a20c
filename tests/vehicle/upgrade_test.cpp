/*
 * Drives every car of AllCars() through four measurements and checks that raising one performance
 * value a level at a time improves the matching result at each step. A table pairs each value with
 * the drive that measures it and with the direction that counts as better. Each measurement sets
 * up a DriveRig of its own, and the test compares neighbouring levels with each other, not with
 * fixed figures.
 */
#include <gmock/gmock.h>

#include <cmath>
#include <functional>

#include "drive_rig.h"
#include "engine/core/maths.h"
#include "engine/physics/rigidbody.h"

namespace dravelin::test {
namespace {

constexpr int kLevels = 6;

using Measure = std::function<float(const CarSpec&, const CarPerformance&)>;

// From 80 km/h to nine tenths of the stock top speed, where the engine, not the grip, sets the pace.
float PullingSeconds(const CarSpec& spec, const CarPerformance& values) {
    DriveRig rig;
    CarController& car = rig.Spawn(spec, values, 80);
    // The target comes from the stock top speed, not from the values under test, so every level
    // races to the same speed and the times can be compared. A stock 200 gives 180.
    const float target = 0.9f * spec.stock.topSpeed;
    rig.Drive(
        60, [](const CarController&, float) { return DriverInputs{.throttle = 1}; },
        [&] { return rig.Elapsed() > 0.1f && car.Speed() >= target; });
    return rig.Elapsed();
}

float StoppingMetres(const CarSpec& spec, const CarPerformance& values) {
    DriveRig rig;
    CarController& car = rig.Spawn(spec, values, 150, false);
    const float start = rig.Travelled();
    rig.Drive(
        20, [](const CarController&, float) { return DriverInputs{.brake = 1}; },
        [&] { return car.Body().Velocity().z * kKmhPerMps < 50; });
    return rig.Travelled() - start;
}

float TopKmh(const CarSpec& spec, const CarPerformance& values) {
    DriveRig rig;
    CarController& car = rig.Spawn(spec, values, values.topSpeed * 0.8f);
    float top = 0;
    // Keeps the highest speed of the run, so a dip towards its end does not lower the result.
    rig.watch = [&] { top = std::max(top, car.Speed()); };
    rig.Drive(60, [](const CarController&, float) { return DriverInputs{.throttle = 1}; });
    return top;
}

// How far off its line a gust that turned the car's course by 8 degrees pushes it.
float PushedByGust(const CarSpec& spec, const CarPerformance& values) {
    DriveRig rig;
    CarController& car = rig.Spawn(spec, values, 150);
    rig.Drive(0.5f, [](const CarController&, float) { return DriverInputs{.throttle = 0.5f}; });
    const float startX = car.Object().Position().x;
    // Only the velocity is turned here, not the body, so the car starts to slide and its tyres
    // have to catch it.
    car.Body().SetVelocity(Quat::AngleAxis(8, kUp) * car.Body().Velocity());
    rig.Drive(2, [](const CarController&, float) { return DriverInputs{.throttle = 0.5f}; });
    return std::abs(car.Object().Position().x - startX);
}

struct UpgradeClass {
    const char* name;
    // The one member that a level changes. The test reads and writes through this pointer, so a
    // further class needs only a row in the table.
    float CarPerformance::*value;
    Measure measure;
    bool higherIsBetter;
};

const UpgradeClass kClasses[] = {
    {"engine", &CarPerformance::engineTorque, PullingSeconds, false},
    {"brake", &CarPerformance::brakeTorque, StoppingMetres, false},
    {"handling", &CarPerformance::handling, PushedByGust, false},
    {"speed", &CarPerformance::topSpeed, TopKmh, true},
};

class Upgrades : public testing::TestWithParam<const CarSpec*> {};

TEST_P(Upgrades, EveryLevelImprovesWhatItNames) {
    const CarSpec& spec = *GetParam();
    for (const UpgradeClass& kind : kClasses) {
        float last = 0;
        for (int level = 0; level < kLevels; ++level) {
            // Starting from stock each time leaves one upgraded value, so no other upgrade can
            // cause or hide the change.
            CarPerformance values = spec.stock;
            values.*kind.value = AtLevel(spec, level).*kind.value;
            const float now = kind.measure(spec, values);
            // Level 0 only sets the base: six levels give five comparisons. They are strict, so a
            // level that changes nothing fails.
            if (level > 0) {
                if (kind.higherIsBetter) {
                    EXPECT_GT(now, last) << kind.name << " level " << level;
                } else {
                    EXPECT_LT(now, last) << kind.name << " level " << level;
                }
            }
            last = now;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EveryCar, Upgrades, testing::ValuesIn(AllCars()),
                         [](const testing::TestParamInfo<const CarSpec*>& info) { return TestName(info.param->name); });

}  // namespace
}  // namespace dravelin::test
