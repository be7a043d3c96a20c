#include "game/traffic/traffic_pooling.h"

#include <algorithm>

#include "engine/core/random.h"
#include "engine/prefs/preference_store.h"
#include "engine/render/camera.h"
#include "engine/scene/lookup.h"
#include "game/traffic/bounds_extension.h"
#include "game/traffic/race_link.h"
#include "game/traffic/traffic_car.h"
#include "game/traffic/traffic_hooks.h"

namespace dravelin {

namespace {

constexpr float kFirstWaveGap = 4;        // m between one car's trigger volume and the next car in the lane
constexpr float kFirstWaveJitter = 0.3f;  // of a step

}  // namespace

Ref<ZD_TrafficPooling> ZD_TrafficPooling::Instance() {
    return FindCached<ZD_TrafficPooling>();
}

bool ZD_TrafficPooling::MovesTraffic() const {
    return !TrafficHooks::InRoom() || TrafficHooks::IsMasterClient();
}

void ZD_TrafficPooling::OnCreate() {
    LinkTrafficToRace();
}

void ZD_TrafficPooling::OnStart() {
    if (!MovesTraffic()) return;
    CreateTraffic();
    if (firstWaveNearest > 0) PlaceFirstWave();
}

void ZD_TrafficPooling::CreateTraffic() {
    SceneObject& made = SceneObject::Create(std::string(kContainerName));
    container = made;
    const bool networked = PlainPrefs().GetInt("Multiplayer") != 0 && TrafficHooks::spawnNetworked;
    for (const TrafficCars& entry : trafficCars) {
        if (!entry.trafficCar) continue;
        for (int copy = 0; copy < entry.frequence; ++copy) {
            SceneObject* car =
                networked ? TrafficHooks::spawnNetworked(std::string(kNetworkedPath) + entry.trafficCar->Name())
                          : &entry.trafficCar->Instantiate(Vec3{}, Quat{});
            if (!car) continue;
            if (const Ref<ZD_TrafficCar> traffic = car->Get<ZD_TrafficCar>()) _trafficCars.push_back(traffic);
            car->SetActive(false);
            car->SetParent(&made, true);
        }
    }
}

void ZD_TrafficPooling::OnUpdate() {
    if (!MovesTraffic() || !TrafficHooks::RaceExists() || !TrafficHooks::RaceStarted()) return;
    AnimateTraffic();
}

void ZD_TrafficPooling::AnimateTraffic() {
    if (!mainCameraTransform) {
        if (Camera* camera = Camera::Main()) mainCameraTransform = camera->Object();
    }
    if (!mainCameraTransform) return;
    const float c = mainCameraTransform->Position().z;
    for (const Ref<ZD_TrafficCar>& car : std::vector(_trafficCars)) {
        if (!car) continue;
        const float z = car->Object().Position().z;
        if (c > z + behindDistance || c < z - aheadDistance) ReAlignTraffic(*car);
    }
}

void ZD_TrafficPooling::ReAlignTraffic(ZD_TrafficCar& car) {
    const float ahead = static_cast<float>(Random::Game().Range(placeNearest, placeFarthest + 1));
    PlaceAhead(car, ahead, Random::Game().Range(0, std::max(static_cast<int>(lines.size()), 1)));
}

void ZD_TrafficPooling::PlaceFirstWave() {
    if (!mainCameraTransform) {
        if (Camera* camera = Camera::Main()) mainCameraTransform = camera->Object();
    }
    if (_trafficCars.empty()) return;
    // Evenly spread with a little jitter, so the first cars neither bunch up nor stand in a visible grid, and each
    // lane in turn, each car a trigger volume's length behind the next in its lane, so that none is in another's way.
    // What does not fit waits for the window.
    Random& random = Random::Game();
    const int lanes = std::max(static_cast<int>(lines.size()), 1);
    float longest = 0;
    for (const Ref<ZD_TrafficCar>& car : _trafficCars) {
        if (car && car->triggerCollider) longest = std::max(longest, car->triggerCollider->Size().z);
    }
    const float stretch = std::max(static_cast<float>(placeFarthest) - firstWaveNearest, 0.0f);
    const float step = std::max(stretch / static_cast<float>(_trafficCars.size()),
                                (longest + kFirstWaveGap) / static_cast<float>(lanes));
    const int firstLane = random.Range(0, lanes);
    float ahead = firstWaveNearest;
    int placed = 0;
    for (const Ref<ZD_TrafficCar>& car : std::vector(_trafficCars)) {
        if (ahead > static_cast<float>(placeFarthest)) break;
        if (!car) continue;
        PlaceAhead(*car, std::round(ahead + kFirstWaveJitter * step * random.Value()), (firstLane + placed++) % lanes);
        ahead += step;
    }
}

void ZD_TrafficPooling::PlaceAhead(ZD_TrafficCar& car, float ahead, int lane) {
    SceneObject& object = car.Object();
    if (!object.IsActiveSelf()) {
        object.SetActive(true);
        if (TrafficHooks::enableTrafficVehicle) TrafficHooks::enableTrafficVehicle(object);
    }
    if (!lines.empty() && mainCameraTransform) {
        car.currentLine = lane;
        const Ref<SceneObject>& lane = lines[car.currentLine];
        const Vec3 lanePosition = lane ? lane->Position() : Vec3{};
        const bool oncoming = TrafficHooks::TwoWay() && lanePosition.x <= 0;
        object.SetPose({lanePosition.x, lanePosition.y, mainCameraTransform->Position().z + ahead},
                       oncoming ? Quat::AngleAxis(180, kUp) : Quat{});
        car.OnReAligned();
    }
    if (car.triggerCollider && CheckIfClipping(*car.triggerCollider)) {
        object.SetActive(false);
        if (TrafficHooks::disableTrafficVehicle) TrafficHooks::disableTrafficVehicle(object);
    }
}

bool ZD_TrafficPooling::CheckIfClipping(const BoxCollider& box) const {
    const Bounds bounds = box.WorldBounds();
    for (const Ref<ZD_TrafficCar>& car : _trafficCars) {
        if (!car || box.Object().IsInside(car->Object()) || !car->Object().IsActive()) continue;
        if (!car->triggerCollider) continue;
        if (ZD_BoundsExtension::ContainBounds(box.Object(), bounds, car->triggerCollider->WorldBounds())) return true;
    }
    return false;
}

}  // namespace dravelin
