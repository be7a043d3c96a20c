/*
 * Moves the race camera once a frame. A spawned player supplies the car, its rigid body and the
 * anchor objects; until then the late update does nothing. Time and state pick the branch: an
 * opening glide, then the view chosen by the saved switch count, and after a crash a drift
 * straight ahead. The view methods set the pose and a target field of view, which the next frame
 * eases towards. The late update ends by storing this frame's positions, which the top view's
 * approach and the drift read a frame later, so that part must stay last.
 */
#include "game/car/car_camera.h"

#include <cmath>

#include "engine/core/maths.h"
#include "engine/core/time.h"
#include "game/car/camera_anchor.h"
#include "game/car/car_body_controller.h"
#include "game/common/roadwisp_properties.h"
#include "game/race/fix_floating_origin.h"
#include "game/race/player_handler.h"
#include "game/record/database.h"
#include "vehicle/car_controller.h"
#include "vehicle/vehicle_manager.h"

namespace dravelin {
namespace {

constexpr float kTopDistance = 7.3f, kTopHeight = 4, kTopRotation = 18;
constexpr float kTpsDistance = 12, kTpsHeight = 8.5f, kTpsRotation = 30;
constexpr float kNtpsDistance = 8.5f, kNtpsHeight = 6;
// The views behind the car sit at a share of the height, and of the distance, and look down at a share of the pitch.
constexpr float kBehindHeightShare = 3, kBehindDistanceShare = 1.75f, kBehindPitchShare = 3;
constexpr float kTopApproachShare = 0.5f;
constexpr float kTopApproachRamp = 10;  // s
constexpr float kTiltShare = 0.5f;
constexpr float kNearOrigin = 1e-10f;  // m², squared

// A marked anchor, else the object that car models name for that view.
Ref<SceneObject> FindAnchor(SceneObject& car, CameraAnchor::Kind kind) {
    for (const Ref<CameraAnchor>& anchor : car.GetAllInChildren<CameraAnchor>()) {
        if (anchor->kind == kind) return anchor->Object();
    }
    const std::string_view name =
        kind == CameraAnchor::Kind::Hood ? CameraAnchor::kHoodName : CameraAnchor::kSecondHoodName;
    for (const Ref<SceneObject>& object : car.Tree(Search::WithInactive)) {
        if (object->Name() == name) return object;
    }
    return nullptr;
}

}  // namespace

// The record stores this count, not the enum value, and the two orders differ: count 0 is NTPS,
// whose enum value is 3. Reordering the table would change the view that a saved count brings
// back.
ZD_CarCamera::CameraMode ZD_CarCamera::ModeOfCount(int count) {
    static constexpr CameraMode kByCount[kViewCount] = {CameraMode::NTPS, CameraMode::TPS, CameraMode::RFPS,
                                                        CameraMode::FPS, CameraMode::Top};
    return count >= 0 && count < kViewCount ? kByCount[count] : CameraMode::NTPS;
}

void ZD_CarCamera::OnStart() {
    const int stored = Database::Instance().CurrentCamera();
    cameraSwitchCount = stored >= 0 && stored < kViewCount ? stored : 0;
    ApplyCameraModeFromSwitchCount();
    cam = Object().Get<Camera>();
    Object().SetPose(kStartPosition, Quat::Euler(0, kStartYaw, 0));
    // The listener moves to a child object so that OnLateUpdate can place it apart from the
    // camera; the camera's own one goes first, so that the two do not both remain.
    if (const Ref<AudioListener> own = Object().Get<AudioListener>()) own->Destroy();
    SceneObject& ears = Object().AddChild("Audio Listener");
    ears.Add<AudioListener>();
    audioListener = ears;
    oldT = Object().Position().z;
}

void ZD_CarCamera::OnEnable() {
    ZD_GamePlayHandler::OnPlayerSpawned.Subscribe(this, &ZD_CarCamera::OnPlayerSpawned);
    ZD_GamePlayHandler::OnPlayerDied.Subscribe(this, &ZD_CarCamera::OnPlayerCrashed);
    ZD_FixFloatingOrigin::Shifted.Subscribe(this, &ZD_CarCamera::WorldShifted);
    VehicleManager::CameraChangeRequested.Subscribe(this, &ZD_CarCamera::ChangeCamera);
}

void ZD_CarCamera::OnDisable() {
    ZD_GamePlayHandler::OnPlayerSpawned.Unsubscribe(this);
    ZD_GamePlayHandler::OnPlayerDied.Unsubscribe(this);
    ZD_FixFloatingOrigin::Shifted.Unsubscribe(this);
    VehicleManager::CameraChangeRequested.Unsubscribe(this);
}

void ZD_CarCamera::OnPlayerSpawned(ZD_PlayerHandler& player) {
    playerCar = player.Object();
    playerRigid = player.rigid;
    hoodCam = FindAnchor(player.Object(), CameraAnchor::Kind::Hood);
    rhoodCam = FindAnchor(player.Object(), CameraAnchor::Kind::SecondHood);
    mirrors = SceneObject::Find("Mirrors");
    // The nitrous of the player's own car widens the view while it burns.
    if (const Ref<CarController> car = player.Object().Get<CarController>()) {
        car->NitrousChanged.Subscribe(this, [this](bool burning) { NOSCamera(burning ? 1 : 0); });
    }
}

void ZD_CarCamera::OnPlayerCrashed(ZD_PlayerHandler& /*player*/, const RaceEarnings& /*scores*/) {
    gameover = true;
}

void ZD_CarCamera::ApplyCameraModeFromSwitchCount() {
    cameraMode = ModeOfCount(cameraSwitchCount);
}

void ZD_CarCamera::NormalizeCameraSwitchCount() {
    if (cameraSwitchCount >= kViewCount) cameraSwitchCount = 0;
}

void ZD_CarCamera::ChangeCamera() {
    ++cameraSwitchCount;
    if (cameraSwitchCount >= kViewCount) cameraSwitchCount = 0;
    ApplyCameraModeFromSwitchCount();
    Database& record = Database::Instance();
    record.SetCurrentCamera(cameraSwitchCount);
    record.Save(true);
}

// Changes the angles that the view methods aim for, not the lens itself; Follow eases there over
// the next frames. Arguments other than 0 and 1 change nothing.
void ZD_CarCamera::NOSCamera(int nitrous) {
    if (nitrous == 1) {
        topFOV = 53;
        tpsFOV = 56;
        fpsFOV = 60;
    } else if (nitrous == 0) {
        topFOV = 48;
        tpsFOV = 50;
        fpsFOV = 60;
    }
}

void ZD_CarCamera::OnPhysicsStep() {
    if (!playerRigid) return;
    speed = Lerp(speed, playerRigid->Velocity().Length() * kKmhPerMps, Time::Delta() * kSpeedEase);
}

void ZD_CarCamera::OnLateUpdate() {
    if (!playerCar) return;
    const float seconds = Time::Delta();
    if (Time::SinceSceneLoad() < kGlideSeconds || !playerRigid) {
        // The glide shows the car from outside, whichever view comes after it.
        if (const Ref<CarBodyController> body = playerCar->Get<CarBodyController>()) body->ExteriorON();
        Object().SetPosition(Object().Position() + kForward * (kGlideSpeed * seconds));
    } else {
        Follow(seconds);
    }
    const Vec3 position = Object().Position();
    // The ears take the car's sideways place but the camera's height and distance, since TOP stays
    // near x = 0 while the car moves across the road.
    if (audioListener) audioListener->SetPosition({playerCar->Position().x, position.y, position.z});
    pastFollowerPosition = position;
    pastTargetPosition = targetPosition;
    currentT = position.z - oldT;
    oldT = position.z;
}

void ZD_CarCamera::Follow(float seconds) {
    if (cam) cam->fieldOfView = Lerp(cam->fieldOfView, targetFieldOfView, seconds * kFieldOfViewEase);
    ApplyCameraModeFromSwitchCount();
    if (gameover) {
        // currentT still holds the last frame's step along z, as OnLateUpdate renews it after this
        // call. Repeating it carries the camera on at the same pace; a backward step counts as
        // zero.
        if (Time::Scale() >= 1) Object().SetPosition(Object().Position() + kForward * std::max(currentT, 0.0f));
        return;
    }
    switch (cameraMode) {
        case CameraMode::Top:
            TOP(seconds);
            SetMirrors(false);
            return;
        case CameraMode::TPS:
            TPS(seconds);
            SetMirrors(false);
            return;
        case CameraMode::NTPS:
            NTPS(seconds);
            SetMirrors(false);
            return;
        case CameraMode::FPS:
            if (hoodCam) {
                FPS(seconds);
                SetMirrors(true);
                return;
            }
            break;
        case CameraMode::RFPS:
            if (rhoodCam) {
                RFPS(seconds);
                SetMirrors(true);
                return;
            }
            break;
    }
    // A view that this car cannot give is passed over, along with the one after it.
    ++cameraSwitchCount;
    ChangeCamera();
}

void ZD_CarCamera::SetMirrors(bool on) {
    if (mirrors) mirrors->SetActive(on);
}

void ZD_CarCamera::TOP(float seconds) {
    distance = kTopDistance;
    height = kTopHeight;
    rotation = kTopRotation;
    // The position below is worked out from the rotation reached in this frame, so the eased turn
    // comes first. Once settled at 18 degrees of pitch, forward.z is about 0.95 and the camera
    // sits some 6.9 m behind the car. The car's own x is not used.
    Object().SetRotation(Slerp(Object().Rotation(), Quat::Euler(rotation, 0, 0), seconds * kRotationEase));
    const Vec3 forward = Object().Forward();
    targetPosition = {-forward.x * distance, height, playerCar->Position().z - forward.z * distance};
    const float sinceLoad = Time::SinceSceneLoad();
    if (sinceLoad < kTopApproachSeconds) {
        const float approach = speed * kTopApproachShare * Clamp(sinceLoad - kGlideSeconds, 0, kTopApproachRamp);
        Object().SetPosition(SmoothApproach(pastFollowerPosition, pastTargetPosition, targetPosition, approach));
    } else {
        Object().SetPosition(targetPosition);
    }
    targetFieldOfView = topFOV;
}

// Divides the figures that TPS and NTPS set, so they must be set before the call. TPS gets a
// height of 8.5 / 3 = 2.8 m and 12 / 1.75 = 6.9 m behind the car; NTPS gets 2 m and 4.9 m. Both
// look down by 10 degrees.
void ZD_CarCamera::Behind(float seconds) {
    Object().SetRotation(
        Slerp(Object().Rotation(), Quat::Euler(rotation / kBehindPitchShare, 0, 0), seconds * kRotationEase));
    const Vec3 car = playerCar->Position();
    targetPosition = {car.x, height / kBehindHeightShare, car.z - distance / kBehindDistanceShare};
    Object().SetPosition(targetPosition);
    targetFieldOfView = tpsFOV;
}

void ZD_CarCamera::TPS(float seconds) {
    distance = kTpsDistance;
    height = kTpsHeight;
    rotation = kTpsRotation;
    Behind(seconds);
}

void ZD_CarCamera::NTPS(float seconds) {
    distance = kNtpsDistance;
    height = kNtpsHeight;
    rotation = kTpsRotation;
    Behind(seconds);
}

void ZD_CarCamera::FPS(float seconds) {
    Object().SetRotation(Slerp(Object().Rotation(), Quat{}, seconds * kRotationEase));
    const auto settings = ZD_RoadwispProperties::Instance();
    if (settings && settings->_tiltCamera && playerRigid) {
        const float sideways = Object().DirectionToLocal(playerRigid->Velocity()).x;
        // The exponential share makes the lean settle at the same pace whatever the frame rate;
        // for 0.02 s it is 1 - exp(-0.2), about 0.18. A steady 4 m/s sideways ends in 2 degrees of
        // yaw and of opposite roll.
        tiltSideways += (sideways - tiltSideways) * (1 - std::exp(-seconds / kTiltSeconds));
        const Vec3 angles = Object().LocalRotation().EulerAngles();
        Object().SetLocalRotation(Quat::Euler(angles.x, kTiltShare * tiltSideways, -kTiltShare * tiltSideways));
    }
    Object().SetPosition(hoodCam->Position());
    targetFieldOfView = fpsFOV;
}

void ZD_CarCamera::RFPS(float seconds) {
    meanFrameSeconds = meanFrameSeconds > 0 ? meanFrameSeconds + (seconds - meanFrameSeconds) *
                                                                     (1 - std::exp(-seconds / kFrameTimeSeconds))
                                            : seconds;
    // Starts from the car's rotation, not the camera's last one, so no lag builds up: at a mean of
    // 1/60 s the factor is about 0.033 and the view keeps nearly 97% of the car's turn.
    Object().SetRotation(Slerp(playerCar->Rotation(), Quat{}, meanFrameSeconds * rfpsValue));
    Object().SetPosition(rhoodCam->Position());
    targetFieldOfView = fpsFOV;
}

// Solves for a follower whose target moves in a straight line during the frame. v is the lag
// behind a steadily moving target, and f is the starting offset from that lagged path, which fades
// by exp(-t). With a still target v is zero: a gap of 10 m at t = 0.1 shrinks to about 9 m.
Vec3 ZD_CarCamera::SmoothApproach(Vec3 pastPosition, Vec3 pastTarget, Vec3 target, float approachSpeed) const {
    const Vec3 current = Object().Position();
    if (Time::Scale() == 0 || approachSpeed == 0 || !std::isfinite(approachSpeed)) return current;
    for (const Vec3 point : {pastPosition, pastTarget, target}) {
        // A point within 0.00001 m of the origin is taken as not yet set, and the camera stays put
        // rather than sweep in from there.
        if (point.LengthSquared() < kNearOrigin) return current;
    }
    // The small addend keeps t above zero, since v divides by it.
    const float t = Time::Delta() * approachSpeed + 0.00001f;
    const Vec3 v = (target - pastTarget) / t;
    const Vec3 f = pastPosition - pastTarget + v;
    const Vec3 result = target - v + f * std::exp(-t);
    if (result == Vec3{} || !result.IsFinite()) return current;
    return result;
}

void ZD_CarCamera::WorldShifted(Vec3 offset) {
    // The camera moved with the world; what it remembers of earlier frames moves too, so nothing jumps.
    pastFollowerPosition += offset;
    pastTargetPosition += offset;
    targetPosition += offset;
    // Without this the next currentT would count the shift as travel.
    oldT += offset.z;
}

}  // namespace dravelin
