#include "game/traffic/traffic_pooling.h"

#include <algorithm>

#include "engine/core/random.h"
#include "engine/prefs/preference_store.h"
#include "engine/render/camera.h"
#include "engine/scene/lookup.h"
#include "game/common/random_extensions.h"
#include "game/traffic/bounds_extension.h"
#include "game/traffic/race_link.h"
#include "game/traffic/traffic_car.h"
#include "game/traffic/traffic_hooks.h"

namespace dravelin {

namespace {

constexpr float kFirstWaveGap = 4;        // m between one car's trigger volume and the next car in the lane
constexpr float kFirstWaveJitter = 0.3f;  // of a step
// With a placement gap: the cars that were switched off for want of a place and try again in one frame, and the
// distances that a placement tries in each lane.
constexpr int kRetriesPerFrame = 4;
constexpr int kDistancesTried = 3;
// Two cars nearer each other than this sideways share a lane, one of them perhaps on its way over.
constexpr float kSameLane = 2.6f;        // m
constexpr float kNextLane = 6;           // m: within this sideways a car is in the lane beside, not two over
constexpr float kStartClearance = 2.6f;  // m sideways from the player's start
constexpr float kBehindMargin = 10;      // m: the first wave's rearmost cars stand this far inside the window
constexpr float kDefaultCarLength = 5;   // m, for a car without a body box
// A car that breaks up a row drives at this share of its trip's speed for a while: long enough to leave a gap that a
// player's car fits through.
constexpr float kPullAwayShare = 1.2f, kDropBackShare = 0.8f;
constexpr float kNudgeSeconds = 6;  // s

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

namespace {

// Whether the traffic in a lane at that x comes towards the player.
bool Oncoming(float x) {
    return TrafficHooks::TwoWay() && x <= 0;
}

}  // namespace

int ZD_TrafficPooling::SlowSideRank(int line) const {
    if (line < 0 || line >= static_cast<int>(lines.size()) || !lines[line]) return 0;
    const float x = lines[line]->Position().x;
    const bool oncoming = Oncoming(x);
    int rank = 0;
    for (const Ref<SceneObject>& other : lines) {
        if (!other || Oncoming(other->Position().x) != oncoming) continue;
        // Facing along the road, the right is the larger x; facing against it, the smaller.
        if (oncoming ? other->Position().x < x : other->Position().x > x) ++rank;
    }
    return rank;
}

int ZD_TrafficPooling::CarriagewayLanes(int line) const {
    if (line < 0 || line >= static_cast<int>(lines.size()) || !lines[line]) return 1;
    const bool oncoming = Oncoming(lines[line]->Position().x);
    return static_cast<int>(std::ranges::count_if(
        lines, [&](const Ref<SceneObject>& other) { return other && Oncoming(other->Position().x) == oncoming; }));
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
    BreakWalls();
    const float c = mainCameraTransform->Position().z;
    int retries = kRetriesPerFrame;
    for (const Ref<ZD_TrafficCar>& car : std::vector(_trafficCars)) {
        if (!car) continue;
        const float z = car->Object().Position().z;
        if (c > z + behindDistance || c < z - aheadDistance) {
            ReAlignTraffic(*car);
        } else if (placementGap > 0 && !car->Object().IsActiveSelf() && retries > 0) {
            --retries;
            ReAlignTraffic(*car);
        }
    }
}

void ZD_TrafficPooling::BreakWalls() {
    if (wallSpan <= 0 || lines.empty()) return;
    const float camera = mainCameraTransform->Position().z;
    const int laneCount = static_cast<int>(lines.size());
    // The cars ahead of the camera, in their lanes, by their place along the road.
    std::vector<ZD_TrafficCar*> ahead;
    for (const Ref<ZD_TrafficCar>& car : _trafficCars) {
        if (!car || !car->Object().IsActive() || car->crashed) continue;
        if (car->currentLine < 0 || car->currentLine >= laneCount || !lines[car->currentLine]) continue;
        if (car->Object().Position().z > camera) ahead.push_back(car.Get());
    }
    std::ranges::sort(ahead, {}, [](const ZD_TrafficCar* car) { return car->Object().Position().z; });
    for (std::size_t rear = 0; rear < ahead.size(); ++rear) {
        ZD_TrafficCar& last = *ahead[rear];
        const bool oncoming = Oncoming(lines[last.currentLine]->Position().x);
        std::vector<bool> taken(laneCount, false);
        std::vector<ZD_TrafficCar*> row;
        for (std::size_t next = rear; next < ahead.size(); ++next) {
            ZD_TrafficCar& car = *ahead[next];
            if (car.Object().Position().z - last.Object().Position().z > wallSpan) break;
            if (Oncoming(lines[car.currentLine]->Position().x) != oncoming) continue;
            taken[car.currentLine] = true;
            row.push_back(&car);
        }
        // A single free lane beyond taken ones is no way through at speed: on a carriageway of three lanes or more, a
        // row that leaves one lane free is a wall as well.
        const int lanes = CarriagewayLanes(last.currentLine);
        if (static_cast<int>(std::ranges::count(taken, true)) < (lanes >= 3 ? lanes - 1 : lanes)) continue;
        if (std::ranges::any_of(row, [](const ZD_TrafficCar* car) { return car->Nudged(); })) continue;
        // Facing along the road the front car is the farthest on; coming the other way, the nearest.
        ZD_TrafficCar& first = oncoming ? *row.front() : *row.back();
        ZD_TrafficCar& hindmost = oncoming ? *row.back() : *row.front();
        if (first.distance >= ZD_TrafficCar::kFreeRoad) {
            first.Nudge(kPullAwayShare, kNudgeSeconds);
        } else {
            hindmost.Nudge(kDropBackShare, kNudgeSeconds);
        }
    }
}

void ZD_TrafficPooling::ReAlignTraffic(ZD_TrafficCar& car) {
    float ahead = static_cast<float>(Random::Game().Range(placeNearest, placeFarthest + 1));
    int lane = Random::Game().Range(0, std::max(static_cast<int>(lines.size()), 1));
    if (placementGap <= 0 || lines.empty() || !mainCameraTransform) {
        PlaceAhead(car, ahead, lane);
        return;
    }
    if (FindPlace(car, ahead, lane)) {
        PlaceAhead(car, ahead, lane);
        return;
    }
    // Off where it stands, so that the window leaves it to the retries.
    if (car.Object().IsActiveSelf()) {
        car.Object().SetActive(false);
        if (TrafficHooks::disableTrafficVehicle) TrafficHooks::disableTrafficVehicle(car.Object());
    }
    car.Object().SetPosition(mainCameraTransform->Position());
}

Vec3 ZD_TrafficPooling::PlaceOf(int lane, float ahead) const {
    const Vec3 lanePosition = lines[lane] ? lines[lane]->Position() : Vec3{};
    return {lanePosition.x, lanePosition.y, mainCameraTransform->Position().z + ahead};
}

bool ZD_TrafficPooling::FindPlace(const ZD_TrafficCar& car, float& ahead, int& lane) const {
    const int lanes = static_cast<int>(lines.size());
    Random& random = Random::Game();
    for (int distance = 0; distance < kDistancesTried; ++distance) {
        const float tried = distance == 0 ? ahead : static_cast<float>(random.Range(placeNearest, placeFarthest + 1));
        for (int step = 0; step < lanes; ++step) {
            const int candidate = (lane + step) % lanes;
            if (!car.KeepsTo(candidate) || !IsPlaceFree(car, PlaceOf(candidate, tried))) continue;
            ahead = tried;
            lane = candidate;
            return true;
        }
    }
    return false;
}

bool ZD_TrafficPooling::IsPlaceFree(const ZD_TrafficCar& car, Vec3 at) const {
    const auto length = [](const ZD_TrafficCar& of) {
        return of.bodyCollider ? of.bodyCollider->WorldBounds().Size().z : kDefaultCarLength;
    };
    const float own = length(car);
    for (const Ref<ZD_TrafficCar>& other : _trafficCars) {
        if (!other || other.Get() == &car || !other->Object().IsActive()) continue;
        const Vec3 there = other->Object().Position();
        const float sideways = std::abs(there.x - at.x);
        const bool sameLane = sideways < kSameLane;
        if (!sameLane && (sideways >= kNextLane || besideGap <= 0)) continue;
        const float gap = sameLane ? placementGap : besideGap;
        if (std::abs(there.z - at.z) < gap + (own + length(*other)) / 2) return false;
    }
    return true;
}

void ZD_TrafficPooling::PlaceFirstWave() {
    if (!mainCameraTransform) {
        if (Camera* camera = Camera::Main()) mainCameraTransform = camera->Object();
    }
    if (_trafficCars.empty()) return;
    if (placementGap > 0 && !lines.empty() && mainCameraTransform) {
        SpreadFirstWave();
        return;
    }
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

void ZD_TrafficPooling::SpreadFirstWave() {
    // Each lane a car every spacing, the lanes out of step with each other and every place a little off its mark,
    // and the kinds of car mixed. The cars behind the camera and beside the player pass it during the countdown and
    // are caught up with soon after the start, so that the run meets traffic from its first seconds.
    Random& random = Random::Game();
    std::vector<Ref<ZD_TrafficCar>> cars = _trafficCars;
    RandomExtensions::Shuffle(random, cars);
    const int lanes = static_cast<int>(lines.size());
    // Neighbouring lanes half a spacing out of step, so that no place stands level with one in the lane beside.
    const float laneOffset = firstWaveSpacing / 2;
    const float rearmost = kBehindMargin - behindDistance;
    const Vec3 start = startLocation ? startLocation->Position() : mainCameraTransform->Position();
    const float startX = start.x, startZ = start.z;
    struct Slot {
        float ahead;
        int lane;
    };
    std::vector<Slot> slots;
    for (int lane = 0; lane < lanes; ++lane) {
        const float x = lines[lane] ? lines[lane]->Position().x : 0;
        const float nearest = std::abs(x - startX) < kStartClearance ? firstWaveNearest : rearmost;
        for (float mark = rearmost + laneOffset * static_cast<float>(lane % 2);
             mark <= static_cast<float>(placeFarthest); mark += firstWaveSpacing) {
            const float ahead = std::round(mark + kFirstWaveJitter * firstWaveSpacing * (random.Value() - 0.5f));
            if (ahead >= nearest) slots.push_back({ahead, lane});
        }
    }
    std::ranges::sort(slots, {}, &Slot::ahead);
    std::erase_if(cars, [](const Ref<ZD_TrafficCar>& car) { return !car; });
    for (const Slot& slot : slots) {
        // The next car in the shuffled order that drives in that lane and has room there.
        const auto car = std::ranges::find_if(cars, [&](const Ref<ZD_TrafficCar>& candidate) {
            return candidate->KeepsTo(slot.lane) && IsPlaceFree(*candidate, PlaceOf(slot.lane, slot.ahead));
        });
        if (car == cars.end()) continue;
        PlaceAhead(**car, slot.ahead, slot.lane);
        if (firstWaveLead > 0) {
            // Counted from the player's start: back by the way that the car gains on the player until the race
            // starts, and in the player's lane never nearer than the first wave's nearest.
            SceneObject& object = (*car)->Object();
            const float gained = firstWaveLead * (*car)->FreeRoadSpeed() - startTravel;
            const bool playersLane = std::abs(object.Position().x - startX) < kStartClearance;
            const float ahead = playersLane ? std::max(slot.ahead - gained, firstWaveNearest) : slot.ahead - gained;
            object.SetPosition({object.Position().x, object.Position().y, startZ + ahead});
        }
        cars.erase(car);
        if (cars.empty()) break;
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
        const bool oncoming = Oncoming(lanePosition.x);
        object.SetPose({lanePosition.x, lanePosition.y, mainCameraTransform->Position().z + ahead},
                       oncoming ? Quat::AngleAxis(180, kUp) : Quat{});
        car.OnReAligned();
    }
    if (placementGap <= 0 && car.triggerCollider && CheckIfClipping(*car.triggerCollider)) {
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
