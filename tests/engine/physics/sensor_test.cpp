#include <gtest/gtest.h>

#include "physics_fixture.h"

namespace dravelin::test {
namespace {

constexpr Vec3 kSensorSize{3, 1.5f, 60};  // m, a long box reaching ahead of its car
constexpr float kSensorCentre = 28;       // m ahead of the car

// A car that carries a long box ahead of it, as a sensor or as an ordinary trigger.
struct SensingCar {
    Rigidbody& body;
    BoxCollider& volume;
    Recorder& ears;
};

SensingCar MakeSensingCar(const std::string& name, Vec3 position, bool sensor) {
    Rigidbody& body = MakeCrate(name, position, {2, 1.5f, 4});
    body.SetUseGravity(false);
    BoxCollider& volume = body.Object().AddChild("Volume").Add<BoxCollider>();
    volume.SetTrigger(true);
    volume.SetSensesBodiesOnly(sensor);
    volume.SetSize(kSensorSize);
    volume.SetCenter({0, 0, kSensorCentre});
    return {body, volume, body.Object().Add<Recorder>()};
}

struct Placement {
    const char* what;
    Vec3 offset;    // From the car, m
    Vec3 degrees;   // Of the other car
    bool overlaps;  // As worked out by hand
};

// Each case twice, far apart: a sensor and an ordinary trigger must hear the same, and what the hand says.
TEST(Sensor, HearsTheBodiesThatAnOrdinaryTriggerHears) {
    const Placement cases[] = {
        {"inside", {0, 0, 30}, {}, true},
        {"beyond the front face", {0, 0, 60.05f}, {}, false},
        {"its rear over the front face", {0, 0, 59.9f}, {}, true},
        {"in the next lane", {3.5f, 0, 20}, {}, false},
        {"half in the next lane", {2.4f, 0, 20}, {}, true},
        {"above it", {0, 1.6f, 20}, {}, false},
        {"turned across it, a corner 12 cm in", {3.5f, 0, 20}, {0, 45, 0}, true},
        {"turned across it, a corner 10 cm short", {3.72f, 0, 20}, {0, 45, 0}, false},
        {"tipped on two axes, 27 cm in", {2.3f, 1.2f, 20}, {35, 45, 0}, true},
        // Every face's axis finds them overlapping; only the cross of two edges parts them.
        {"tipped on two axes, edges 33 cm apart", {2.9f, 1.45f, 20}, {35, 45, 0}, false},
    };
    struct Run {
        SensingCar sensing;
        Rigidbody& other;
    };
    std::vector<Run> runs;
    float x = 0;
    for (const Placement& placement : cases) {
        for (const bool sensor : {true, false}) {
            x += 100;
            SensingCar car = MakeSensingCar(placement.what, {x, 10, 0}, sensor);
            Rigidbody& other = MakeCrate("Other", Vec3{x, 10, 0} + placement.offset, {2, 1.5f, 4});
            other.SetUseGravity(false);
            other.Object().SetRotation(Quat::Euler(placement.degrees));
            runs.push_back({car, other});
        }
    }
    RunSeconds(0.2);
    for (std::size_t i = 0; i < runs.size(); i += 2) {
        const Placement& placement = cases[i / 2];
        const Recorder& sensor = runs[i].sensing.ears;
        const Recorder& trigger = runs[i + 1].sensing.ears;
        EXPECT_EQ(sensor.triggerEnters.size(), trigger.triggerEnters.size()) << placement.what;
        EXPECT_EQ(sensor.triggerStays > 0, trigger.triggerStays > 0) << placement.what;
        EXPECT_EQ(sensor.triggerEnters == std::vector<std::string>{"Other"}, placement.overlaps) << placement.what;
    }
}

TEST(Sensor, FollowsABodyInStayAndOutAsATriggerDoes) {
    SensingCar sensor = MakeSensingCar("Sensor car", {0, 10, 0}, true);
    SensingCar trigger = MakeSensingCar("Trigger car", {100, 10, 0}, false);
    std::vector<Recorder*> passers;
    for (const float x : {0.0f, 100.0f}) {
        // Drives back through the long box beside the car, and on past it.
        Rigidbody& passer = MakeCrate("Passer", {x + 1.5f, 10, 70}, {2, 1.5f, 4});
        passer.SetUseGravity(false);
        passer.SetVelocity({0, 0, -30});
        passers.push_back(&passer.Object().Add<Recorder>());
    }
    for (int second = 0; second < 4; ++second) {
        RunSeconds(1);
        EXPECT_EQ(sensor.ears.triggerEnters, trigger.ears.triggerEnters) << second;
        EXPECT_EQ(sensor.ears.triggerStays, trigger.ears.triggerStays) << second;
        EXPECT_EQ(sensor.ears.triggerExits, trigger.ears.triggerExits) << second;
        // Each passer hears the volume that it drives through, the sensor as the trigger.
        EXPECT_EQ(passers[0]->triggerEnters, passers[1]->triggerEnters) << second;
        EXPECT_EQ(passers[0]->triggerStays, passers[1]->triggerStays) << second;
    }
    EXPECT_EQ(sensor.ears.triggerEnters, std::vector<std::string>{"Passer"});
    EXPECT_GT(sensor.ears.triggerStays, 50);
    EXPECT_EQ(sensor.ears.triggerExits, std::vector<std::string>{"Passer"});
}

TEST(Sensor, OneWithoutABodyStandsWhereItsObjectIsPut) {
    SceneObject& gate = MakeBlock("Gate", {0, 10, 30}, {4, 4, 2});
    BoxCollider& volume = *gate.Get<BoxCollider>();
    volume.SetTrigger(true);
    volume.SetSensesBodiesOnly(true);
    Recorder& ears = gate.Add<Recorder>();
    Rigidbody& crate = MakeCrate("Crate", {0, 10, 0});
    crate.SetUseGravity(false);
    RunSeconds(0.2);
    EXPECT_TRUE(ears.triggerEnters.empty());
    gate.SetPosition({0, 10, 0.5f});
    RunSeconds(0.2);
    EXPECT_EQ(ears.triggerEnters, std::vector<std::string>{"Crate"});
    crate.SetVelocity({0, 0, 20});
    RunSeconds(0.5);
    EXPECT_EQ(ears.triggerExits, std::vector<std::string>{"Crate"});
}

TEST(Sensor, SeesNoStaticColliderNorTriggerAndNoQuerySeesIt) {
    SensingCar car = MakeSensingCar("Car", {0, 10, 0}, false);
    MakeBlock("Wall", {0, 10, 20}, {4, 4, 1});
    SceneObject& zone = MakeBlock("Zone", {0, 10, 40}, {4, 4, 4});
    zone.Get<BoxCollider>()->SetTrigger(true);
    Recorder& zoneEars = zone.Add<Recorder>();
    const auto ray = [] { return Physics::Raycast({10, 10, 30}, -kRight, 20, kAllLayers, Triggers::Hit); };
    RunSeconds(0.2);
    // As an ordinary trigger, it hears the wall and the zone, the zone hears it, and a ray finds it.
    EXPECT_EQ(car.ears.triggerEnters.size(), 2u);
    EXPECT_EQ(zoneEars.triggerEnters, std::vector<std::string>{"Volume"});
    EXPECT_TRUE(ray());

    car.volume.SetSensesBodiesOnly(true);
    RunSeconds(0.2);
    EXPECT_EQ(car.ears.triggerExits.size(), 2u);
    EXPECT_EQ(zoneEars.triggerExits, std::vector<std::string>{"Volume"});
    const int stays = car.ears.triggerStays;
    RunSeconds(0.2);
    EXPECT_EQ(car.ears.triggerStays, stays);
    EXPECT_TRUE(Physics::OverlapBox({0, 10, 30}, {1, 0.5f, 5}, {}, kAllLayers, Triggers::Hit).empty());
    EXPECT_FALSE(ray());
}

}  // namespace
}  // namespace dravelin::test
