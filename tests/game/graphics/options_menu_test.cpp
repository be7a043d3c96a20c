/*
 * Builds an options panel in code, works its toggles and sliders as a player would, and checks
 * what reaches the preferences, the database, the engine quality and the vehicle settings. A
 * changed control runs its listener, which passes the control to the manager's handler; the
 * handler stores the value and raises the static OnOptionsChanged, which the panel counts. Quality
 * and control toggles are told apart by their object names, so the names given here matter. A test
 * opens the panel before it reads the controls, as opening fills them in.
 */
#include <gtest/gtest.h>

#include "engine/prefs/preference_store.h"
#include "engine/render/quality.h"
#include "engine/scene/scene_object.h"
#include "game/graphics/quality_settings_applier.h"
#include "game/graphics/ui_options_manager.h"
#include "game/record/database.h"
#include "support/harness.h"
#include "vehicle/vehicle_settings.h"

namespace dravelin::test {
namespace {

// The options panel, its toggles and sliders wired to the handlers as the screen wires them. Starts closed.
struct OptionsPanel {
    SceneObject* root = nullptr;
    ZD_UIOptionsManager* options = nullptr;
    // Counts the raises of the static event since this panel was built, whether a control or a
    // direct handler call caused them.
    int changes = 0;

    Toggle& MakeToggle(const char* name, void (ZD_UIOptionsManager::*handler)(Toggle&)) {
        Toggle& toggle = root->AddChild(name).Add<Toggle>();
        // The listener holds this panel's address and looks up `options` when the value changes,
        // so the panel must stay where it was built and outlive any change.
        toggle.onValueChanged.AddListener([this, &toggle, handler](bool) { (options->*handler)(toggle); });
        return toggle;
    }
    Slider& MakeSlider(const char* name, float max, void (ZD_UIOptionsManager::*handler)(Slider&)) {
        Slider& slider = root->AddChild(name).Add<Slider>();
        // The maximum is set before the listener is added, so setting it cannot reach the handler.
        slider.maxValue = max;
        slider.onValueChanged.AddListener([this, &slider, handler](float) { (options->*handler)(slider); });
        return slider;
    }

    OptionsPanel() {
        root = &SceneObject::Create("Options");
        // The root is closed before the manager is added, so the manager first wakes in Open, when
        // its toggles and sliders are all assigned.
        root->SetActive(false);
        options = &root->Add<ZD_UIOptionsManager>();
        using M = ZD_UIOptionsManager;
        options->touch = MakeToggle("Touchscreen", &M::SetControllerType);
        options->tilt = MakeToggle("Accelerometer", &M::SetControllerType);
        options->joystick = MakeToggle("Joystick", &M::SetControllerType);
        options->low = MakeToggle("Low", &M::SetQuality);
        options->med = MakeToggle("Medium", &M::SetQuality);
        options->high = MakeToggle("High", &M::SetQuality);
        options->antiAliasing = MakeToggle("Anti-aliasing", &M::SetAntiAliasing);
        options->shadows = MakeToggle("Shadows", &M::SetShadows);
        options->drawDistance = MakeSlider("Draw distance", 1000, &M::SetDrawDistance);
        options->masterVolume = MakeSlider("Master", 1, &M::SetMasterVolume);
        options->musicVolume = MakeSlider("Music", 1, &M::SetMusicVolume);
        ZD_UIOptionsManager::OnOptionsChanged.Subscribe(root, [this] { ++changes; });
    }
    void Open() {
        root->SetActive(true);
        RunFrames(1);
    }
    void Close() { root->SetActive(false); }
    // The place in the array is the saved level: {false, true, false} is level 1.
    std::array<bool, 3> Levels() const { return {options->low->IsOn(), options->med->IsOn(), options->high->IsOn()}; }
    // Unlike the levels, the place here is not always the stored ControllerType: 2 is the steering
    // wheel, which has no toggle in this panel.
    std::array<bool, 3> Controls() const {
        return {options->touch->IsOn(), options->tilt->IsOn(), options->joystick->IsOn()};
    }
};

TEST(OptionsMenu, AFreshInstallOpensWithTheDefaults) {
    OptionsPanel panel;
    panel.Open();
    const ZD_UIOptionsManager& options = *panel.options;
    EXPECT_EQ(panel.Controls(), (std::array{true, false, false}));
    // The default level depends on the device, so the expected toggles are worked out from it
    // instead of being written down.
    const int level = ZD_QualitySettingsApplier::GetDefaultQualityLevel();
    EXPECT_EQ(panel.Levels(), (std::array{level == 0, level == 1, level == 2}));
    EXPECT_TRUE(options.antiAliasing->IsOn());
    EXPECT_FALSE(options.shadows->IsOn());
    EXPECT_FLOAT_EQ(options.drawDistance->Value(), 300);
    EXPECT_FLOAT_EQ(options.masterVolume->Value(), 1);
    EXPECT_FLOAT_EQ(options.musicVolume->Value(), 0.35f);
    // Filling in the controls must not run their listeners, or each one would store its value and
    // raise the event as if the player had chosen it.
    EXPECT_EQ(panel.changes, 0) << "opening changes nothing";
}

TEST(OptionsMenu, ChoosingALevelAppliesAndSavesItOnceAndLeavesOnlyItsToggleOn) {
    OptionsPanel panel;
    panel.Open();
    panel.options->med->SetIsOn(true);
    // The handler also switches off the toggle that was on before. That must not count as another
    // choice, so the count below stays at 1.
    EXPECT_EQ(panel.Levels(), (std::array{false, true, false}));
    EXPECT_EQ(Database::Instance().QualityLevel(), 1);
    EXPECT_FLOAT_EQ(Database::Instance().ResollutionLevel(), 0.75f);
    EXPECT_EQ(Quality::Level(), ZD_QualitySettingsApplier::GetEngineQualityLevel(1));
    EXPECT_EQ(panel.changes, 1);

    panel.Close();
    panel.Open();
    EXPECT_EQ(panel.Levels(), (std::array{false, true, false}));
}

TEST(OptionsMenu, SwitchesAndSlidersAreStoredAndEachRaisesTheEvent) {
    OptionsPanel panel;
    panel.Open();
    panel.options->shadows->SetIsOn(true);
    panel.options->antiAliasing->SetIsOn(false);
    panel.options->drawDistance->SetValue(449.9f);
    panel.options->masterVolume->SetValue(0.6f);
    panel.options->musicVolume->SetValue(0.2f);
    const PreferenceStore& prefs = PlainPrefs();
    EXPECT_EQ(prefs.GetInt("Shadows"), 1);
    EXPECT_EQ(prefs.GetInt("AntiAliasing"), 0);
    // The fraction is dropped, not rounded: 449.9 is stored as 449, where rounding would give 450.
    EXPECT_EQ(prefs.GetInt("DrawDistance"), 449);
    EXPECT_FLOAT_EQ(prefs.GetFloat("MasterVolume"), 0.6f);
    EXPECT_FLOAT_EQ(prefs.GetFloat("MusicVolume"), 0.2f);
    EXPECT_EQ(panel.changes, 5);

    panel.Close();
    panel.Open();
    EXPECT_TRUE(panel.options->shadows->IsOn());
    EXPECT_FALSE(panel.options->antiAliasing->IsOn());
    // The slider stood at 449.9 when the panel closed, so 449 shows that opening reads the stored
    // value back.
    EXPECT_FLOAT_EQ(panel.options->drawDistance->Value(), 449);
}

TEST(OptionsMenu, TheSixUnreadEffectSwitchesAreStoredAsOneOrZero) {
    OptionsPanel panel;
    using M = ZD_UIOptionsManager;
    // Each key is paired with its handler, so a handler that writes another switch's key fails
    // under the key it left alone.
    const std::pair<const char*, void (M::*)(Toggle&)> switches[] = {
        {"LensFlare", &M::SetLensFlare},         {"Bloom", &M::SetBloom},
        {"MotionBlur", &M::SetMotionBlur},       {"AO", &M::SetAO},
        {"RTReflections", &M::SetRTReflections}, {"SSR", &M::SetSSR}};
    Toggle& toggle = SceneObject::Create("Effect").Add<Toggle>();
    for (const auto& [key, handler] : switches) {
        toggle.SetIsOnWithoutNotify(true);
        (panel.options->*handler)(toggle);
        // The fallback of -1 tells a key that was never written from a stored 0.
        EXPECT_EQ(PlainPrefs().GetInt(key, -1), 1) << key;
        toggle.SetIsOnWithoutNotify(false);
        (panel.options->*handler)(toggle);
        EXPECT_EQ(PlainPrefs().GetInt(key, -1), 0) << key;
    }
    // Six switches, each handled once on and once off, make 12 raises. The panel was never opened,
    // so the handlers and the event work while it is closed.
    EXPECT_EQ(panel.changes, 12);
}

TEST(OptionsMenu, AControlTypeIsAppliedOnceAndOnlyItsToggleStaysOn) {
    OptionsPanel panel;
    panel.Open();
    panel.options->tilt->SetIsOn(true);
    EXPECT_EQ(PlainPrefs().GetInt("ControllerType"), 1);
    EXPECT_EQ(VehicleSettings::Controller(), MobileController::Gyro);
    EXPECT_EQ(panel.Controls(), (std::array{false, true, false}));
    EXPECT_EQ(panel.changes, 1);

    // The steering wheel has no toggle here: it is stored and the shown toggles stay as they were.
    Toggle& wheel = SceneObject::Create("SteeringWheel").Add<Toggle>();
    wheel.SetIsOnWithoutNotify(true);
    // This toggle has no listener, so the handler is called by hand once the toggle is on.
    panel.options->SetControllerType(wheel);
    EXPECT_EQ(PlainPrefs().GetInt("ControllerType"), 2);
    EXPECT_EQ(VehicleSettings::Controller(), MobileController::SteeringWheel);
    panel.Close();
    panel.Open();
    // The stored 2 matches none of the three toggles, so opening leaves Accelerometer on from
    // before.
    EXPECT_EQ(panel.Controls(), (std::array{false, true, false}));
}

TEST(OptionsMenu, AToggleOfNoKnownNameChangesNothingButStillRaises) {
    OptionsPanel panel;
    panel.Open();
    const int level = Database::Instance().QualityLevel();
    Toggle& stray = SceneObject::Create("Ultra").Add<Toggle>();
    stray.SetIsOnWithoutNotify(true);
    panel.options->SetQuality(stray);
    panel.options->SetControllerType(stray);
    EXPECT_EQ(Database::Instance().QualityLevel(), level);
    // The key must be absent, not merely zero: neither opening the panel nor the unknown name may
    // write it.
    EXPECT_FALSE(PlainPrefs().HasKey("ControllerType"));
    // Both calls raise though nothing was stored, so a raise does not prove that a setting
    // changed.
    EXPECT_EQ(panel.changes, 2);
}

}  // namespace
}  // namespace dravelin::test
