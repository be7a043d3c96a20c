/*
 * Runs the local car's race in two loops that share the same fields. The frame update turns speed
 * and position into score, times, bomb health and resets, while the physics step looks for near
 * misses, flashes traffic out of the lane and works the horn. Both stop once `crashed` is set,
 * which GameOver does on the first call that time running out, the bomb or a hard hit makes. That
 * call turns the totals into cash, saves them and hands the result to the gameplay handler.
 * `speed` is refreshed in the frame update, so physics code reads the last frame's value.
 */
#include "game/race/player_handler.h"

#include <algorithm>
#include <cmath>

#include "engine/core/maths.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/scene/template.h"
#include "game/common/create_audio_source.h"
#include "game/common/roadwisp_properties.h"
#include "game/race/race_hooks.h"
#include "game/record/database.h"
#include "vehicle/car_wheel.h"

namespace dravelin {

RaceEarnings ZD_PlayerHandler::Earnings(float distanceKm, int misses, float highSpeedSeconds, float oppositeSeconds) {
    // Without settings there are no rates, so the run pays nothing. Each product is taken in
    // double and then floored on its own, so fractions of two earnings never add up to a whole
    // coin.
    const auto settings = ZD_RoadwispProperties::Instance();
    if (!settings) return {};
    return {FloorToInt(double{distanceKm} * settings->_totalDistanceMoneyMP),
            FloorToInt(static_cast<double>(misses) * settings->_totalNearMissMoneyMP),
            FloorToInt(double{highSpeedSeconds} * settings->_totalOverspeedMoneyMP),
            FloorToInt(double{oppositeSeconds} * settings->_totalOppositeDirectionMP)};
}

float ZD_PlayerHandler::NearMissPoints(int comboCount) {
    // Combo 1 gives 0.67 and stays at 100 points, combo 2 gives about 133 and combo 3 gives 200.
    // From combo 30 on the factor is capped at 20, which is 2000 points.
    const float factor = static_cast<float>(comboCount) / kComboDivisor;
    return factor < 1 ? kNearMissPoints : kNearMissPoints * std::min(factor, kComboFactorCap);
}

void ZD_PlayerHandler::OnCreate() {
    carController = Object().Get<CarLink>();
    rigid = Object().Get<Rigidbody>();
    if (rigid) {
        rigid->SetDrag(0);
        // Raises a low angular drag to the minimum but keeps a higher one that the car came with.
        rigid->SetAngularDrag(std::max(rigid->AngularDrag(), kMinimumAngularDrag));
    }
}

void ZD_PlayerHandler::OnEnable() {
    // Comes before the remote check, so the engines of remote cars are started as well.
    if (carController && !carController->EngineRunning()) carController->SetEngineRunning(true);
    // An existing horn marks the setup as done: enabling the car again neither places it on the
    // ground anew nor adds a second horn.
    if (remote || hornSource) return;
    CheckGroundGap();
    const auto settings = ZD_RoadwispProperties::Instance();
    hornSource = ZD_CreateAudioSource::NewAudioSource(Object(), "Horn", kHornMinDistance, kHornMaxDistance, 1,
                                                      settings ? settings->hornClip : nullptr, true, false, false);
}

void ZD_PlayerHandler::CheckGroundGap() {
    const Ref<CarWheel> wheel = Object().GetInChildren<CarWheel>();
    if (!wheel) return;
    const Vec3 at = wheel->Object().Position();
    const auto hit = Physics::Raycast(at, -kUp, kGroundProbe, kAllLayers, Triggers::Ignore);
    if (!hit) return;
    const Vec3 car = Object().Position();
    // Adds up from the ground: the car's height over its wheel, the wheel's radius and half the
    // suspension travel. With ground at 0, a 0.1 m offset, a 0.35 m radius and 0.2 m of travel,
    // the car stands at 0.55 m.
    const float height = hit->point.y + std::abs(car.y - at.y) + wheel->radius + wheel->suspensionDistance / 2;
    Object().SetPosition({car.x, height, car.z});
    // The body gets the same target as the object, so that the two agree on where the car is.
    if (rigid) rigid->MovePosition({car.x, height, car.z});
}

bool ZD_PlayerHandler::Counts() const {
    return !remote && !crashed && ZD_GamePlayHandler::Instance();
}

void ZD_PlayerHandler::OnUpdate() {
    const Ref<ZD_GamePlayHandler> race = ZD_GamePlayHandler::Instance();
    // Counts() has to be asked first: it is what proves that `race` is not null before gameStarted
    // is read.
    if (!Counts() || !race->gameStarted) return;
    const auto settings = ZD_RoadwispProperties::Instance();
    const float seconds = Time::Delta();
    const float minimumForScore = settings ? static_cast<float>(settings->_minimumSpeedForGainScore) : 0;
    const float minimumForHighSpeed = settings ? static_cast<float>(settings->_minimumSpeedForHighSpeed) : 0;

    speed = carController ? carController->Speed() : 0;
    const Vec3 position = Object().Position();
    // Metres become kilometres here. This relies on previousPosition having been set at the start
    // and moved along by WorldShifted.
    distance += (position - previousPosition).Length() / 1000;
    previousPosition = position;

    // At a steady 100 km/h this adds 5 points a second, whatever the frame rate.
    if (speed >= minimumForScore) score += speed * (seconds * kScorePerKmhSecond);
    if (speed >= minimumForHighSpeed) {
        highSpeedCurrent += seconds;
        highSpeedTotal += seconds;
    } else {
        highSpeedCurrent = 0;
    }
    // Half the high speed minimum is enough here: with a minimum of 100, driving at 50 on the side
    // where x is 0 or less counts. The current time restarts when a condition fails, while the
    // total is kept for the earnings.
    if (speed >= 0.5f * minimumForHighSpeed && position.x <= 0 && race->mode == ZD_GamePlayHandler::Mode::TwoWay) {
        opposideDirectionCurrent += seconds;
        opposideDirectionTotal += seconds;
    } else {
        opposideDirectionCurrent = 0;
    }
    if (race->mode == ZD_GamePlayHandler::Mode::TimeAttack) {
        timeLeft -= seconds;
        if (timeLeft < 0) {
            timeLeft = 0;
            GameOver();
        }
    }
    comboTime += seconds;
    if (race->mode == ZD_GamePlayHandler::Mode::Bomb) UpdateBomb(seconds);
    // NearMiss sets comboTime back to 0, so a combo lasts until three seconds pass without another
    // one.
    if (comboTime >= kComboSeconds) combo = 0;
    CheckStatus();
}

void ZD_PlayerHandler::UpdateBomb(float seconds) {
    if (crashed) return;
    // The first frame above 80 km/h only arms the bomb; healing starts with the next. Exactly 80
    // already drains. From full health, ten seconds of slow driving set it off.
    if (speed > kBombArmSpeed) {
        if (bombTriggered) {
            bombHealth += kBombHealPerSecond * seconds;
        } else {
            bombTriggered = true;
        }
    } else if (bombTriggered) {
        bombHealth -= kBombDrainPerSecond * seconds;
    }
    if (bombHealth < 0) bombHealth = 0;
    if (bombHealth > kBombFullHealth) bombHealth = kBombFullHealth;
    // The clamp above makes the exact comparison with 0 reliable. Health that OnContactEnter took
    // off also takes effect here, at the next update.
    if (bombHealth == 0) Explode();
}

void ZD_PlayerHandler::Explode() {
    const auto settings = ZD_RoadwispProperties::Instance();
    if (settings && settings->explosionEffect) {
        settings->explosionEffect->Instantiate(Object().Position(), Object().Rotation());
    }
    // A kinematic body stays where it blew up: CheckStatus, which still runs later in the same
    // update, leaves such a body alone.
    if (rigid) rigid->SetKinematic(true);
    GameOver();
}

void ZD_PlayerHandler::CheckStatus() {
    const Ref<ZD_GamePlayHandler> race = ZD_GamePlayHandler::Instance();
    if (!rigid || rigid->IsKinematic() || !race || !race->gameStarted) return;
    const Vec3 position = Object().Position();
    // The car is left alone only if it is fast enough and near the road's line in both x and y;
    // failing one of them brings it back.
    if (speed > kResetSpeed && std::abs(position.x) <= kResetDistance && std::abs(position.y) <= kResetDistance) {
        return;
    }
    // A car at x 11 and z 200 is put at x 0, y 2.5 and z 215, facing along the road. The old
    // motion is then replaced by 12 m/s forward, about 43 km/h, which is well above the reset
    // speed.
    Object().SetPose(Vec3{0, 0, position.z + kResetAhead} + kResetLift, Quat{});
    rigid->SetAngularVelocity({});
    rigid->SetVelocity(kForward * kResetVelocity);
}

void ZD_PlayerHandler::OnPhysicsStep() {
    const Ref<ZD_GamePlayHandler> race = ZD_GamePlayHandler::Instance();
    if (!Counts() || !race->gameStarted) return;
    CheckNearMiss();
    UpdateHorn(Time::Delta());
}

void ZD_PlayerHandler::CheckNearMiss() {
    const Vec3 origin = carController ? carController->CenterOfMass() : Object().Position();
    SideCheck(origin, -Object().Right(), currentTrafficCarNameLeft, NearMissSide::Left);
    SideCheck(origin, Object().Right(), currentTrafficCarNameRight, NearMissSide::Right);
    if (carController && carController->HighBeam()) SelectLane(origin + kUp * kSelectorLift);
}

void ZD_PlayerHandler::SelectLane(Vec3 origin) {
    if (!RaceHooks::trafficCarOf) return;
    const Vec3 forward = Object().Forward();
    // The first hit that qualifies is asked and ends the search, so one call warns at most one
    // car.
    for (const RaycastHit& hit :
         Physics::SphereCastAll(origin, kSelectorRadius, forward, kSelectorReach, kAllLayers, Triggers::Ignore)) {
        if (!hit.collider) continue;
        const Ref<SceneObject> traffic = RaceHooks::trafficCarOf(*hit.collider);
        if (traffic && CanWarnTrafficWithSelector(*traffic, origin)) {
            traffic->SendMessage("ChangeLinesBySelector");
            return;
        }
    }
    if (!RaceHooks::trafficCars) return;
    Ref<SceneObject> nearest;
    float nearestAhead = kSelectorReach;
    // When the sweep finds no suitable car, all traffic is searched for the one least far ahead
    // within the reach, the sideways limit and the angle. A car 5 m to the side is too far off the
    // line at 12 m ahead (about 23 degrees) but fits at 20 m (14 degrees).
    for (const Ref<SceneObject>& traffic : RaceHooks::trafficCars()) {
        if (!traffic || !CanWarnTrafficWithSelector(*traffic, origin)) continue;
        const Vec3 d = traffic->Position() - origin;
        const float ahead = Dot(d, forward);
        if (ahead <= 0 || ahead > nearestAhead) continue;
        if ((d - forward * ahead).Length() > kSelectorSideways) continue;
        // Rounding can push the dot product slightly past 1, where acos has no result, hence the
        // clamp.
        const float angle = d.LengthSquared() > 0 ? std::acos(Clamp(Dot(d.Normalized(), forward), -1, 1)) : 0;
        if (angle * kDegreesPerRadian > kSelectorAngle) continue;
        if (nearest && ahead == nearestAhead) continue;
        nearest = traffic;
        nearestAhead = ahead;
    }
    if (nearest) nearest->SendMessage("ChangeLinesBySelector");
}

bool ZD_PlayerHandler::CanWarnTrafficWithSelector(const SceneObject& traffic, Vec3 origin) const {
    if (!traffic.IsActive()) return false;
    const Vec3 forward = Object().Forward();
    if (Dot(traffic.Position() - origin, forward) <= 0) return false;
    // A dot product of 0.35 allows headings up to about 70 degrees apart, so oncoming cars are
    // left out.
    if (Dot(forward, traffic.Forward()) < kSameWay) return false;
    return IsTrafficInSelectorLane(traffic);
}

bool ZD_PlayerHandler::IsTrafficInSelectorLane(const SceneObject& traffic) const {
    const std::vector<float> lanes = RaceHooks::trafficLanes ? RaceHooks::trafficLanes() : std::vector<float>{};
    if (lanes.empty()) return std::abs(traffic.Position().x - Object().Position().x) <= kLanelessReach;
    const int own = GetClosestTrafficLine(Object().Position().x, lanes);
    if (own < 0) return false;
    int theirs = RaceHooks::trafficLaneOf ? RaceHooks::trafficLaneOf(traffic) : -1;
    // A lane index that is missing or out of range is replaced by the lane nearest to the car,
    // which also keeps the lookup below within the list.
    if (theirs < 0 || theirs >= static_cast<int>(lanes.size()))
        theirs = GetClosestTrafficLine(traffic.Position().x, lanes);
    return theirs == own || std::abs(lanes[theirs] - lanes[own]) <= kSameLaneGap;
}

int ZD_PlayerHandler::GetClosestTrafficLine(float x, const std::vector<float>& lanes) {
    int closest = -1;
    for (int i = 0; i < static_cast<int>(lanes.size()); ++i) {
        if (closest < 0 || std::abs(lanes[i] - x) < std::abs(lanes[closest] - x)) closest = i;
    }
    return closest;
}

void ZD_PlayerHandler::SideCheck(Vec3 origin, Vec3 direction, std::optional<std::string>& remembered,
                                 NearMissSide side) {
    const auto settings = ZD_RoadwispProperties::Instance();
    const LayerMask traffic = settings ? settings->trafficCarsLayer : 0;
    const auto hit = Physics::Raycast(origin, direction, kNearMissReach, traffic, Triggers::Hit);
    // While a solid traffic car is alongside it is only remembered. The near miss is scored on the
    // first step in which the ray no longer finds one, so a long pass counts once.
    if (hit && hit->collider && !hit->collider->IsTrigger()) {
        remembered = hit->collider->Object().Name();
        return;
    }
    const float minimumForScore = settings ? static_cast<float>(settings->_minimumSpeedForGainScore) : 0;
    if (remembered && speed > minimumForScore) NearMiss(side);
    // Forgotten even when the car was too slow to score, so speeding up afterwards earns nothing
    // for that pass.
    remembered.reset();
}

void ZD_PlayerHandler::NearMiss(NearMissSide side) {
    ++nearMisses;
    ++combo;
    maxCombo = std::max(maxCombo, combo);
    comboTime = 0;
    // Taken after the combo went up, so the first near miss counts as combo 1. The score keeps the
    // fraction, while listeners get whole points: 133.3 is raised as 133.
    const float points = NearMissPoints(combo);
    score += points;
    OnNearMiss.Raise(*this, static_cast<int>(points), side);
}

void ZD_PlayerHandler::UpdateHorn(float seconds) {
    if (!hornSource) return;
    const bool on = carController && carController->HighBeam();
    // A physics step of 0.02 s covers half of the remaining way to the target volume.
    hornSource->volume = Lerp(hornSource->volume, on ? 1.0f : 0.0f, seconds * kHornFade);
    if (!on) {
        hornSource->Stop();
        return;
    }
    // Once a siren has sounded the horn stays a siren for the run.
    const auto settings = ZD_RoadwispProperties::Instance();
    if (settings && settings->sirenAudioClip && RaceHooks::sirenLit && RaceHooks::sirenLit(Object())) {
        hornSource->SetClip(settings->sirenAudioClip);
    }
    // Starting only a silent source keeps the loop from beginning again at every step.
    if (!hornSource->IsPlaying()) hornSource->Play();
}

void ZD_PlayerHandler::OnContactEnter(const Contact& contact) {
    if (!Counts() || !canCrash) return;
    const auto settings = ZD_RoadwispProperties::Instance();
    if (!settings) return;
    const float strength = HitImpulse(contact, rigid ? rigid->Mass() : 0) / kImpulsePerStrength;
    if (strength < static_cast<float>(settings->_minimumCollisionForGameOver)) return;
    // Any hit this strong breaks the combo, walls included; only one with traffic goes on to cost
    // bomb health or end the run.
    combo = 0;
    // Compares whole masks, so trafficCarsLayer has to name exactly one layer to match.
    if (MaskOf(contact.Other().Layer()) != settings->trafficCarsLayer) return;
    const Ref<ZD_GamePlayHandler> race = ZD_GamePlayHandler::Instance();
    if (race->mode == ZD_GamePlayHandler::Mode::Bomb) {
        // A strength of 10 costs 30 health. The run goes on until UpdateBomb finds none left.
        bombHealth -= kBombHealthPerStrength * strength;
        return;
    }
    if (rigid) rigid->SetKinematic(true);
    GameOver();
}

float ZD_PlayerHandler::HitImpulse(const Contact& contact, float ownMass) {
    const float stepped = contact.impulse.Length();
    if (contact.points.empty() || ownMass <= 0) return stepped;
    Vec3 normal;
    for (const ContactPoint& point : contact.points) normal += point.normal;
    // Normals that cancel out give no direction to measure along, so the physics' own impulse is
    // used.
    if (normal.LengthSquared() <= 0) return stepped;
    // The normal points towards this body, so it closes on the other against it.
    const float closing = -Dot(contact.relativeVelocity, normal.Normalized());
    if (closing <= 0) return stepped;
    // A body that the hit cannot move takes it with the whole of this one's mass.
    const Rigidbody* other = contact.rigidbody.Get();
    const float otherMass = other && !other->IsKinematic() ? other->Mass() : 0;
    // The reduced mass of the two bodies: 1500 kg against 1000 kg gives 600 kg. Closing at 10 m/s,
    // that is 6000 N s, a crash strength of 6.
    const float mass = otherMass > 0 ? ownMass * otherMass / (ownMass + otherMass) : ownMass;
    return std::max(stepped, mass * closing);
}

void ZD_PlayerHandler::WorldShifted(Vec3 offset) {
    // Without this, moving the world by 1000 m would add a kilometre to the distance.
    previousPosition += offset;
}

void ZD_PlayerHandler::GameOver() {
    if (crashed) return;
    // Set before anything else, so a further call during the steps below returns at once and
    // cannot credit the run twice.
    crashed = true;
    if (carController) {
        carController->SetCanControl(false);
        carController->SetEngineRunning(false);
    }
    // The horn is only looked after while the run lasts: one sounding at the crash would go on over the results.
    if (hornSource) hornSource->Stop();
    const RaceEarnings earnings = Earnings(distance, nearMisses, highSpeedTotal, opposideDirectionTotal);
    Database& record = Database::Instance();
    for (const int earning : earnings) record.AddCash(earning);
    // Saved once, after all the earnings have been added, and before the gameplay handler hears of
    // the crash.
    record.Save(true);
    if (const Ref<ZD_GamePlayHandler> race = ZD_GamePlayHandler::Instance()) race->CrashedPlayer(*this, earnings);
}

}  // namespace dravelin
