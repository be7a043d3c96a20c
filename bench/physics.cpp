#include <benchmark/benchmark.h>

#include "engine/core/time.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/frame_loop.h"
#include "engine/scene/scene_object.h"

namespace dravelin {
namespace {

constexpr int kTrafficCars = 40;
constexpr int kRoadSegments = 8;
constexpr float kSegmentLength = 100;  // m
constexpr float kTrafficSpeed = 20;    // m/s

// A stretch of highway with its traffic, as a race has it: every car a body with a sensing box ahead of it.
void BuildHighway() {
    static bool built = false;
    if (built) return;
    built = true;
    for (int segment = 0; segment < kRoadSegments; ++segment) {
        SceneObject& road = SceneObject::Create("Road");
        road.SetPosition({0, -0.5f, segment * kSegmentLength});
        road.Add<BoxCollider>().SetSize({20, 1, kSegmentLength});
    }
    for (int car = 0; car < kTrafficCars; ++car) {
        SceneObject& object = SceneObject::Create("Traffic");
        object.SetPosition({-7.5f + 5.0f * (car % 4), 0.75f, 15.0f * car});
        object.AddChild("Body").Add<BoxCollider>().SetSize({2, 1.5f, 4.5f});
        BoxCollider& sensor = object.AddChild("TriggerVolume").Add<BoxCollider>();
        sensor.SetTrigger(true);
        sensor.SetSize({3, 1.5f, 18});
        sensor.SetCenter({0, 0, 6.75f});
        Rigidbody& body = object.Add<Rigidbody>();
        body.SetMass(1200);
        body.SetConstraints(BodyConstraints::FreezePositionY | BodyConstraints::FreezeRotationX |
                            BodyConstraints::FreezeRotationZ);
        body.SetVelocity({0, 0, kTrafficSpeed});
    }
    FrameLoop::RunFrame(Time::kPhysicsStep);
}

void PhysicsStep(benchmark::State& state) {
    BuildHighway();
    for (auto _ : state) FrameLoop::RunFrame(Time::kPhysicsStep);
}
BENCHMARK(PhysicsStep);

// What a ray-cast wheel asks four times a step.
void WheelRaycast(benchmark::State& state) {
    BuildHighway();
    float x = 0;
    for (auto _ : state) {
        x = x > 9 ? -9 : x + 0.37f;
        benchmark::DoNotOptimize(Physics::Raycast({x, 0.6f, 250}, -kUp, 1.2f));
    }
}
BENCHMARK(WheelRaycast);

// The player car's look ahead for traffic to warn.
void SphereCastAhead(benchmark::State& state) {
    BuildHighway();
    for (auto _ : state) {
        benchmark::DoNotOptimize(Physics::SphereCastAll({0, 1.5f, 100}, 3, kForward, 65, kAllLayers, Triggers::Ignore));
    }
}
BENCHMARK(SphereCastAhead);

}  // namespace
}  // namespace dravelin

BENCHMARK_MAIN();
