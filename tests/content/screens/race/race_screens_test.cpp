#include "content/screens/race/race_screens.h"

#include <gtest/gtest.h>

#include "../../../game/race/race_fixture.h"
#include "content/screens/kit/theme.h"
#include "engine/core/time.h"
#include "engine/host/application.h"
#include "engine/input/input.h"
#include "engine/prefs/preference_store.h"
#include "engine/scene/lookup.h"
#include "engine/ui/screen_reader.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_screen.h"
#include "game/controls/race_controls.h"
#include "game/controls/ui_controller_type.h"
#include "game/controls/ui_horn.h"
#include "game/graphics/ui_graphics_button.h"
#include "game/record/database.h"
#include "support/screen_taps.h"
#include "vehicle/mobile_controls.h"
#include "vehicle/vehicle_settings.h"

namespace dravelin::test {
namespace {

// Long enough for a panel to grow in.
constexpr int kPanelFrames = 20;

void PressAndWait(std::string_view labelOrName) {
    Press(labelOrName, kPanelFrames);
}

// Every text and control that is shown lies wholly inside the window, but for badges slid all the way out.
void ExpectAllOnScreen(const char* when) {
    const Vec2 window = UiScreen::Size();
    for (const ScreenItem& item : ScreenReader::Items()) {
        const Vec2 low = item.rect.Min(), high = item.rect.Max();
        const bool wayOut = high.x <= 0 || low.x >= window.x || high.y <= 0 || low.y >= window.y;
        if (wayOut) continue;
        EXPECT_TRUE(low.x >= 0 && low.y >= 0 && high.x <= window.x && high.y <= window.y)
            << item.label << " " << when << " at " << low.x << ", " << low.y << " to " << high.x << ", " << high.y;
    }
}

// A race scene with its screens, as a scene recipe puts them in.
void RaceWithScreens(Vec2 window, ZD_GamePlayHandler::Mode mode = ZD_GamePlayHandler::Mode::OneWay) {
    UiScreen::SetSize(window);
    SetUpRace(mode);
    screens::RegisterRaceScreenTemplates();
    Scenes::Register({"Screen Highway", 2, [] {
                          Resources::Load<const Template>(screens::kRaceScreensTemplate)->Instantiate();
                          ZD_GamePlayHandler& race = SceneObject::Create("Race").Add<ZD_GamePlayHandler>();
                          race.spawnLocation = SceneObject::Create("Spawn");
                      }});
    Scenes::Load("Screen Highway");
    RunFrames(3);
}

TEST(RaceScreens, CountDownPanelPauseAndResults) {
    RaceWithScreens({1280, 720});
    EXPECT_TRUE(Shown("SCORE"));
    RunSeconds(1);
    EXPECT_TRUE(Shown("3"));
    RunCountdown();
    RunSeconds(1);
    EXPECT_TRUE(Shown("KM/H"));
    EXPECT_FALSE(Shown("PAUSED"));
    EXPECT_TRUE(Shown("ESC")) << "the pause button shows its key";
    ExpectAllOnScreen("driving");

    PressAndWait("Pause");
    EXPECT_TRUE(Shown("PAUSED"));
    EXPECT_FLOAT_EQ(Time::Scale(), 0);
    EXPECT_FALSE(Shown("Pause"));  // the menu covers the panel
    PressAndWait("RESUME");
    EXPECT_FALSE(Shown("PAUSED"));
    EXPECT_FLOAT_EQ(Time::Scale(), 1);

    // A minimised game does not race on unseen: the player comes back to the pause menu.
    Application::SetPaused(true);
    RunFrames(2);
    Application::SetPaused(false);
    RunFrames(kPanelFrames);
    EXPECT_TRUE(Shown("PAUSED"));
    EXPECT_FLOAT_EQ(Time::Scale(), 0);
    PressAndWait("RESUME");
    EXPECT_FLOAT_EQ(Time::Scale(), 1);

    Player().GameOver();
    RunSeconds(1.2);
    EXPECT_TRUE(Shown("RESULTS"));
    RunSeconds(4);  // the lines slide in and count up
    const ZD_UIGameOverPanel& results = *FindFirst<ZD_UIGameOverPanel>();
    const RaceEarnings& paid = results.playerScores;
    EXPECT_EQ(results.totalMoney->text, std::to_string(paid[0] + paid[1] + paid[2] + paid[3]));
    EXPECT_EQ(results.totalDistanceMoney->text, std::to_string(paid[0]));
    EXPECT_FALSE(Shown("PAUSED"));
    EXPECT_FALSE(Shown("KM/H"));
    EXPECT_TRUE(Shown("MAIN MENU"));
    // No video can be shown here, so no button offers one.
    EXPECT_FALSE(ScreenReader::Find("EARN x2"));
    EXPECT_FALSE(Shown("VIDEO BONUS"));
    ExpectAllOnScreen("results");

    PressAndWait("RESTART");
    RunFrames(2);
    EXPECT_FALSE(Race().gameStarted);
    EXPECT_FALSE(Shown("RESULTS"));
    EXPECT_TRUE(Shown("SCORE"));
}

// Esc takes the results' way back to the menu, as on every other screen.
TEST(RaceScreens, EscLeavesTheResultsForTheMenu) {
    bool menuLoaded = false;
    Scenes::Register({"Menu", ZD_GamePlayHandler::kMainMenuBuildIndex, [&] { menuLoaded = true; }});
    RaceWithScreens({1280, 720});
    RunCountdown();
    Player().GameOver();
    RunSeconds(5);
    ASSERT_TRUE(Shown("RESULTS"));
    Input::FeedKey("escape", true);
    RunFrames(2);
    Input::FeedKey("escape", false);
    RunFrames(2);
    EXPECT_TRUE(menuLoaded);
}

Color RingOf(std::string_view level) {
    return SceneObject::Find(std::string("Graphics ") + std::string(level))->Get<UiImage>()->color;
}

TEST(RaceScreens, ThePauseMenuPicksTheGraphicsLevelAndRingsTheSavedOne) {
    RaceWithScreens({1280, 720});
    RunCountdown();
    PressAndWait("Pause");
    PressAndWait("Graphics MEDIUM");
    EXPECT_EQ(Database::Instance().QualityLevel(), 1);
    EXPECT_FLOAT_EQ(Database::Instance().ResollutionLevel(), 0.75f);
    EXPECT_EQ(RingOf("MEDIUM"), kit::kAccent);
    EXPECT_EQ(RingOf("LOW").a, 0);
    EXPECT_EQ(RingOf("HIGH").a, 0);

    // A level chosen elsewhere moves the ring.
    Database::Instance().SetQualityLevel(0);
    RunFrames(2);
    EXPECT_EQ(RingOf("LOW"), kit::kAccent);
    EXPECT_EQ(RingOf("MEDIUM").a, 0);
    EXPECT_TRUE(Shown("PAUSED")) << "picking a level leaves the game paused";
}

// Touch or tilt steering is switched from the pause menu; the chosen one wears the ring, and the race behind it takes
// the new type.
TEST(RaceScreens, ThePauseMenuSwitchesBetweenTouchAndTilt) {
    PlainPrefs().SetInt("ControllerType", 0);
    RaceWithScreens({1280, 720});
    RunCountdown();
    PressAndWait("Pause");
    const auto ring = [](const char* type) {
        return SceneObject::Find(std::string("Steering ") + type)->Get<UiImage>()->color;
    };
    EXPECT_EQ(ring("TOUCH"), kit::kAccent);
    EXPECT_EQ(ring("TILT").a, 0);
    PressAndWait("TILT");
    EXPECT_EQ(PlainPrefs().GetInt("ControllerType"), 1);
    EXPECT_EQ(VehicleSettings::Controller(), MobileController::Gyro);
    EXPECT_EQ(ring("TILT"), kit::kAccent);
    EXPECT_EQ(ring("TOUCH").a, 0);
    EXPECT_FALSE(FindFirst<MobileControls>()->left->IsActiveSelf()) << "the arrows go with touch steering";
    EXPECT_TRUE(Shown("PAUSED"));
    // With no sensor to tilt, the race says which keys steer instead; a sensor makes that needless.
    constexpr const char* kKeysHint = "A / D or arrow keys to steer";
    PressAndWait("RESUME");
    EXPECT_TRUE(Shown(kKeysHint));
    Input::FeedTilt(0);
    RunFrames(2);
    EXPECT_FALSE(Shown(kKeysHint));
    PressAndWait("Pause");
    PressAndWait("TOUCH");
    EXPECT_EQ(VehicleSettings::Controller(), MobileController::TouchScreen);
}

TEST(RaceScreens, OnlyTheDeveloperBuildShowsTheFrameTime) {
    RaceWithScreens({1280, 720});
    EXPECT_FALSE(SceneObject::Find("Frame Time"));
    Application::SetDeveloperBuild(true);
    Scenes::Load("Screen Highway");
    RunFrames(30);
    const Ref<SceneObject> frameTime = SceneObject::Find("Frame Time");
    ASSERT_TRUE(frameTime);
    const std::string shown = frameTime->GetInChildren<Text>()->text;
    EXPECT_TRUE(shown.ends_with(" fps)")) << shown;
    EXPECT_TRUE(Shown(shown));
}

TEST(RaceScreens, FitFromFourByThreeToTwentyOneByNine) {
    for (const Vec2 window : {Vec2{1024, 768}, Vec2{2560, 1080}}) {
        RaceWithScreens(window);
        RunCountdown();
        ExpectAllOnScreen("driving");
        PressAndWait("Pause");
        ExpectAllOnScreen("paused");
        PressAndWait("RESUME");
        Player().GameOver();
        RunSeconds(5);
        EXPECT_TRUE(Shown("RESULTS")) << window.x;
        ExpectAllOnScreen("results");
    }
}

// Whichever controls the player chose, the key that each one stands for can be read: nothing drawn after it, such as
// a knob or a wheel's spoke, lies over it.
TEST(RaceScreens, EveryControlShowsItsKeyUncovered) {
    for (const MobileController controller :
         {MobileController::TouchScreen, MobileController::SteeringWheel, MobileController::Joystick}) {
        SCOPED_TRACE(static_cast<int>(controller));
        PlainPrefs().SetInt("ControllerType", static_cast<int>(controller));
        RaceWithScreens({1280, 720});
        ASSERT_EQ(VehicleSettings::Controller(), controller);
        RunCountdown();
        RunFrames(2);
        std::vector<std::pair<std::string, Rect>> keys;
        for (const Ref<SceneObject>& object : FindFirst<MobileControls>()->panel->Tree(Search::ActiveOnly)) {
            const Ref<RectTransform> rect = object->Get<RectTransform>();
            if (!rect) continue;
            if (const Ref<Text> text = object->Get<Text>(); text && object->Name().starts_with("Key")) {
                keys.emplace_back(text->text, rect->ScreenRect());
            } else if (object->Get<UiImage>()) {
                for (const auto& [key, place] : keys)
                    EXPECT_TRUE(rect->ScreenRect().Intersect(place).IsEmpty()) << object->Name() << " over " << key;
            }
        }
        EXPECT_GT(keys.size(), 3u);
    }
}

// Held, the flash button lights up like a lamp, and its sign and key stay readable on the lit face.
TEST(RaceScreens, TheFlashButtonLightsWhileHeld) {
    RaceWithScreens({1280, 720});
    RunCountdown();
    const Ref<ZD_UIHorn> flash = FindFirst<RaceControls>()->flash;
    SceneObject& control = *flash->Object().Parent();
    const Ref<Text> icon = control.FindChild("Icon")->Get<Text>();
    const Color rest = icon->color;
    Input::FeedKey("h", true);
    RunFrames(2);
    ASSERT_TRUE(flash->isPressing);
    const Color face = flash->Object().Get<UiImage>()->color;
    EXPECT_EQ(face.WithAlpha(1), ZD_UIHorn::kPressedColor);
    EXPECT_EQ(icon->color, kit::kPanel.WithAlpha(rest.a)) << "a dark sign on the lit face";
    Input::FeedKey("h", false);
    RunFrames(2);
    EXPECT_FALSE(flash->isPressing);
    EXPECT_EQ(icon->color, rest);

    // Faded in the layout since: a press and a release, or a pointer passing over it, keep the new opacity.
    UiImage& faceImage = *flash->Object().Get<UiImage>();
    faceImage.color.a = 0.4f;
    flash->Release();
    EXPECT_FLOAT_EQ(faceImage.color.a, 0.4f);
    Input::FeedKey("h", true);
    RunFrames(2);
    Input::FeedKey("h", false);
    RunFrames(2);
    EXPECT_FLOAT_EQ(faceImage.color.a, 0.4f);
}

// The time left stands at the top beside the score and distance, apart from them, from 4:3 to 21:9.
TEST(RaceScreens, TheTimeLeftStandsApartFromTheReadouts) {
    for (const Vec2 window : {Vec2{1024, 768}, Vec2{1280, 720}, Vec2{2560, 1080}}) {
        RaceWithScreens(window, ZD_GamePlayHandler::Mode::TimeAttack);
        RunCountdown();
        ASSERT_TRUE(Shown("TIME"));
        const Rect time = SceneObject::Find("Time Left Badge")->Get<RectTransform>()->ScreenRect();
        const Rect distance = SceneObject::Find("Distance")->Get<RectTransform>()->ScreenRect();
        EXPECT_GT(time.Min().x, distance.Max().x) << window.x;
    }
}

// The bomb's bar warns in red when little of its health is left.
TEST(RaceScreens, TheBombBarTurnsRedWhenLittleIsLeft) {
    RaceWithScreens({1280, 720}, ZD_GamePlayHandler::Mode::Bomb);
    RunCountdown();
    const Ref<UiImage> fill = SceneObject::Find("Bomb")->FindChild("Track/Fill")->Get<UiImage>();
    Player().bombTriggered = true;
    Player().bombHealth = 80;
    RunFrames(2);
    EXPECT_EQ(fill->color, kit::kAccent);
    Player().bombHealth = 20;
    RunFrames(2);
    EXPECT_NE(fill->color, kit::kAccent);
    EXPECT_GT(fill->color.r, 2 * fill->color.g) << "red";
}

// The pedals and arrows look held while a finger or their key holds them, so the keys are seen to work.
TEST(RaceScreens, AHeldControlLooksHeldByFingerOrKey) {
    RaceWithScreens({1280, 720});
    RunCountdown();
    MobileControls& controls = *FindFirst<MobileControls>();
    const auto shade = [](const Ref<SceneObject>& control) { return control->Get<UiImage>()->color.WithAlpha(1); };
    const Color rest = shade(controls.gas);
    Input::FeedKey("w", true);
    RunFrames(2);
    EXPECT_NE(shade(controls.gas), rest);
    EXPECT_EQ(shade(controls.brake), rest);
    Input::FeedKey("w", false);
    RunFrames(2);
    EXPECT_EQ(shade(controls.gas), rest);
    const Vec2 brake = controls.brake->Get<RectTransform>()->ScreenRect().Center();
    Input::FeedPointer(0, brake, true);
    RunFrames(2);
    EXPECT_NE(shade(controls.brake), rest);
    Input::FeedPointer(0, brake, false);
    RunFrames(2);
    EXPECT_EQ(shade(controls.brake), rest);
}

}  // namespace
}  // namespace dravelin::test
