#pragma once

#include <optional>
#include <string>

#include "engine/audio/audio_source.h"
#include "engine/physics/contact.h"
#include "engine/physics/rigidbody.h"
#include "game/race/car_link.h"
#include "game/race/gameplay_handler.h"

namespace dravelin {

// Where a near miss passed the car, as the score pop-ups show it.
enum class NearMissSide { Left = 0, Right = 1, Center = 2 };

// The game's part of every drivable car. On the local player's car in a race it keeps the run: distance, score,
// overspeed and opposite-direction time, near misses and combos, the time limit, the bomb, the way back onto the
// road, and the end of the run, which it credits once.
class ZD_PlayerHandler : public Component, public ContactListener {
public:
    // Points of a near miss: 100, times the combo over 1.5 once that reaches 1, at most 20 times.
    static constexpr float kNearMissPoints = 100;
    static constexpr float kComboDivisor = 1.5f;
    static constexpr float kComboFactorCap = 20;
    static constexpr float kComboSeconds = 3;
    static constexpr float kNearMissReach = 2;  // m, to each side of the centre of mass.
    // Score per km/h and second.
    static constexpr float kScorePerKmhSecond = 0.05f;
    // Bomb: armed above this speed, it heals while faster and drains while slower; a crash costs this per unit.
    static constexpr float kBombArmSpeed = 80;  // km/h
    static constexpr float kBombHealPerSecond = 5;
    static constexpr float kBombDrainPerSecond = 10;
    static constexpr float kBombHealthPerStrength = 3;
    static constexpr float kBombFullHealth = 100;
    // The car goes back on the road below this speed or this far off the road's line.
    static constexpr float kResetSpeed = 15;     // km/h
    static constexpr float kResetDistance = 10;  // m, sideways or up and down
    static constexpr Vec3 kResetLift{0, 2.5f, 0};
    static constexpr float kResetAhead = 15;     // m
    static constexpr float kResetVelocity = 12;  // m/s
    // Impulse per unit of crash strength, N s.
    static constexpr float kImpulsePerStrength = 1000;
    static constexpr float kMinimumAngularDrag = 0.1f;
    static constexpr float kGroundProbe = 10;                              // m below the first wheel
    static constexpr float kHornFade = 25;                                 // Share of the way per second.
    static constexpr float kHornMinDistance = 10, kHornMaxDistance = 100;  // m
    // The lane selector: a ball swept ahead from above the centre of mass.
    static constexpr float kSelectorLift = 0.75f;   // m
    static constexpr float kSelectorRadius = 3;     // m
    static constexpr float kSelectorReach = 65;     // m
    static constexpr float kSelectorSideways = 5;   // m off the line ahead, at most
    static constexpr float kSelectorAngle = 18;     // degrees off the line ahead, at most
    static constexpr float kSameWay = 0.35f;        // least dot product of the two headings
    static constexpr float kSameLaneGap = 0.75f;    // m between lanes that count as one
    static constexpr float kLanelessReach = 2.25f;  // m sideways, when there are no lanes

    static inline Event<ZD_PlayerHandler&, int, NearMissSide> OnNearMiss;

    Ref<CarLink> carController;
    Ref<Rigidbody> rigid;
    bool canCrash = true;
    bool crashed = false;
    float score = 0;
    float timeLeft = 100;  // s
    int combo = 0;
    int maxCombo = 0;
    float distanceToNextPlayer = -9999;  // m
    float speed = 0;                     // km/h
    float distance = 0;                  // km
    float highSpeedCurrent = 0;
    float highSpeedTotal = 0;
    float opposideDirectionCurrent = 0;
    float opposideDirectionTotal = 0;
    // Set when the race starts, so that the run's distance is what was driven since.
    Vec3 previousPosition;
    std::optional<std::string> currentTrafficCarNameLeft;
    std::optional<std::string> currentTrafficCarNameRight;
    int nearMisses = 0;
    float comboTime = 0;
    bool bombTriggered = false;
    float bombHealth = kBombFullHealth;
    Ref<AudioSource> hornSource;
    // Cars of an online race that this machine does not drive leave the run to their own machine.
    bool remote = false;

    // Ends the run, once: control and engine off, the earnings credited and saved, the controller told.
    void GameOver();
    void CheckStatus();
    void CheckNearMiss();
    // Sets the car on the ground below its first wheel, at the height its suspension holds it.
    void CheckGroundGap();
    // A traffic car that the flashing lights may ask out of the way: there, ahead, going the same way, in the lane.
    bool CanWarnTrafficWithSelector(const SceneObject& traffic, Vec3 origin) const;
    bool IsTrafficInSelectorLane(const SceneObject& traffic) const;
    // The index of the lane nearest to x, the first on ties; -1 for no lanes.
    static int GetClosestTrafficLine(float x, const std::vector<float>& lanes);
    // After the world moved by the offset, so the move counts as no distance.
    void WorldShifted(Vec3 offset);
    // The earnings that a run with these totals pays.
    static RaceEarnings Earnings(float distanceKm, int nearMisses, float highSpeedSeconds, float oppositeSeconds);
    // Points of the near miss that brings the combo to this count.
    static float NearMissPoints(int combo);
    // The impulse of a hit, N s: what the physics gave in the touch's first step, or, when more, what stops the
    // bodies' closing along the contact's normal as they met. The physics makes its contacts a little before two
    // bodies meet and then holds them apart only by what they would overlap, so the first step may carry a small
    // share of even a hard hit.
    static float HitImpulse(const Contact& contact, float ownMass);

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnContactEnter(const Contact& contact) override;

private:
    void OnUpdate() override;
    void OnPhysicsStep() override;
    // The race runs this car's rules now.
    bool Counts() const;
    void UpdateBomb(float seconds);
    void SideCheck(Vec3 origin, Vec3 direction, std::optional<std::string>& remembered, NearMissSide side);
    void NearMiss(NearMissSide side);
    void Explode();
    void UpdateHorn(float seconds);
    void SelectLane(Vec3 origin);
};

}  // namespace dravelin
