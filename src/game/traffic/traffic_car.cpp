#include "game/traffic/traffic_car.h"

#include <bit>

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/physics/physics.h"
#include "engine/scene/lookup.h"
#include "engine/scene/scene_object.h"
#include "game/common/create_audio_source.h"
#include "game/common/roadwisp_properties.h"
#include "game/race/player_handler.h"
#include "game/traffic/gridlock_visual_adapter.h"
#include "game/traffic/traffic_hooks.h"
#include "game/traffic/traffic_pooling.h"

namespace dravelin {
namespace {

constexpr float kDrag = 1;
constexpr float kAngularDrag = 4;
constexpr float kMaxAngularVelocity = 2.5f;                      // rad/s
constexpr float kEngineMinDistance = 2, kEngineMaxDistance = 5;  // m
constexpr float kEnginePitch = 1.5f;
constexpr int kLaneChangeFirstSeconds = 15, kLaneChangeLastSeconds = 44;
constexpr float kTripSpeedSpread = 1.5f;  // The fastest trip against the base speed.
// Of its share of the spread, a lane's trips fill this much from the bottom, so that two cars side by side in lanes
// next to each other never drive level for long.
constexpr float kLaneBand = 0.6f;
constexpr float kSteerRate = 3;      // Share of the way to the heading, and to the speed, a second.
constexpr float kSpinDownRate = 10;  // The same for the angular velocity.
constexpr float kAlignedDegrees = 1.5f;
// Lane keeping counts the sideways speed as the way it covers in this time.
constexpr float kDriftSeconds = 1;  // s

// Trigger volume, as shares of the body box; a bus has fixed sizes.
constexpr float kTriggerWidthShare = 1.5f, kTriggerLengthShare = 4;
constexpr float kBusTriggerWidth = 2.5f, kBusTriggerLength = 25, kBusTriggerCentre = 7.9f;  // m

// Lane clearance: the box tested in a lane is at least this large (half-extents), and a car without a body box
// counts as this large.
constexpr Vec3 kLaneProbeMinimum{1.25f, 1, 8};
constexpr Vec3 kDefaultBodyExtents{1.2f, 1, 2.5f};
// A player's car keeps a lane from being clear from this far behind the traffic car on: it comes up fast.
constexpr float kPlayerLookBehind = 60;  // m
// A player's car this far beyond the lane's edge keeps it from being clear as well: it may be moving into it.
constexpr float kPlayerMovingOver = 1.75f;  // m

// The player's car, or an opponent's, that the collider belongs to.
const ZD_PlayerHandler* PlayerCarOf(const Collider& collider) {
    const Ref<Rigidbody> body = collider.AttachedRigidbody();
    return body ? body->Object().Get<ZD_PlayerHandler>().Get() : nullptr;
}

float StepSeconds() {
    return Time::Delta();
}

int TrafficLayerIndex() {
    const auto settings = ZD_RoadwispProperties::Instance();
    return settings && settings->trafficCarsLayer ? std::countr_zero(settings->trafficCarsLayer) : -1;
}

}  // namespace

ZD_TrafficPooling* ZD_TrafficCar::ZD_TrafficPoolingInstance() const {
    return ZD_TrafficPooling::Instance().Get();
}

void ZD_TrafficCar::OnCreate() {
    SceneObject& car = Object();
    rigid = car.GetOrAdd<Rigidbody>();
    rigid->SetDrag(kDrag);
    rigid->SetAngularDrag(kAngularDrag);
    rigid->SetMaxAngularVelocity(kMaxAngularVelocity);
    rigid->SetConstraints(BodyConstraints::FreezePositionY | BodyConstraints::FreezeRotationX |
                          BodyConstraints::FreezeRotationZ);
    distance = kFreeRoad;
    if (!bodyCollider) bodyCollider = car.GetInChildren<BoxCollider>(Search::WithInactive);

    gridlockVisualAdapter = car.GetOrAdd<ZD_GridlockTrafficVisualAdapter>();
    gridlockVisualAdapter->Apply(this);

    ConfigureTrafficLights();
    ConfigureTrafficGlassMaterials();
    if (bodyCollider) MakeTriggerVolume();

    headlightsOn = false;
    engineSoundSource = ZD_CreateAudioSource::NewAudioSource(car, "Engine Sound", kEngineMinDistance,
                                                             kEngineMaxDistance, 1, engineSound, true, true, false);
    engineSoundSource->pitch = kEnginePitch;
    _maximumSpeed = maximumSpeed;

    if (const int layer = TrafficLayerIndex(); layer >= 0) {
        car.SetLayer(layer);
        for (const Ref<SceneObject>& child : car.Children()) child->SetLayer(layer);
    }
    if (triggerCollider) triggerCollider->Object().SetLayer(LayerNamed(kTriggerLayerName));

    networked = TrafficHooks::isRemoteCopy && TrafficHooks::isRemoteCopy(car);
    if (networked) return;
    CallRepeating("SpeedUp", kSpeedUpPeriod, kSpeedUpPeriod, [this] { SpeedUp(); });
    Random& random = Random::Game();
    const auto seconds = [&random] {
        return static_cast<float>(random.Range(kLaneChangeFirstSeconds, kLaneChangeLastSeconds + 1));
    };
    const float first = seconds();
    const float period = seconds();
    CallRepeating("ChangeLines", first, period, [this] { ChangeLines(); });
}

float ZD_TrafficCar::FreeRoadSpeed() const {
    const float desired = maximumSpeed * Clamp01((kFreeRoad - kStopGap) / kFreeRoad);
    // The velocity closes on the desired one at the steering rate while the drag takes its share away.
    return desired * kSteerRate / (kSteerRate + kDrag);
}

void ZD_TrafficCar::Nudge(float share, float seconds) {
    nudgeShare_ = share;
    nudgeSeconds_ = seconds;
}

void ZD_TrafficCar::MakeTriggerVolume() {
    const BoxCollider& body = *bodyCollider;
    SceneObject& volume = Object().AddChild(std::string(kTriggerName));
    volume.SetPose(body.WorldBounds().Center(), body.Object().Rotation());
    volume.SetLocalScale(body.Object().LocalScale());
    const Vec3 size = body.Size(), centre = body.Center();
    const float length = std::max(isBusTrafficCar ? kBusTriggerLength : kTriggerLengthShare * size.z, sensingReach);
    BoxCollider& trigger = volume.Add<BoxCollider>();
    trigger.SetTrigger(true);
    trigger.SetSensesBodiesOnly(true);
    trigger.SetSize({isBusTrafficCar ? kBusTriggerWidth : kTriggerWidthShare * size.x, size.y, length});
    trigger.SetCenter({centre.x, 0, isBusTrafficCar ? kBusTriggerCentre : centre.z + length / 2 - size.z / 2});
    triggerCollider = trigger;
}

void ZD_TrafficCar::OnMessage(std::string_view name) {
    if (name == kSelectorMessage) ChangeLinesBySelector();
}

void ZD_TrafficCar::OnUpdate() {
    const float seconds = Time::Delta();
    spawnProtection += seconds;
    Lights(seconds);
    Wheels(seconds);
}

void ZD_TrafficCar::OnPhysicsStep() {
    if (networked || !rigid) return;
    const float seconds = StepSeconds();
    if (crashed) {
        desiredSpeed = Lerp(desiredSpeed, 0, Clamp01(seconds));
    } else {
        nudgeSeconds_ = std::max(nudgeSeconds_ - seconds, 0.0f);
        const float trip = maximumSpeed * (nudgeSeconds_ > 0 ? nudgeShare_ : 1);
        const float held = trip * Clamp01((distance - kStopGap) / kFreeRoad);
        const bool eased = easedBraking > 0 && distance > 2 * kStopGap;
        desiredSpeed = eased ? std::max(held, desiredSpeed - easedBraking * seconds) : held;
    }
    brakingOn = distance < kFreeRoad;

    const bool steering = !crashed && (!TrafficHooks::TwoWay() || forcedLineChange);
    if (steering) rigid->MoveRotation(Slerp(rigid->Rotation(), steeringAngle, seconds * kSteerRate));
    const Vec3 forward = rigid->Rotation() * kForward;
    rigid->SetVelocity(Slerp(rigid->Velocity(), forward * desiredSpeed, seconds * kSteerRate));
    rigid->SetAngularVelocity(Lerp(rigid->AngularVelocity(), Vec3{}, seconds * kSpinDownRate));
    if (steering) Steer(seconds);
    OvertakeWhenHeldBack(seconds);
    nearestSensed_ = kNoneSensed;
}

void ZD_TrafficCar::Steer(float seconds) {
    currentLine = std::clamp(currentLine, 0, GetLastLineIndex());
    const ZD_TrafficPooling* pool = ZD_TrafficPoolingInstance();
    const float x = Object().Position().x;
    // Towards the smaller x is a left turn for a car that faces along the road, a right one for an oncoming car.
    const float leftTurn = -kLaneChangeHeading * Sign((GetDefaultSteeringRotation() * kForward).z);
    switch (changingLines) {
        case ChangingLines::Left: {
            if (!CanMoveToLine(currentLine - 1)) {
                StopLineChange(true);
            } else if (x <= pool->lines[currentLine - 1]->Position().x + kLaneReached) {
                --currentLine;
                PaceToLane();
                StopLineChange(true);
            } else {
                steeringAngle = Quat::AngleAxis(leftTurn, kUp) * GetDefaultSteeringRotation();
                signalsOn = SignalsOn::Left;
            }
            break;
        }
        case ChangingLines::Right: {
            if (!CanMoveToLine(currentLine + 1)) {
                StopLineChange(true);
            } else if (x >= pool->lines[currentLine + 1]->Position().x - kLaneReached) {
                ++currentLine;
                PaceToLane();
                StopLineChange(true);
            } else {
                steeringAngle = Quat::AngleAxis(-leftTurn, kUp) * GetDefaultSteeringRotation();
                signalsOn = SignalsOn::Right;
            }
            break;
        }
        case ChangingLines::Straight: {
            steeringAngle = KeepLane();
            if (!forcedLineChange) break;
            forcedLineSettleTimer -= seconds;
            if (AngleDegrees(rigid->Rotation(), steeringAngle) <= kAlignedDegrees || forcedLineSettleTimer <= 0) {
                forcedLineChange = false;
                forcedLineSettleTimer = 0;
            }
            break;
        }
    }
}

Quat ZD_TrafficCar::KeepLane() const {
    const Quat heading = GetDefaultSteeringRotation();
    const ZD_TrafficPooling* pool = ZD_TrafficPoolingInstance();
    if (laneKeeping <= 0 || !pool || currentLine >= static_cast<int>(pool->lines.size()) || !pool->lines[currentLine])
        return heading;
    const float off = Object().Position().x - pool->lines[currentLine]->Position().x;
    const float drift = rigid ? rigid->Velocity().x * kDriftSeconds : 0;
    const float towardsSmallerX = std::clamp(laneKeeping * (off + drift), -kLaneChangeHeading, kLaneChangeHeading);
    // A turn towards the smaller x is a left one for a car that faces along the road, a right one for an oncoming car.
    return Quat::AngleAxis(-towardsSmallerX * Sign((heading * kForward).z), kUp) * heading;
}

void ZD_TrafficCar::OvertakeWhenHeldBack(float seconds) {
    const bool held = nearestSensed_ < kFreeRoad && !crashed && changingLines == ChangingLines::Straight;
    heldBack_ = held ? heldBack_ + seconds : 0;
    if (overtakeAfter <= 0 || heldBack_ < overtakeAfter) return;
    heldBack_ = 0;
    ChangeLines();
}

Quat ZD_TrafficCar::GetDefaultSteeringRotation() const {
    return TrafficHooks::TwoWay() && Object().Position().x <= 0 ? Quat::AngleAxis(180, kUp) : Quat{};
}

int ZD_TrafficCar::GetLastLineIndex() const {
    const ZD_TrafficPooling* pool = ZD_TrafficPoolingInstance();
    return pool && !pool->lines.empty() ? static_cast<int>(pool->lines.size()) - 1 : 0;
}

bool ZD_TrafficCar::CanMoveToLine(int line) const {
    const ZD_TrafficPooling* pool = ZD_TrafficPoolingInstance();
    if (!pool || line < 0 || line >= static_cast<int>(pool->lines.size()) || !pool->lines[line]) return false;
    if (!KeepsTo(line)) return false;
    if (!TrafficHooks::TwoWay()) return true;
    return (Object().Position().x <= 0) == (pool->lines[line]->Position().x <= 0);
}

bool ZD_TrafficCar::KeepsTo(int line) const {
    const ZD_TrafficPooling* pool = ZD_TrafficPoolingInstance();
    return slowLanes <= 0 || !pool || pool->SlowSideRank(line) < slowLanes;
}

bool ZD_TrafficCar::IsLineClear(int line) const {
    const ZD_TrafficPooling* pool = ZD_TrafficPoolingInstance();
    if (!pool || line < 0 || line >= static_cast<int>(pool->lines.size()) || !pool->lines[line]) return false;
    const Vec3 body = bodyCollider ? bodyCollider->WorldBounds().Extents() : kDefaultBodyExtents;
    const Vec3 here = Object().Position();
    const Vec3 centre{pool->lines[line]->Position().x, here.y, here.z};
    const auto settings = ZD_RoadwispProperties::Instance();
    const LayerMask traffic = settings ? settings->trafficCarsLayer : 0;
    const Vec3 half = Max(body, kLaneProbeMinimum);
    const auto taken = [&](Vec3 at, Vec3 extents) {
        for (const Ref<Collider>& collider :
             Physics::OverlapBox(at, extents, GetDefaultSteeringRotation(), traffic, Triggers::Ignore)) {
            if (!collider) continue;
            const Ref<ZD_TrafficCar> owner = collider->Object().GetInParent<ZD_TrafficCar>();
            if (owner && owner.Get() != this) return true;
        }
        return false;
    };
    if (taken(centre, half)) return false;
    if (changeRoom > 0 && taken(centre, {half.x, half.y, 2 * body.z + changeRoom})) return false;
    // Nor does a car move over in front of a player's car coming up in that lane.
    const float along = (GetDefaultSteeringRotation() * kForward).z;
    for (const Ref<ZD_PlayerHandler>& player : FindAll<ZD_PlayerHandler>()) {
        const Vec3 offset = player->Object().Position() - centre;
        const float ahead = offset.z * along;
        // One behind this car in its own lane is what it moves over for; one beside the lane may be on its way in.
        const bool behindThis = std::abs(player->Object().Position().x - here.x) < half.x + kLaneProbeMinimum.x;
        const float reach = half.x + kLaneProbeMinimum.x + (behindThis ? 0 : kPlayerMovingOver);
        if (std::abs(offset.x) < reach && ahead < half.z && ahead > -kPlayerLookBehind) return false;
    }
    return true;
}

void ZD_TrafficCar::StopLineChange(bool settle) {
    signalsOn = SignalsOn::Off;
    changingLines = ChangingLines::Straight;
    steeringAngle = GetDefaultSteeringRotation();
    forcedLineChange = settle && TrafficHooks::TwoWay();
    forcedLineSettleTimer = forcedLineChange ? kSettleSeconds : 0;
}

ZD_TrafficCar::ChangingLines ZD_TrafficCar::ChooseLane() const {
    const bool left = CanMoveToLine(currentLine - 1) && IsLineClear(currentLine - 1);
    const bool right = CanMoveToLine(currentLine + 1) && IsLineClear(currentLine + 1);
    if (left && right) return Random::Game().Range(0, 2) == 0 ? ChangingLines::Left : ChangingLines::Right;
    if (left) return ChangingLines::Left;
    if (right) return ChangingLines::Right;
    return ChangingLines::Straight;
}

void ZD_TrafficCar::ChangeLines() {
    if (TrafficHooks::TwoWay() || changingLines != ChangingLines::Straight) return;
    changingLines = ChooseLane();
}

void ZD_TrafficCar::ChangeLinesBySelector() {
    if (forcedLineChange && changingLines != ChangingLines::Straight) return;
    if (TrafficHooks::TwoWay()) StopLineChange(false);
    const ChangingLines chosen = ChooseLane();
    if (chosen == ChangingLines::Straight) return;
    changingLines = chosen;
    forcedLineChange = true;
}

void ZD_TrafficCar::PaceToLane() {
    const ZD_TrafficPooling* pool = ZD_TrafficPoolingInstance();
    if (!lanePaced || !pool) return;
    // The trip's draw, moved into the lane's share of the spread: the lowest part for the slow lane.
    const float lanes = static_cast<float>(pool->CarriagewayLanes(currentLine));
    const float paced = (static_cast<float>(pool->SlowSideRank(currentLine)) + kLaneBand * tripShare_) / lanes;
    maximumSpeed = _maximumSpeed * (1 + (kTripSpeedSpread - 1) * paced);
}

void ZD_TrafficCar::OnReAligned() {
    crashed = false;
    spawnProtection = 0;
    if (rigid) {
        rigid->SetVelocity({});
        rigid->SetAngularVelocity({});
    }
    changingLines = ChangingLines::Straight;
    forcedLineChange = false;
    forcedLineSettleTimer = 0;
    signalsOn = SignalsOn::Off;
    maximumSpeed = Random::Game().Range(_maximumSpeed, kTripSpeedSpread * _maximumSpeed);
    tripShare_ = (maximumSpeed - _maximumSpeed) / ((kTripSpeedSpread - 1) * _maximumSpeed);
    PaceToLane();
    distance = kFreeRoad;
    heldBack_ = 0;
    nudgeSeconds_ = 0;
    if (gridlockVisualAdapter) gridlockVisualAdapter->RefreshAppearance(this);
}

void ZD_TrafficCar::OnContactEnter(const Contact& /*contact*/) {
    if (crashed || spawnProtection < kSpawnProtection) return;
    crashed = true;
    signalsOn = SignalsOn::All;
}

void ZD_TrafficCar::OnTriggerStay(Collider& other) {
    if (networked || other.IsTrigger() || other.Object().IsInside(Object())) return;
    const auto settings = ZD_RoadwispProperties::Instance();
    if (!settings) return;
    // A player's car ahead holds a car back as another traffic car would; one that crashed stands in the lane.
    if (MaskOf(other.Object().Layer()) != settings->trafficCarsLayer && !PlayerCarOf(other)) return;
    // Only a car ahead holds this one back. Two cars side by side, one of them changing lanes, reach into each
    // other's volumes; were each held back by the other, both would stand still for good.
    const Vec3 toOther = other.Object().Position() - Object().Position();
    if (Dot(toOther, Object().Forward()) <= 0) return;
    nearestSensed_ = std::min(nearestSensed_, Distance(Object().Position(), other.Object().Position()));
    // A car farther than the free road's reading is as good as none: the car drives no faster for seeing it.
    distance = std::min(nearestSensed_, kFreeRoad);
}

}  // namespace dravelin
