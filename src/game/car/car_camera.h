#pragma once

#include "engine/audio/audio_listener.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "game/race/gameplay_handler.h"

namespace dravelin {

// The race's main camera. It follows the player's car in one of five views, cycled by the camera button and kept in
// the player record, opens the race with a glide, widens while the nitrous burns and glides on after the run ends.
// It carries the scene's ears.
class ZD_CarCamera : public Component {
public:
    enum class CameraMode { Top = 0, TPS = 1, FPS = 2, NTPS = 3, RFPS = 4 };

    static constexpr int kViewCount = 5;
    static constexpr float kGlideSeconds = 1.5f;
    static constexpr float kGlideSpeed = 3;          // m/s along the road
    static constexpr float kTopApproachSeconds = 3;  // The top view eases in until then.
    static constexpr float kRotationEase = 2;        // Share of the way per second.
    static constexpr float kFieldOfViewEase = 3;
    static constexpr float kSpeedEase = 1.5f;
    // The driver view's lean follows the car's sideways speed over this long, so that the physics steps, which
    // change that speed only now and then between frames, do not show as jerks.
    static constexpr float kTiltSeconds = 0.1f;
    // The view from the bonnet lags the car's turns by a share of the frame time; that time is taken as the mean of
    // the last frames, so that uneven frames do not make the view twitch.
    static constexpr float kFrameTimeSeconds = 0.5f;
    static constexpr Vec3 kStartPosition{2, 1, 55};
    static constexpr float kStartYaw = -40;  // degrees

    // The view that each step of the camera button shows.
    static CameraMode ModeOfCount(int count);

    CameraMode cameraMode = CameraMode::NTPS;
    Ref<SceneObject> audioListener;
    int cameraSwitchCount = 0;
    Ref<SceneObject> hoodCam;
    Ref<SceneObject> rhoodCam;
    float targetFieldOfView = 50;
    float topFOV = 48;
    float tpsFOV = 50;
    float fpsFOV = 60;
    Ref<SceneObject> playerCar;
    Ref<Rigidbody> playerRigid;
    bool gameover = false;
    Ref<Camera> cam;
    Vec3 targetPosition{0, 0, 50};
    Vec3 pastFollowerPosition;
    Vec3 pastTargetPosition;
    float distance = 12;
    float height = 8.5f;
    float rotation = 30;
    float currentT = 0;
    float oldT = 0;
    float speed = 0;  // km/h, smoothed
    Ref<SceneObject> mirrors;
    float rfpsValue = 2;
    float tiltSideways = 0;      // m/s, smoothed
    float meanFrameSeconds = 0;  // s, smoothed

    void ChangeCamera();
    // 1 while the nitrous burns, 0 after.
    void NOSCamera(int nitrous);
    void ApplyCameraModeFromSwitchCount();
    void NormalizeCameraSwitchCount();
    void OnPlayerSpawned(ZD_PlayerHandler& player);
    void OnPlayerCrashed(ZD_PlayerHandler& player, const RaceEarnings& scores);
    // Eases from the past position towards the target, as a follower of a moving target does.
    Vec3 SmoothApproach(Vec3 pastPosition, Vec3 pastTarget, Vec3 target, float approachSpeed) const;

protected:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnPhysicsStep() override;
    void OnLateUpdate() override;
    void Follow(float seconds);
    void TOP(float seconds);
    void TPS(float seconds);
    void NTPS(float seconds);
    void FPS(float seconds);
    void RFPS(float seconds);
    void Behind(float seconds);
    void SetMirrors(bool on);
    void WorldShifted(Vec3 offset);
};

}  // namespace dravelin
