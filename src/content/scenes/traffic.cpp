#include "content/scenes/traffic.h"

#include <algorithm>
#include <cmath>

#include "content/sound/sound_names.h"
#include "engine/audio/audio_clip.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_settings.h"
#include "engine/scene/resources.h"
#include "engine/scene/template.h"
#include "game/online_race/networked_cars.h"
#include "game/race/gameplay_handler.h"
#include "game/traffic/gridlock_traffic_library.h"
#include "game/traffic/light_box.h"
#include "game/traffic/random_color_material.h"
#include "game/traffic/traffic_car.h"
#include "game/traffic/traffic_pooling.h"

namespace dravelin::scenes {
namespace {

// One kind of traffic car: its body box (width, height, length), how heavy it is, the base of its speed (each trip
// drives up to half as fast again), and its share of the traffic.
struct TrafficKind {
    const char* name;
    Vec3 body;  // m
    float massKilograms;
    float baseSpeed;  // m/s
    float share;
    int slowLanes;  // 0 for any lane
};

// On a free road a car settles at about 0.6 of its speed, for the drag and the sensor's free-road reading. Each lane
// takes the lower part of its share of a trip's spread, the slow lane at the carriageway's edge the lowest: cars then
// drive 80 to 116 km/h, compacts 76 to 110, and lorries, which keep to the slow lane, 65 to 70. A player at 150 km/h
// closes on them at 30 to 85 km/h, and the lanes draw past each other, so that rows of cars side by side soon break up.
// Lorries in the two slow lanes stood side by side at their crawl with a queue behind each, a wall that nothing got
// past.
constexpr TrafficKind kKinds[] = {
    {"Traffic Vehicle Car", {1.9f, 1.5f, 4.6f}, 1400, 37, 0.6f, 0},
    {"Traffic Vehicle Compact", {1.8f, 1.45f, 4.1f}, 1100, 35, 0.25f, 0},
    {"Traffic Vehicle Truck", {2.4f, 3.1f, 7.0f}, 7500, 30, 0.15f, 1},
};

// A follower eases off from here in, so that it keeps the pace of the car ahead rather than crawling behind it.
constexpr float kSensingReach = 60;  // m

// A follower slows no harder than this for a car that moved in ahead of it, short of an emergency: no harder than
// a driver would, so that a player behind it is not caught out.
constexpr float kEasedBraking = 6;  // m/s²

// Traffic keeps to the middle of its lanes, and passes a slower car after a little while behind it.
constexpr float kLaneKeeping = 6;    // degrees a metre
constexpr float kOvertakeAfter = 2;  // s
// A car moves over only where it finds this much room ahead and behind it in the new lane.
constexpr float kChangeRoom = 30;  // m

// The body floats this far above the road, so that it touches only what it drives into.
constexpr float kGroundClearance = 0.12f;  // m

// One car in each lane every so many metres of the pool's window, on average; a few of them wait switched off at any
// time, for a place that they would have shared with another car. Denser traffic stands in rows that hold a player
// back to its pace, sparser leaves whole stretches with nothing to steer round.
constexpr float kSpacingPerLane = 90;  // m
// A new car keeps this far from the cars in its lane, bumper to bumper: beyond the stop gap, so that one placed
// behind a slower car eases off rather than stops, and short of the sensing reach, or the lanes would hold few.
constexpr float kPlacementGap = 25;      // m
constexpr float kFirstWaveSpacing = 75;  // m between the first wave's cars in a lane
// A new car keeps this far along the road from the cars in the lanes beside its own: a few car lengths, so that a
// player finds a way past the cars that come out of the haze.
constexpr float kBesideGap = 15;  // m
// A car is placed where the haze has swallowed this much of it, so that it comes out of the haze rather than
// appearing; a clearer scene still places its traffic no farther than the longest reach, where a car is a few
// pixels anyway and a far placement would only leave the road ahead empty.
constexpr float kHiddenByHaze = 0.92f;
constexpr float kLongestReach = 560;      // m
constexpr float kPlacementStretch = 160;  // m: new cars land within this stretch beyond the nearest placement
constexpr float kFirstWaveNearest = 30;   // m: at the start the player's lane is clear up to here
constexpr float kBehindCamera = 40;       // m
// How far the player's car rolls during the countdown, under the throttle that the race holds at low speed: the first
// wave stands where it will be, around the player, when the race begins.
constexpr float kStartTravel = 45;  // m
// A row of cars with one in every lane within this stretch is a wall that no player gets through: it breaks up. The
// lanes' paces alone leave such rows standing for ten seconds and more.
constexpr float kWallSpan = 40;  // m

// The car's own shell under the replacement model, which hides it: a box of the body's size in a paint of the
// traffic palette, and a roof lamp box that stays dark.
constexpr float kLampBoxSize = 0.3f;  // m

void BuildShell(SceneObject& root, const TrafficKind& kind) {
    SceneObject& shell = root.AddChild("Shell", {0, kGroundClearance + kind.body.y / 2, 0});
    shell.SetLocalScale(kind.body);
    auto paint = Material::Make("Lit", "Traffic Paint");
    MeshRenderer& renderer = shell.Add<MeshRenderer>(Mesh::Cube(), paint);
    TrafficCarRandomColorMaterial& colour = shell.Add<TrafficCarRandomColorMaterial>();
    colour.mesh = renderer;
    colour.materials = {paint};

    SceneObject& lamp = root.AddChild("Light Box", {0, kGroundClearance + kind.body.y + kLampBoxSize / 2, 0});
    lamp.Add<Light>();
    SceneObject& box = lamp.AddChild("Box");
    box.SetLocalScale(Vec3{kLampBoxSize, kLampBoxSize, kLampBoxSize});
    box.Add<MeshRenderer>(Mesh::Cube(), Material::Make("Lit", "Traffic Lamp Box"));
    lamp.Add<ZD_LightBox>();
}

void BuildTrafficCar(SceneObject& root, const TrafficKind& kind) {
    BoxCollider& body = root.Add<BoxCollider>();
    body.SetSize(kind.body);
    body.SetCenter({0, kGroundClearance + kind.body.y / 2, 0});
    Rigidbody& rigid = root.Add<Rigidbody>();
    rigid.SetMass(kind.massKilograms);
    rigid.SetInterpolation(Rigidbody::Interpolation::Interpolate);
    ZD_TrafficCar& car = root.Add<ZD_TrafficCar>();
    car.bodyCollider = body;
    car.maximumSpeed = kind.baseSpeed;
    car.sensingReach = kSensingReach;
    car.easedBraking = kEasedBraking;
    car.laneKeeping = kLaneKeeping;
    car.overtakeAfter = kOvertakeAfter;
    car.changeRoom = kChangeRoom;
    car.lanePaced = true;
    car.slowLanes = kind.slowLanes;
    car.engineSound = Resources::Load<const AudioClip>(SoundNames::kTrafficEngine);
    BuildShell(root, kind);
}

std::shared_ptr<const ZD_GridlockTrafficLibrary> MakeLibrary() {
    auto library = std::make_shared<ZD_GridlockTrafficLibrary>();
    const auto load = [](const char* name) { return Resources::Load<const Template>(name); };
    library->hatchback = load("Traffic Hatchback");
    library->sedanSmall = load("Traffic Sedan Small");
    library->sedanLarge = load("Traffic Sedan Large");
    library->sportscar = load("Traffic Sportscar");
    library->suvLarge = load("Traffic SUV");
    library->vanCommercial = load("Traffic Van");
    library->truckMedium = load("Traffic Truck");
    for (const TemplatePtr& model :
         {library->hatchback, library->sedanSmall, library->sedanLarge, library->sportscar, library->suvLarge})
        if (model) library->passengerVehicles.push_back(model);
    for (const TemplatePtr& model : {library->vanCommercial, library->truckMedium})
        if (model) library->heavyVehicles.push_back(model);
    return library;
}

}  // namespace

void RegisterTraffic() {
    for (const TrafficKind& kind : kKinds)
        Template::Register(kind.name, [&kind](SceneObject& root) { BuildTrafficCar(root, kind); });
    for (const TrafficKind& kind : kKinds) {
        Template::Register(std::string(ZD_TrafficPooling::kNetworkedPath) + kind.name, [&kind](SceneObject& root) {
            BuildTrafficCar(root, kind);
            MakeNetworkedTrafficCar(root);
        });
    }
    Resources::Register<const ZD_GridlockTrafficLibrary>(std::string(ZD_GridlockTrafficLibrary::kResourceName),
                                                         MakeLibrary);
}

ZD_TrafficPooling& AddTrafficPool(std::vector<Ref<SceneObject>> lanes) {
    ZD_TrafficPooling& pool = SceneObject::Create("Traffic Pool").Add<ZD_TrafficPooling>();
    const float hidden = RenderSettings::fog
                             ? std::lerp(RenderSettings::fogStart, RenderSettings::fogEnd, kHiddenByHaze)
                             : kLongestReach;
    const float nearest = std::clamp(hidden, kPlacementStretch / 2, kLongestReach);
    pool.placeNearest = static_cast<int>(nearest);
    pool.placeFarthest = static_cast<int>(nearest + kPlacementStretch);
    pool.aheadDistance = nearest + kPlacementStretch + 1;
    pool.behindDistance = kBehindCamera;
    pool.firstWaveNearest = kFirstWaveNearest;
    pool.placementGap = kPlacementGap;
    pool.besideGap = kBesideGap;
    pool.firstWaveSpacing = kFirstWaveSpacing;
    pool.firstWaveLead = ZD_GamePlayHandler::kCountdownSeconds;
    pool.startTravel = kStartTravel;
    pool.wallSpan = kWallSpan;
    const float window = pool.behindDistance + pool.aheadDistance;
    const float cars = static_cast<float>(lanes.size()) * window / kSpacingPerLane;
    for (const TrafficKind& kind : kKinds) {
        pool.trafficCars.push_back({Resources::Load<const Template>(kind.name),
                                    std::max(1, static_cast<int>(std::lround(cars * kind.share)))});
    }
    pool.lines = std::move(lanes);
    return pool;
}

}  // namespace dravelin::scenes
