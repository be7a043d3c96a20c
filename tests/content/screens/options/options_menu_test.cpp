/*
 * Builds the options menu from its registered template and checks it in two ways: by the layout it
 * draws at two window shapes, and by what its tabs and sliders write into PlainPrefs, Database and
 * VehicleSettings. Each test registers the template, instantiates it, looks up the manager with
 * inactive objects included, activates it and runs frames before it reads anything. The steering
 * choice is shared state held in two places, so the layout and tilt tests set both the saved
 * number and the live controller before the panel opens.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "content/screens/options/options_menu.h"
#include "engine/prefs/preference_store.h"
#include "engine/render/render_hooks.h"
#include "engine/scene/lookup.h"
#include "engine/scene/resources.h"
#include "engine/scene/template.h"
#include "engine/ui/screen_reader.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_screen.h"
#include "game/controls/gyro_sensivity_controller.h"
#include "game/record/database.h"
#include "support/harness.h"
#include "support/offscreen_context.h"
#include "vehicle/vehicle_settings.h"

namespace dravelin::test {
namespace {

// Two items count as touching, not overlapping, while the thinner side of their common area is
// below this. A strip 0.004 wide and 60 tall passes; one 0.5 wide and 60 tall fails.
constexpr float kTouchingPixels = 0.01f;

// The picture stays in gl after the call and reaches the disk just when DRAVELIN_TEST_SHOTS names
// a folder, so an ordinary run writes no files.
void Shoot(OffscreenContext& gl, const std::string& name) {
    RunFrames(30);  // Past the panel's opening.
    gl.Clear(Color::Hex(0x5E86B5));
    // Raising the hook draws the interface into the target; a clear after it would wipe the
    // picture.
    RenderHooks::DrawOverlay.Raise();
    if (const char* folder = std::getenv("DRAVELIN_TEST_SHOTS")) gl.WritePng(std::string(folder) + "/" + name);
}

// Keeps the items a player could read. A label pushed off the window is dropped here, so the
// caller notices it as missing from the list.
std::vector<ScreenItem> Visible() {
    std::vector<ScreenItem> items;
    for (const ScreenItem& item : ScreenReader::Items()) {
        if (!item.covered && !item.label.empty() && item.onScreen) items.push_back(item);
    }
    return items;
}

// At 4:3 and at 21:9 every label and control is on screen and none lies over another of its kind.
TEST(OptionsMenuScreen, FitsFromFourThirdsToUltraWide) {
    screens::RegisterOptionsMenuTemplate();
    // Tilt steering, so that its sensitivity is on the panel too.
    PlainPrefs().SetInt("ControllerType", 1);
    // The saved number and the live controller are separate settings and must agree: 1 goes with
    // Gyro, as 2 goes with SteeringWheel in the wheel test.
    VehicleSettings::SetController(MobileController::Gyro);
    // 1024 / 768 is about 1.33 and 1680 / 720 about 2.33. The first entry spells out std::tuple,
    // and the second takes its type from it.
    for (const auto& [width, height, shot] :
         {std::tuple{1024, 768, "options_4x3.png"}, {1680, 720, "options_21x9.png"}}) {
        OffscreenContext gl(width, height);
        UiScreen::SetSize({static_cast<float>(width), static_cast<float>(height)});
        SceneObject& screen = Resources::Load<const Template>(screens::kOptionsMenuTemplate)->Instantiate();
        // With inactive objects included, the manager is found whether or not the template starts
        // it active.
        ZD_UIOptionsManager& options = *screen.GetInChildren<ZD_UIOptionsManager>(Search::WithInactive);
        options.Object().SetActive(true);
        Shoot(gl, shot);
        const std::vector<ScreenItem> items = Visible();
        // An empty list would pass the overlap loop below, so these labels are required first.
        for (const char* label : {"TOUCH", "HIGH", "ANTI-ALIASING", "SHADOWS", "DRAW DISTANCE", "MUSIC VOLUME",
                                  "TILT SENSITIVITY", "BACK"}) {
            EXPECT_TRUE(std::ranges::any_of(items, [&](const ScreenItem& item) { return item.label == label; }))
                << label << " at " << width << "x" << height;
        }
        for (std::size_t i = 0; i < items.size(); ++i) {
            // Starting at i + 1 compares each pair once and no item with itself: 4 items give 6
            // pairs.
            for (std::size_t j = i + 1; j < items.size(); ++j) {
                // A button's words lie inside the button, so items of different kinds are expected
                // to overlap.
                if (items[i].kind != items[j].kind) continue;
                // Side by side, two tabs may share an edge to within the rounding of their scaled widths.
                const Rect common = items[i].rect.Intersect(items[j].rect);
                EXPECT_TRUE(common.IsEmpty() || std::min(common.width, common.height) < kTouchingPixels)
                    << items[i].label << " over " << items[j].label << " at " << width << "x" << height;
            }
        }
        // Without this the next pass would find the items of both copies in ScreenReader and
        // compare them with each other.
        screen.Destroy();
        RunFrames(1);
    }
}

TEST(OptionsMenuScreen, ItsTabsAndSlidersReachTheRules) {
    screens::RegisterOptionsMenuTemplate();
    SceneObject& screen = Resources::Load<const Template>(screens::kOptionsMenuTemplate)->Instantiate();
    ZD_UIOptionsManager& options = *screen.GetInChildren<ZD_UIOptionsManager>(Search::WithInactive);
    options.Object().SetActive(true);
    RunFrames(1);
    // Ends at 3: the medium tab, the tilt tab and the draw distance. If the two tabs switched off
    // in passing raised the event too, it would be 5.
    int changes = 0;
    // Subscribed after the panel has opened, so that whatever opening it raises is not counted.
    ZD_UIOptionsManager::OnOptionsChanged.Subscribe(&screen, [&] { ++changes; });

    options.med->SetIsOn(true);
    EXPECT_EQ(Database::Instance().QualityLevel(), 1);
    EXPECT_FALSE(options.high->IsOn());
    options.tilt->SetIsOn(true);
    EXPECT_EQ(PlainPrefs().GetInt("ControllerType"), 1);
    EXPECT_FALSE(options.touch->IsOn());
    // The fraction exercises the step from the slider's float to the whole number kept in the
    // preference: 620.4 is read back as 620.
    options.drawDistance->SetValue(620.4f);
    EXPECT_EQ(PlainPrefs().GetInt("DrawDistance"), 620);
    // A choice is applied once, not again for the tab that its group turns off.
    EXPECT_EQ(changes, 3);
}

// The tilt sensitivity is offered only while tilt steers, and it moves the tilt steering's sensitivity.
TEST(OptionsMenuScreen, TheTiltSensitivityComesWithTilt) {
    screens::RegisterOptionsMenuTemplate();
    // Starting from touch, the slider has to be hidden at first, and the tab alone can bring it
    // up.
    PlainPrefs().SetInt("ControllerType", 0);
    VehicleSettings::SetController(MobileController::TouchScreen);
    SceneObject& screen = Resources::Load<const Template>(screens::kOptionsMenuTemplate)->Instantiate();
    ZD_UIOptionsManager& options = *screen.GetInChildren<ZD_UIOptionsManager>(Search::WithInactive);
    options.Object().SetActive(true);
    RunFrames(1);
    const Ref<GyroSensivityController> gyro = options.Object().Get<GyroSensivityController>();
    // The slider is dereferenced next, so a missing one must end the test here.
    ASSERT_TRUE(gyro && gyro->sensivitySlider);
    SceneObject& slider = gyro->sensivitySlider->Object();
    // This reads the slider's own flag, so an inactive parent could not make the check pass.
    EXPECT_FALSE(slider.IsActiveSelf());

    options.tilt->SetIsOn(true);
    EXPECT_TRUE(slider.IsActiveSelf()) << "at once, not at the next opening";
    // One change has to reach two places: the vehicle setting as 4 and the panel's text as "4.00",
    // with two decimals.
    gyro->sensivitySlider->SetValue(4);
    EXPECT_FLOAT_EQ(VehicleSettings::TiltSensitivity(), 4);
    EXPECT_EQ(gyro->valueText->text, "4.00");

    // Joystick, not touch, so that hiding is tied to leaving tilt and not to going back to the
    // first tab.
    options.joystick->SetIsOn(true);
    EXPECT_FALSE(slider.IsActiveSelf());
}

// The steering wheel is chosen here too; its tab stays lit in the panel of the next scene, which the three other
// types' tabs alone could not show.
TEST(OptionsMenuScreen, TheWheelTabChoosesTheSteeringWheel) {
    screens::RegisterOptionsMenuTemplate();
    // Builds a fresh panel on each call and returns its wheel tab. The tab is found by name across
    // the scene, so an earlier panel must be gone before the next call or its tab could be the one
    // returned.
    const auto open = [] {
        SceneObject& screen = Resources::Load<const Template>(screens::kOptionsMenuTemplate)->Instantiate();
        ZD_UIOptionsManager& options = *screen.GetInChildren<ZD_UIOptionsManager>(Search::WithInactive);
        options.Object().SetActive(true);
        RunFrames(1);
        return Ref<Toggle>(SceneObject::Find("SteeringWheel")->Get<Toggle>());
    };
    Ref<Toggle> wheel = open();
    wheel->SetIsOn(true);
    EXPECT_EQ(PlainPrefs().GetInt("ControllerType"), 2);
    EXPECT_EQ(VehicleSettings::Controller(), MobileController::SteeringWheel);
    // The whole screen goes, not just the tab. The lit tab of the second panel can then come from
    // the settings and not from a surviving object.
    wheel->Object().Root().Destroy();
    RunFrames(1);

    wheel = open();
    EXPECT_TRUE(wheel->IsOn());
    const Ref<ZD_UIOptionsManager> options = FindFirst<ZD_UIOptionsManager>(Search::WithInactive);
    EXPECT_FALSE(options->touch->IsOn() || options->tilt->IsOn() || options->joystick->IsOn());
    // Choosing the joystick must also put the wheel out, which shows that the wheel tab shares a
    // group with the others.
    options->joystick->SetIsOn(true);
    EXPECT_FALSE(wheel->IsOn());
    EXPECT_EQ(PlainPrefs().GetInt("ControllerType"), 3);
}

}  // namespace
}  // namespace dravelin::test
