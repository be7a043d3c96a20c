/*
 * Sets up a four-lane road on which traffic tests can run without the real game content. LoadRoad
 * registers stand-alone templates, settings and race hooks, loads a scene with a camera and
 * whatever the test adds, and runs it for two frames. Cars then come either from the pool or from
 * PlaceCar, which needs the "Car" template that LoadRoad registers. The hooks read the shared race
 * state, so a test steers the race by changing that state.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/lookup.h"
#include "engine/scene/resources.h"
#include "engine/scene/scenes.h"
#include "engine/scene/template.h"
#include "game/common/roadwisp_properties.h"
#include "game/traffic/gridlock_traffic_library.h"
#include "game/traffic/gridlock_visual_adapter.h"
#include "game/traffic/traffic_car.h"
#include "game/traffic/traffic_hooks.h"
#include "game/traffic/traffic_pooling.h"
#include "support/harness.h"

namespace dravelin::test {

inline constexpr int kTrafficLayer = 9;
// Lane middles from left to right, 3.5 m apart and even about x = 0, so lanes 0 and 1 form the
// left half of a two-way road.
inline constexpr float kLaneX[] = {-5.25f, -1.75f, 1.75f, 5.25f};
// Width, height and length. Two such cars in line touch when their centres are 5 m apart, so gaps
// between bumpers subtract z.
inline constexpr Vec3 kCarBody{2.2f, 1.5f, 5};
inline constexpr std::string_view kScene = "Traffic Road";

// What the race tells the traffic; a test changes it as it goes.
struct RaceState {
    bool started = true;
    bool twoWay = false;
    bool night = false;
};

inline RaceState& Race() {
    // A static in an inline function is one object for the whole program, so every test file and
    // the hooks share it, and its values outlast a scene load.
    static RaceState state;
    return state;
}

inline MeshRenderer& Box(SceneObject& parent, std::string name, Vec3 centre, Vec3 size, std::string material) {
    SceneObject& object = parent.AddChild(std::move(name), centre);
    // The size is put on as the scale of a cube, on this child alone, so the parent and its other
    // children keep theirs.
    object.SetLocalScale(size);
    return object.Add<MeshRenderer>(Mesh::Cube(), Material::Make("Lit", std::move(material)));
}

// A model 2 m wide and 5 m long with the library's object names, and a front lamp group that holds a stop lamp
// group by mistake.
inline void BuildModel(SceneObject& root) {
    SceneObject& body = root.AddChild("Body");
    Box(body, "Shell", {0, 0.7f, 0}, {2, 1.4f, 5}, "Body Paint");
    Box(body, "Windows", {0, 1.2f, 0}, {1.8f, 0.4f, 2}, "Glass");
    SceneObject& wheels = root.AddChild("Wheels");
    // All four wheels sit at the same point; only their names tell them apart.
    for (const char* name : {"FrontLeft", "FrontRight", "RearLeft", "RearRight"})
        Box(wheels, name, {0, 0.3f, 0}, {0.2f, 0.6f, 0.6f}, "Tyre");
    SceneObject& lights = root.AddChild("Lights");
    for (const char* group :
         {"FrontLights", "RearLights", "StopLights", "ReverseLights", "BlinkersLeft", "BlinkersRight"}) {
        SceneObject& holder = lights.AddChild(group);
        holder.Add<MeshRenderer>(Mesh::Cube(), Material::Make("Lit", "Lamp"));
    }
    // Two objects are now called "StopLights", one directly under the lights and one inside the
    // front group, so a search by name alone can meet the wrong one.
    SceneObject& nested = lights.FindChild("FrontLights")->AddChild("StopLights");
    nested.Add<MeshRenderer>(Mesh::Cube(), Material::Make("Lit", "Lamp"));
}

// A traffic car of that body box, its own look a plain box.
inline void BuildCar(SceneObject& root, Vec3 body, float speed) {
    BoxCollider& box = root.Add<BoxCollider>();
    box.SetSize(body);
    // Raises the box so that its underside is 0.1 m above the root: a body 1.5 m high has its
    // centre at 0.85 and its top at 1.6.
    box.SetCenter({0, 0.1f + body.y / 2, 0});
    root.Add<MeshRenderer>(Mesh::Cube(), Material::Make("Lit", "Own Look"));
    root.Add<Rigidbody>().SetMass(1200);
    ZD_TrafficCar& car = root.Add<ZD_TrafficCar>();
    car.bodyCollider = box;
    car.maximumSpeed = speed;
}

inline void RegisterContent() {
    Resources::Register<const ZD_RoadwispProperties>(std::string(ZD_RoadwispProperties::kResourceName), [] {
        auto settings = std::make_shared<ZD_RoadwispProperties>();
        settings->trafficCarsLayer = MaskOf(kTrafficLayer);
        return settings;
    });
    Template::Register("Test Model", BuildModel);
    Template::Register("Test Heavy Model", BuildModel);
    // The library loads both models by name, so their templates are registered before it.
    Resources::Register<const ZD_GridlockTrafficLibrary>(std::string(ZD_GridlockTrafficLibrary::kResourceName), [] {
        auto library = std::make_shared<ZD_GridlockTrafficLibrary>();
        library->sedanLarge = Resources::Load<const Template>("Test Model");
        library->passengerVehicles = {library->sedanLarge};
        library->truckMedium = Resources::Load<const Template>("Test Heavy Model");
        library->heavyVehicles = {library->truckMedium};
        return library;
    });
    Template::Register("Car", [](SceneObject& root) { BuildCar(root, kCarBody, 20); });
    TrafficHooks::raceExists = [] { return true; };
    // These hooks look the state up at each call, so a change to it counts from the next time
    // traffic asks, with no reload.
    TrafficHooks::raceStarted = [] { return Race().started; };
    TrafficHooks::twoWay = [] { return Race().twoWay; };
    TrafficHooks::night = [] { return Race().night; };
}

// A road of four lanes and a camera at z = 0; `populate` adds to it, the pool among others.
inline void LoadRoad(Action populate = nullptr) {
    RegisterContent();
    Scenes::Register({std::string(kScene), 2, [populate] {
                          SceneObject::Create("Camera").Add<Camera>();
                          if (populate) populate();
                      }});
    Scenes::Load(kScene);
    // Tests that count frames must include these two, as the seeded traffic run does when it takes
    // 2 off its total.
    RunFrames(2);
}

// Made in the order of kLaneX, so an index into the pool's lines is also the lane number a car
// carries in currentLine.
inline std::vector<Ref<SceneObject>> MakeLanes() {
    std::vector<Ref<SceneObject>> lanes;
    for (const float x : kLaneX) {
        SceneObject& lane = SceneObject::Create("Lane");
        lane.SetPosition({x, 0, 0});
        lanes.push_back(lane);
    }
    return lanes;
}

// A pool over the four lanes with no cars of its own.
inline ZD_TrafficPooling& AddPool() {
    ZD_TrafficPooling& pool = SceneObject::Create("Pool").Add<ZD_TrafficPooling>();
    pool.lines = MakeLanes();
    return pool;
}

inline ZD_TrafficPooling& Pool() {
    // Needs a pool in the loaded scene, as the instance is dereferenced unchecked.
    return *ZD_TrafficPooling::Instance();
}

inline SceneObject& CameraObject() {
    return Camera::Main()->Object();
}

// A car placed by hand in a lane, at full speed of its own, facing along the road or against it.
inline ZD_TrafficCar& PlaceCar(int lane, float z, float speed, bool oncoming = false) {
    // Half a turn about the vertical makes forward point to -z, so an oncoming car at 15 m/s gets
    // a velocity of -15 along z.
    const Quat heading = oncoming ? Quat::AngleAxis(180, kUp) : Quat{};
    SceneObject& object = Resources::Load<const Template>("Car")->Instantiate({kLaneX[lane], 0, z}, heading);
    ZD_TrafficCar& car = *object.Get<ZD_TrafficCar>();
    car.currentLine = lane;
    car.maximumSpeed = speed;
    // Both the wanted speed and the body's velocity are set, so the car is already rolling at its
    // pace in the first frame instead of gathering speed.
    car.desiredSpeed = speed;
    car.rigid->SetVelocity(heading * kForward * speed);
    return car;
}

}  // namespace dravelin::test
