#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <vector>

#include "content/content.h"
#include "engine/core/time.h"
#include "engine/prefs/preference_store.h"
#include "engine/render/camera.h"
#include "engine/scene/frame_loop.h"
#include "engine/scene/lookup.h"
#include "engine/scene/scenes.h"
#include "game/car/car_camera.h"
#include "game/race/fix_floating_origin.h"
#include "game/race/gameplay_handler.h"
#include "game/race/pilot_driver.h"
#include "game/race/player_handler.h"
#include "game/traffic/traffic_car.h"
#include "game/traffic/traffic_pooling.h"
#include "support/harness.h"
#include "vehicle/player_input.h"

namespace dravelin::test {
namespace {

ZD_PlayerHandler& Player() {
    return *ZD_GamePlayHandler::Instance()->player;
}

// A race on the sunny highway whose car nothing can stop: the run goes on for as long as the test likes.
void StartEndlessRace() {
    RegisterContent();
    PlainPrefs().SetInt("SelectedModeIndex", 0);
    Scenes::Load("HighwaySunny");
    RunFrames(2);
    RunUntil([] { return ZD_GamePlayHandler::Instance()->gameStarted; }, ZD_GamePlayHandler::kCountdownSeconds + 1);
    Player().canCrash = false;
}

TEST(RaceMotion, OverALongRunTheCountedDistanceIsTheDrivenOne) {
    StartEndlessRace();
    int shifts = 0;
    ZD_FixFloatingOrigin::Shifted.Subscribe([&](Vec3) { ++shifts; });
    const float startDistance = Player().distance;
    double integrated = 0;  // km
    constexpr int kFrames = 60 * 240;
    for (int frame = 0; frame < kFrames; ++frame) {
        PilotDriver::Drive();
        RunFrames(1);
        integrated += Player().speed * Time::Delta() / 3600;
    }
    const double counted = Player().distance - startDistance;
    EXPECT_GE(shifts, 4);
    ASSERT_GT(integrated, 4);
    EXPECT_NEAR(counted / integrated, 1, 0.02) << counted << " km counted, " << integrated << " km driven";
    std::printf("%.3f km counted, %.3f km driven, %d shifts\n", counted, integrated, shifts);
}

// How the car moves on the screen: its place relative to the camera, frame after frame, at a steady speed.
struct Motion {
    float worstJitter = 0;  // m: the largest change of the car's place against the camera from one frame to the next
    float worstSpeedError = 0;  // share: the car's advance over a frame against its speed
};

// `nearShift` puts the car just short of where the world moves back, so that the frames watched cross it.
Motion Watch(const std::vector<double>& frameSeconds, int cameraCount, bool nearShift = false) {
    StartEndlessRace();
    ZD_CarCamera& camera = *Camera::Main()->Object().Get<ZD_CarCamera>();
    camera.cameraSwitchCount = cameraCount;
    camera.ApplyCameraModeFromSwitchCount();
    // Past the opening glide, at the top of the gears, on a clear stretch.
    RunSeconds(3);
    if (nearShift) {
        SceneObject& car = Player().Object();
        const float shortOfShift = FindFirst<ZD_FixFloatingOrigin>()->zLimit - 20;
        const Vec3 velocity = Player().rigid->Velocity();
        car.SetPosition({car.Position().x, car.Position().y, shortOfShift});
        Player().rigid->SetVelocity(velocity);
        RunSeconds(0.5);
    }
    Motion motion;
    Vec3 lastCar = Player().Object().Position(), lastOffset = lastCar - camera.Object().Position();
    for (int frame = 0; frame < 240; ++frame) {
        const double seconds = frameSeconds[static_cast<std::size_t>(frame) % frameSeconds.size()];
        FrameLoop::RunFrame(seconds);
        const Vec3 car = Player().Object().Position();
        const Vec3 offset = car - camera.Object().Position();
        // A shift moves car and camera alike; the advance across it is measured from where the car was moved to.
        const float advance = car.z - lastCar.z < -500 ? car.z - lastCar.z + 1000 : car.z - lastCar.z;
        const float expected = Player().rigid->Velocity().z * static_cast<float>(seconds);
        motion.worstJitter = std::max(motion.worstJitter, Distance(offset, lastOffset));
        if (expected > 0.05f) {
            motion.worstSpeedError = std::max(motion.worstSpeedError, std::abs(advance - expected) / expected);
        }
        lastCar = car;
        lastOffset = offset;
    }
    return motion;
}

TEST(RaceMotion, TheCarRunsSmoothlyAgainstTheCameraAtAnyFrameRate) {
    const struct {
        const char* name;
        std::vector<double> frames;
    } rates[] = {
        {"30 fps", {1.0 / 30}},
        {"60 fps", {1.0 / 60}},
        {"144 fps", {1.0 / 144}},
        {"uneven", {1.0 / 60, 1.0 / 25, 1.0 / 144, 1.0 / 90, 1.0 / 40, 1.0 / 120, 1.0 / 33}},
    };
    // The views behind the car and on its bonnet; the view from above eases by design.
    for (const int count : {0, 1, 3}) {
        for (const auto& rate : rates) {
            SCOPED_TRACE(std::string(rate.name) + ", view " + std::to_string(count));
            const Motion motion = Watch(rate.frames, count);
            std::printf("view %d, %s: jitter %.4f m, advance off by %.2f%%\n", count, rate.name, motion.worstJitter,
                        100 * motion.worstSpeedError);
            EXPECT_LT(motion.worstJitter, 0.02f);
            EXPECT_LT(motion.worstSpeedError, 0.05f);
        }
    }
}

// The frames across the world's move back look like any others, in every view but the one from above, which eases.
TEST(RaceMotion, TheWorldShiftIsNotSeen) {
    int shifts = 0;
    ZD_FixFloatingOrigin::Shifted.Subscribe([&](Vec3) { ++shifts; });
    for (const int count : {0, 1, 2, 3}) {
        SCOPED_TRACE("view " + std::to_string(count));
        const int before = shifts;
        const Motion motion = Watch({1.0 / 60}, count, true);
        EXPECT_EQ(shifts - before, 1);
        EXPECT_LT(motion.worstJitter, 0.02f);
        EXPECT_LT(motion.worstSpeedError, 0.05f);
    }
}

// The car weaving on an empty road, in one view: how much its on-screen speed changes from one frame to the next at
// the worst, in pixels of a 1280 x 720 picture a sixtieth of a second. A smooth picture changes it little, and no
// more at uneven frames than at steady ones.
float WeavingJerk(const std::vector<double>& frameSeconds, int cameraCount) {
    StartEndlessRace();
    RunSeconds(1);
    if (const Ref<ZD_TrafficPooling> pool = ZD_TrafficPooling::Instance()) pool->Object().SetActive(false);
    for (const Ref<ZD_TrafficCar>& traffic : FindAll<ZD_TrafficCar>()) traffic->Object().SetActive(false);
    ZD_CarCamera& camera = *Camera::Main()->Object().Get<ZD_CarCamera>();
    camera.cameraSwitchCount = cameraCount;
    camera.ApplyCameraModeFromSwitchCount();
    RunSeconds(3);
    constexpr Vec2 kPicture{1280, 720};
    const auto onScreen = [&] {
        const SceneObject& car = Player().Object();
        // The bonnet in the views from the car, the tail in the others.
        const bool inside = cameraCount == 2 || cameraCount == 3;
        const Vec3 point = car.Position() + car.Up() * (inside ? 1.0f : 0.8f) + car.Forward() * (inside ? 3.5f : 1.5f);
        const Vec3 pixel = Camera::Main()->WorldToScreenPoint(point);
        return Vec2{pixel.x, pixel.y} * kPicture;
    };
    double clock = 0;
    Vec2 last = onScreen(), lastSpeed{};
    float worst = 0;
    for (int frame = 0; frame < 400; ++frame) {
        const double seconds = frameSeconds[static_cast<std::size_t>(frame) % frameSeconds.size()];
        clock += seconds;
        const double phase = std::fmod(clock, 3.0);
        MobileInputs::Current().left = phase < 0.5;
        MobileInputs::Current().right = phase > 1.5 && phase < 2.0;
        FrameLoop::RunFrame(seconds);
        const Vec2 now = onScreen();
        const Vec2 speed = (now - last) / static_cast<float>(seconds);
        if (frame > 0) worst = std::max(worst, (speed - lastSpeed).Length() / 60);
        last = now;
        lastSpeed = speed;
    }
    MobileInputs::Current() = {};
    return worst;
}

TEST(RaceMotion, AWeavingCarMovesOnTheScreenAsSmoothlyAtUnevenFramesAsAtSteadyOnes) {
    const std::vector<double> uneven{1.0 / 60, 1.0 / 25, 1.0 / 144, 1.0 / 90, 1.0 / 40, 1.0 / 120, 1.0 / 33};
    for (int count = 0; count < ZD_CarCamera::kViewCount; ++count) {
        SCOPED_TRACE("view " + std::to_string(count));
        const float steady = WeavingJerk({1.0 / 60}, count);
        const float fast = WeavingJerk({1.0 / 144}, count);
        const float ragged = WeavingJerk(uneven, count);
        std::printf("view %d: %.2f px at 60 fps, %.2f at 144, %.2f uneven\n", count, steady, fast, ragged);
        EXPECT_LT(steady, 8);
        EXPECT_LT(fast, 2 * steady + 1.5f);
        EXPECT_LT(ragged, 2 * steady + 1.5f);
    }
}

}  // namespace
}  // namespace dravelin::test
