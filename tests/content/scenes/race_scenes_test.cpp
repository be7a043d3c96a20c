/*
 * Loads the real highway scenes and checks what a race builds around the player's car: traffic,
 * camera, lights, controls, sound and needles. Most tests follow one path: LoadHighway stores the
 * race mode, loads the scene and stops inside the countdown, StartRace runs the countdown out, and
 * the test then acts, runs a frame and looks at the result. The helpers look the race, the car and
 * the controls up anew at each call, so they stay right after another scene is loaded. Preferences
 * and key states are shared by whole program, so a value meant for a scene has to be written
 * before that scene loads.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "content/content.h"
#include "content/scenes/highway_places.h"
#include "content/sound/car_sound.h"
#include "engine/input/input.h"
#include "engine/prefs/preference_store.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_settings.h"
#include "engine/scene/lookup.h"
#include "engine/scene/scenes.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_image.h"
#include "game/car/car_camera.h"
#include "game/controls/dash_needles.h"
#include "game/controls/ui_controller_type.h"
#include "game/controls/ui_horn.h"
#include "game/online/player_state_system.h"
#include "game/race/gameplay_handler.h"
#include "game/race/gameplay_manager.h"
#include "game/race/player_handler.h"
#include "game/traffic/traffic_car.h"
#include "game/traffic/traffic_pooling.h"
#include "support/harness.h"
#include "vehicle/car_controller.h"
#include "vehicle/gauges.h"
#include "vehicle/mobile_controls.h"
#include "vehicle/vehicle_manager.h"
#include "vehicle/vehicle_settings.h"

namespace dravelin::test {
namespace {

ZD_GamePlayHandler& Race() {
    return *ZD_GamePlayHandler::Instance();
}

// Needs a loaded highway whose player car has been spawned; the tests get there by running two
// frames after the load.
CarController& PlayerCar() {
    return *Race().player->Object().Get<CarController>();
}

MobileControls& Controls() {
    return *FindFirst<MobileControls>();
}

// The mode goes into the preferences before the load, so the scene finds it there from its first
// frame. The two frames let the player's car appear but leave the countdown running, which the
// tests of the countdown rely on.
void LoadHighway(std::string_view scene, ZD_GamePlayHandler::Mode mode = ZD_GamePlayHandler::Mode::OneWay) {
    RegisterContent();
    PlainPrefs().SetInt("SelectedModeIndex", static_cast<int>(mode));
    Scenes::Load(scene);
    RunFrames(2);
}

// The limit is one second longer than the countdown, so a race that fails to start cannot hold the
// test up for ever. The extra frame lets whatever watches gameStarted react before the test looks.
void StartRace() {
    RunUntil([] { return Race().gameStarted; }, ZD_GamePlayHandler::kCountdownSeconds + 1);
    RunFrames(1);
}

// The frame makes the game see the change before the caller checks anything. A key fed as down
// stays down until it is fed as up, so a full press takes two calls.
void Key(std::string_view key, bool down) {
    Input::FeedKey(key, down);
    RunFrames(1);
}

// Under its replacement model each traffic car keeps a shell in a colour of the traffic palette and a roof lamp box,
// none of which shows.
void ExpectShellsHiddenAndPainted(const ZD_TrafficPooling& pool) {
    // The five reds all differ: 1, 0, about 0.502, 0.004 and 0.749. That is why the red channel
    // alone can tell below whether two cars drew different colours.
    const std::vector<Color> palette = {{1, 1, 1, 1},
                                        {0, 0, 0, 1},
                                        {128 / 255.0f, 128 / 255.0f, 128 / 255.0f, 1},
                                        {1 / 255.0f, 1 / 255.0f, 63 / 255.0f, 1},
                                        {191 / 255.0f, 0, 0, 1}};
    int checked = 0;
    std::vector<float> reds;
    for (const Ref<ZD_TrafficCar>& car : pool._trafficCars) {
        // The pool also holds cars that are switched off; only those on the road are checked and
        // counted.
        if (!car->Object().IsActive()) continue;
        const Ref<SceneObject> shell = car->Object().FindChild("Shell");
        const Ref<SceneObject> box = car->Object().FindChild("Light Box/Box");
        // A failed ASSERT leaves this helper only, and the calling test goes on with its next
        // line.
        ASSERT_TRUE(shell && box);
        const MeshRenderer& paint = *shell->Get<MeshRenderer>();
        EXPECT_FALSE(paint.Enabled());
        ASSERT_EQ(paint.materials.size(), 1u);
        const Color colour = paint.materials[0]->MainColor();
        // The differences of the three channels are summed and alpha is ignored. The limit of
        // 0.001 is about a quarter of one 8-bit step (1/255 is 0.0039), so rounding passes, while
        // black and the dark blue stay well apart at 65/255, about 0.255.
        EXPECT_TRUE(std::ranges::any_of(palette, [&](Color c) {
            return std::abs(c.r - colour.r) + std::abs(c.g - colour.g) + std::abs(c.b - colour.b) < 1e-3f;
        }));
        reds.push_back(colour.r);
        EXPECT_FALSE(box->Get<MeshRenderer>()->Enabled());
        EXPECT_FALSE(box->Parent()->Get<Light>()->Enabled());
        ++checked;
    }
    // At least six active cars must have been seen, or the loop would prove nothing.
    EXPECT_GT(checked, 5);
    EXPECT_NE(std::ranges::min(reds), std::ranges::max(reds)) << "each car its own draw of the palette";
}

// Goes through every highway in turn, then races on the last one loaded. The scenes are loaded
// directly here, without LoadHighway, so no mode is stored first.
TEST(RaceScenes, EachHighwayHasItsAirTrafficCameraAndAPlayerCarThatSoundsAndDrives) {
    RegisterContent();
    for (const scenes::HighwayPlace& place : scenes::HighwayPlaces()) {
        SCOPED_TRACE(place.scene);
        Scenes::Load(place.scene);
        RunFrames(2);
        EXPECT_EQ(Scenes::Active().Name(), place.scene);
        EXPECT_EQ(Race().dayOrNight, place.dayOrNight);
        EXPECT_EQ(RenderSettings::fogEnd, place.hazeEnd);
        ASSERT_TRUE(FindFirst<ZD_TrafficPooling>());
        ExpectShellsHiddenAndPainted(*FindFirst<ZD_TrafficPooling>());
        ASSERT_TRUE(FindFirst<ZD_CarCamera>());
        // Compares addresses: the active camera has to be the very object that carries the car
        // camera, not just one like it.
        EXPECT_EQ(VehicleManager::ActivePlayerCamera().Get(), &FindFirst<ZD_CarCamera>()->Object());
        EXPECT_TRUE(FindFirst<GameplayManager>()) << "the saved graphics when the car comes";
        ASSERT_TRUE(Race().player);
        EXPECT_EQ(VehicleManager::ActivePlayerVehicle().Get(), &PlayerCar()) << "the keys drive the spawned car";
        EXPECT_TRUE(Race().player->Object().Get<CarSound>());
        EXPECT_TRUE(Race().gameplaySoundtrack) << "race music from the settings' list";
        // Without it the connection would stop renewing the presence and the timed upload for the whole race.
        const Ref<PlayerStateSystem> presence = PlayerStateSystem::Instance();
        ASSERT_TRUE(presence) << "the race keeps the player's presence";
        EXPECT_EQ(presence->PlayerStatus().levelName, std::string(place.scene));
        RunFrames(1);
        EXPECT_FALSE(Race().player->Object().FindChild("Exterior/Bomb")->IsActiveSelf())
            << "no bomb outside the bomb race";
    }
    StartRace();
    // The key is held for the whole eight seconds, and the speed is in km/h.
    Input::FeedKey("up", true);
    RunSeconds(8);
    EXPECT_GT(Race().player->speed, 80) << "the player's own throttle, beyond the forced one";
}

TEST(RaceScenes, BothStartPlacesOfAnOnlineRaceAreMiddlesOfLanesThatRunThePlayersWay) {
    LoadHighway("HighwaySunny", ZD_GamePlayHandler::Mode::TwoWay);
    const Ref<SceneObject> lanes = SceneObject::Find("Lanes");
    ASSERT_TRUE(lanes);
    for (const int place : {0, 1}) {
        SCOPED_TRACE(place);
        // Place 0 is the spawn point itself and place 1 lies one spacing to its right, so the
        // spacing has to agree with the distance between lanes.
        const float x = Race().spawnLocation->Position().x + ZD_GamePlayHandler::kOnlineStartSpacing * place;
        EXPECT_GT(x, 0) << "the left half runs the other way in the two-way race";
        bool inMiddle = false;
        for (int lane = 0; lane < lanes->ChildCount(); ++lane) {
            // One lane within a centimetre is enough; the |= keeps an earlier match when later
            // lanes miss.
            inMiddle |= std::abs(lanes->Child(lane).Position().x - x) < 0.01f;
        }
        EXPECT_TRUE(inMiddle) << x << " m is not the middle of a lane";
    }
}

TEST(RaceScenes, TheDrivingControlsShowOnlyWhileTheRunGoesOn) {
    LoadHighway("HighwaySunny");
    EXPECT_FALSE(Controls().panel->IsActiveSelf()) << "the countdown";
    StartRace();
    EXPECT_TRUE(Controls().panel->IsActiveSelf());
    EXPECT_TRUE(Controls().left->IsActiveSelf());
    // Reports the crash straight to the race handler, so the test needs no traffic to run into.
    Race().CrashedPlayer(*Race().player, {});
    RunFrames(1);
    EXPECT_FALSE(Controls().panel->IsActiveSelf()) << "after the game is over";
}

TEST(RaceScenes, TheFlashKeyHoldsTheHighBeamAndLeavesTheLowBeamOn) {
    LoadHighway("HighwayNight");
    StartRace();
    // Starts with the low beam off, so finding it on below shows that the flash itself switched it
    // on.
    PlayerCar().SetLowBeam(false);
    Key("h", true);
    // Two seconds of holding show that the high beam lasts as long as the key and is not a short
    // blink.
    RunSeconds(2);
    EXPECT_TRUE(PlayerCar().HighBeamHeadLightsOn());
    EXPECT_TRUE(PlayerCar().LowBeamHeadLightsOn());
    Key("h", false);
    EXPECT_FALSE(PlayerCar().HighBeamHeadLightsOn());
    EXPECT_TRUE(PlayerCar().LowBeamHeadLightsOn());
}

TEST(RaceScenes, TheFlashButtonLooksPressedOnlyWhileHeld) {
    LoadHighway("HighwaySunny");
    StartRace();
    ZD_UIHorn& horn = *FindFirst<ZD_UIHorn>();
    SceneObject& flash = horn.Object();
    const Vec3 scale = flash.LocalScale();
    horn.Press();
    RunFrames(1);
    EXPECT_NEAR(flash.LocalScale().x, scale.x * ZD_UIHorn::kPressedScale, 1e-5f);
    EXPECT_TRUE(PlayerCar().HighBeamHeadLightsOn());
    // No frame runs between this and the checks, so the release has to happen within the call that
    // hides the button.
    flash.SetActive(false);  // Being hidden lets go too.
    EXPECT_FALSE(horn.isPressing);
    EXPECT_FALSE(PlayerCar().HighBeamHeadLightsOn());
    // Exact, unlike the check of the pressed size: the scale has to return to precisely its first
    // value.
    EXPECT_EQ(flash.LocalScale().x, scale.x);
}

TEST(RaceScenes, TheCameraKeyStepsTheViewOnlyWhileTheRunGoesOn) {
    LoadHighway("HighwayRainy");
    // A reference to the live camera, so the later reads of its count see each step.
    const ZD_CarCamera& camera = *FindFirst<ZD_CarCamera>();
    const int before = camera.cameraSwitchCount;
    Key("c", true);
    Key("c", false);
    EXPECT_EQ(camera.cameraSwitchCount, before) << "the countdown";
    StartRace();
    Key("c", true);
    Key("c", false);
    // Asks only for a change, not for one more, so the test holds wherever the count stood.
    EXPECT_NE(camera.cameraSwitchCount, before);
}

// Builds a bare button with a white image, so that a later colour shows what the type component
// did. The type is set after the component is added; callers run a frame before they look.
SceneObject& TypeButton(ZD_UIController_Type::controllerType type) {
    SceneObject& object = SceneObject::Create("Type");
    object.Add<UiImage>().color = kWhite;
    object.Add<Button>();
    object.Add<ZD_UIController_Type>()._controllerType = type;
    return object;
}

TEST(RaceScenes, TheTiltButtonStoresItsTypeLightsAloneAndHidesTheArrows) {
    LoadHighway("HighwaySunny");
    StartRace();
    using Type = ZD_UIController_Type::controllerType;
    SceneObject& touch = TypeButton(Type::keypad);
    SceneObject& tilt = TypeButton(Type::accelerometer);
    RunFrames(1);
    // The fallback of -1 tells a stored 0 from a key that is missing.
    EXPECT_EQ(PlainPrefs().GetInt("ControllerType", -1), 0) << "stored when first seen";
    EXPECT_EQ(touch.Get<UiImage>()->color, ZD_UIController_Type::kActiveColor);
    EXPECT_EQ(tilt.Get<UiImage>()->color, kWhite);

    // Calls the handler directly, so the button needs no place on the screen. The frame after it
    // lets the other button and the arrows follow the new type.
    tilt.Get<ZD_UIController_Type>()->OnClick();
    RunFrames(1);
    EXPECT_EQ(PlainPrefs().GetInt("ControllerType"), 1);
    EXPECT_EQ(VehicleSettings::Controller(), MobileController::Gyro);
    EXPECT_EQ(touch.Get<UiImage>()->color, kWhite);
    EXPECT_EQ(tilt.Get<UiImage>()->color, ZD_UIController_Type::kActiveColor);
    EXPECT_FALSE(Controls().left->IsActiveSelf());
    EXPECT_FALSE(Controls().right->IsActiveSelf());

    // A joystick chosen elsewhere leaves both as they were.
    PlainPrefs().SetInt("ControllerType", 3);
    // Type 3 belongs to neither button, so Check finds no match and must not put the tilt button's
    // light out.
    touch.Get<ZD_UIController_Type>()->Check();
    tilt.Get<ZD_UIController_Type>()->Check();
    EXPECT_EQ(tilt.Get<UiImage>()->color, ZD_UIController_Type::kActiveColor);
}

TEST(RaceScenes, TheStoredControlTypeLaysOutTheControlsOfTheNextRace) {
    const struct {
        int stored;
        const char* shown;
    } cases[] = {{0, "Left"}, {2, "Steering Wheel"}, {3, "Joystick"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown);
        // LoadHighway writes only the mode, so this type is still stored when the scene comes up.
        // Type 1, the tilt, is covered by the test before.
        PlainPrefs().SetInt("ControllerType", c.stored);
        LoadHighway("HighwaySunny");
        StartRace();
        for (const char* name : {"Left", "Steering Wheel", "Joystick"}) {
            // Each of the three must be active exactly when it is the expected one, so a leftover
            // control fails too. The string_view makes this a comparison of text; two char
            // pointers would compare addresses.
            EXPECT_EQ(Controls().panel->FindChild(name)->IsActiveSelf(), std::string_view(name) == c.shown) << name;
        }
    }
}

TEST(RaceScenes, TheCockpitNeedlesFollowTheCar) {
    LoadHighway("HighwaySunny");
    SceneObject& car = Race().player->Object();
    const Ref<NeedleGauge> rpm = car.FindChild("Interior/Needle RPM")->Get<NeedleGauge>();
    const Ref<NeedleGauge> kmh = car.FindChild("Interior/Needle KMH")->Get<NeedleGauge>();
    ASSERT_TRUE(rpm && kmh);
    EXPECT_EQ(rpm->reading, NeedleGauge::Reading::EngineSpeed);
    // The dash component is looked for among inactive objects as well, and the needle must have
    // taken over its sensitivity. The test compares this wiring only and never starts the race.
    EXPECT_EQ(rpm->sensitivity, car.GetInChildren<DashBaglantiRPM>(Search::WithInactive)->RPMGostergeHassasiyet);
    EXPECT_EQ(kmh->reading, NeedleGauge::Reading::RoadSpeed);
    EXPECT_EQ(kmh->sensitivity, car.GetInChildren<DashBaglantiKMH>(Search::WithInactive)->KMHGostergeHassasiyet);
}

}  // namespace
}  // namespace dravelin::test
