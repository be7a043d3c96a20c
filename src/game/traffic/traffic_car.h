#pragma once

#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/contact.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/light.h"
#include "engine/render/material.h"

namespace dravelin {

class ZD_TrafficPooling;
class ZD_GridlockTrafficVisualAdapter;

// A traffic car: a simple body that drives straight along its lane at the speed the gap ahead allows, changes lanes
// now and then or when a car behind flashes it, and shows its indicators, brake lights and hazards.
class ZD_TrafficCar : public Component, public ContactListener, public TriggerListener {
public:
    enum class ChangingLines { Straight = 0, Right = 1, Left = 2 };
    enum class SignalsOn { Off = 0, Right = 1, Left = 2, All = 3 };

    static constexpr std::string_view kTriggerName = "TriggerVolume";
    static constexpr std::string_view kTriggerLayerName = "TrafficCarVolume";
    static constexpr std::string_view kSelectorMessage = "ChangeLinesBySelector";
    // What the sensed distance reads with nothing ahead, in metres.
    static constexpr float kFreeRoad = 50;
    // No speed at or below this gap, full speed from this plus kFreeRoad.
    static constexpr float kStopGap = 10;
    static constexpr float kSpeedUpPeriod = 4;       // s
    static constexpr float kSpawnProtection = 0.5f;  // s without crashing after each placement
    static constexpr float kLaneChangeHeading = 5;   // degrees off the lane while changing
    static constexpr float kLaneReached = 0.5f;      // m from the target lane's x
    static constexpr float kSettleSeconds = 0.85f;

    ZD_TrafficPooling* ZD_TrafficPoolingInstance() const;

    Ref<Rigidbody> rigid;
    bool crashed = false;
    Ref<BoxCollider> bodyCollider;
    Ref<BoxCollider> triggerCollider;
    ChangingLines changingLines = ChangingLines::Straight;
    int currentLine = 0;
    float maximumSpeed = 10;   // m/s, this trip
    float _maximumSpeed = 10;  // m/s, the base
    float desiredSpeed = 0;    // m/s
    float distance = kFreeRoad;
    Quat steeringAngle;
    std::vector<Ref<SceneObject>> wheelModels;
    float wheelRotation = 0;  // degrees
    std::vector<Ref<Light>> headLights, brakeLights, signalLights;
    bool headlightsOn = false;
    bool brakingOn = false;
    bool forcedLineChange = false;
    float forcedLineSettleTimer = 0;
    SignalsOn signalsOn = SignalsOn::Off;
    float signalTimer = 0;      // 0..1
    float spawnProtection = 0;  // s since the last placement
    AudioClipPtr engineSound;
    Ref<AudioSource> engineSoundSource;
    bool networked = false;
    bool isBusTrafficCar = false;
    // The least length of the trigger volume, from the car's rear: the hold-back eases off to full speed only at
    // 60 m, and a volume of four car lengths would keep a follower at a sixth of its speed.
    float sensingReach = 0;  // m
    // When above zero, a car held back by a gap of more than twice the stop gap slows at most this fast, as a
    // driver eases off for a car that moved in well ahead; at zero, and nearer, it takes the held-back speed at once.
    float easedBraking = 0;  // m/s²
    // When above zero, a car keeps to the middle of its lane: off it, or drifting off it, the car turns back by this
    // many degrees a metre, its sideways speed counting as the metres that it covers in a second, at most by the
    // lane-change heading. A lane change then ends in the new lane's middle rather than beyond it. At zero a car
    // drives straight on wherever a change left it.
    float laneKeeping = 0;  // degrees a metre
    // When above zero, a car held back by a car ahead for this long looks for a free lane beside to pass it in, as
    // a driver stuck behind a slower one does; at zero, it keeps to its lane until its next timed change.
    float overtakeAfter = 0;  // s
    // When above zero, a lane is clear to move into only with no other car in it nearer than this, bumper to bumper,
    // ahead of the car or behind it, so that a car that moves over neither stands on its brakes behind the car that
    // it moves in behind nor makes the one behind it do so. At zero only a car beside it blocks a lane.
    float changeRoom = 0;  // m
    // When set, the speed of each trip comes from the lane's share of the spread: the slow lane at the carriageway's
    // right edge the lowest, the lane farthest from it the highest, so that the lanes draw past each other and a car
    // seldom catches up with the one ahead in its own lane. A car that changes lanes takes the new lane's pace. When
    // not, any speed of the spread in any lane.
    bool lanePaced = false;
    // When above zero, the car keeps to this many lanes at the slow side of its carriageway, as a lorry does: it is
    // placed only there and changes only between them.
    int slowLanes = 0;
    Ref<ZD_GridlockTrafficVisualAdapter> gridlockVisualAdapter;

    void ChangeLinesBySelector();
    void OnReAligned();
    void SpeedUp() { distance = kFreeRoad; }
    // The speed that the car settles at on a free road, for its drag and the free road's reading.
    float FreeRoadSpeed() const;
    // For that long the car drives at that share of its trip's speed, as a driver who pulls away from a row of cars
    // or drops back from it.
    void Nudge(float share, float seconds);
    bool Nudged() const { return nudgeSeconds_ > 0; }
    void ChangeLines();
    bool IsLineClear(int line) const;
    bool CanMoveToLine(int line) const;
    // Whether the car may drive in that lane at all, by its slow lanes.
    bool KeepsTo(int line) const;
    void StopLineChange(bool settle);
    Quat GetDefaultSteeringRotation() const;
    int GetLastLineIndex() const;
    void ConfigureTrafficLights();
    void ConfigureTrafficGlassMaterials();
    static void DisableTrafficLights(const std::vector<Ref<Light>>& lights);
    static bool IsTransparentWhiteGlass(const Material& material);
    static bool TryGetMaterialColor(const Material& material, Color& color);
    void Lights(float seconds);
    void Wheels(float seconds);

    void OnContactEnter(const Contact& contact) override;
    void OnTriggerStay(Collider& other) override;

protected:
    void OnCreate() override;
    void OnMessage(std::string_view name) override;

private:
    void OnUpdate() override;
    void OnPhysicsStep() override;
    void MakeTriggerVolume();
    void Steer(float seconds);
    // The heading that keeps the car to its lane's middle, or the default heading without lane keeping.
    Quat KeepLane() const;
    void OvertakeWhenHeldBack(float seconds);
    // Left or Right when a lane beside is free, else Straight.
    ChangingLines ChooseLane() const;
    // The trip's speed from its share of the spread and the lane it drives in, with lane pacing.
    void PaceToLane();

    // The nearest car that the trigger volume told of since the last step. A long volume holds several cars at
    // once, and the car must keep its distance from the nearest, whichever it is told of last.
    float nearestSensed_ = kNoneSensed;
    static constexpr float kNoneSensed = 1e9f;  // m
    float heldBack_ = 0;                        // s
    float tripShare_ = 0;                       // of the speed spread, drawn at each placement
    float nudgeShare_ = 1;
    float nudgeSeconds_ = 0;
};

}  // namespace dravelin
