/*
 * Connects the widgets of the options panel with the stored settings in both directions. Enabling
 * the panel fills the widgets from storage without notices, while a change made by the player is
 * stored first and then announced through OnOptionsChanged. Followers read the values back from
 * storage, which is why the event carries none and must come after the write. The graphics level
 * goes through the quality applier into the record instead of the preferences.
 */
#include "game/graphics/ui_options_manager.h"

#include <algorithm>
#include <array>

#include "engine/host/application.h"
#include "engine/prefs/preference_store.h"
#include "engine/scene/lookup.h"
#include "engine/scene/scene_object.h"
#include "game/graphics/quality_settings_applier.h"
#include "game/record/database.h"
#include "vehicle/vehicle_settings.h"

namespace dravelin {

namespace {

constexpr int kTouch = 0;
constexpr int kTilt = 1;
constexpr int kSteeringWheel = 2;
constexpr int kJoystick = 3;

struct ControllerChoice {
    std::string_view toggleName;
    int stored;
    MobileController controller;
};

// Links a toggle object's name to the number kept in the preferences and to the vehicle
// controller. The names must match the scene objects exactly, since SetControllerType searches by
// them.
constexpr std::array<ControllerChoice, 4> kControllers{{
    {"Touchscreen", kTouch, MobileController::TouchScreen},
    {"Accelerometer", kTilt, MobileController::Gyro},
    {"SteeringWheel", kSteeringWheel, MobileController::SteeringWheel},
    {"Joystick", kJoystick, MobileController::Joystick},
}};

constexpr std::array<std::string_view, 3> kLevelNames{"Low", "Medium", "High"};

// Switches the toggle at the given index on and the others off without notices. Missing toggles
// are skipped.
void ShowOne(const std::array<Ref<Toggle>, 3>& toggles, std::size_t on) {
    for (std::size_t index = 0; index < toggles.size(); ++index) {
        if (toggles[index]) toggles[index]->SetIsOnWithoutNotify(index == on);
    }
}

Ref<ZD_UIOptionsManager> cachedInstance;

}  // namespace

Ref<ZD_UIOptionsManager> ZD_UIOptionsManager::Instance() {
    if (!cachedInstance) cachedInstance = FindFirst<ZD_UIOptionsManager>();
    return cachedInstance;
}

int ZD_UIOptionsManager::SavedQualityLevel() {
    return std::clamp(Database::Instance().QualityLevel(), 0, 2);
}

bool ZD_UIOptionsManager::StoredSwitch(std::string_view key, bool fallback) {
    const PreferenceStore& prefs = PlainPrefs();
    // Any stored number other than 1 reads as off. The fallback counts only while the key is
    // absent.
    return prefs.HasKey(key) ? prefs.GetInt(key) == 1 : fallback;
}

void ZD_UIOptionsManager::OnEnable() {
    const PreferenceStore& prefs = PlainPrefs();
    // The control choice is shown only when all three toggles exist and mobile controls are
    // enabled. Without a stored type, touch is shown.
    if (touch && tilt && joystick && VehicleSettings::MobileControlsEnabled()) {
        ShowControllerType(prefs.GetInt(kControllerTypeKey, kTouch));
    }
    const int level = SavedQualityLevel();
    ZD_QualitySettingsApplier::ApplySavedSettings();
    ShowQuality(level);
    if (antiAliasing) antiAliasing->SetIsOnWithoutNotify(StoredSwitch(kAntiAliasingKey, true));
    if (shadows) shadows->SetIsOnWithoutNotify(StoredSwitch(kShadowsKey, false));
    if (drawDistance) {
        drawDistance->SetValueWithoutNotify(static_cast<float>(prefs.GetInt(kDrawDistanceKey, kDefaultDrawDistance)));
    }
    if (masterVolume) masterVolume->SetValueWithoutNotify(prefs.GetFloat(kMasterVolumeKey, kDefaultMasterVolume));
    if (musicVolume) musicVolume->SetValueWithoutNotify(prefs.GetFloat(kMusicVolumeKey, kDefaultMusicVolume));
}

void ZD_UIOptionsManager::OnDestroy() {
    // Clears the cache only if it points here, so a panel that goes away does not drop another one
    // that is cached.
    if (cachedInstance == this) cachedInstance = nullptr;
}

// The steering wheel has no toggle of its own here: the three shown stay as they are.
void ZD_UIOptionsManager::ShowControllerType(int type) {
    const std::array<Ref<Toggle>, 3> toggles{touch, tilt, joystick};
    if (type == kTouch) ShowOne(toggles, 0);
    if (type == kTilt) ShowOne(toggles, 1);
    if (type == kJoystick) ShowOne(toggles, 2);
}

// The toggles' own change notices come back here while the guard is set and apply nothing.
void ZD_UIOptionsManager::ShowQuality(int level) {
    applyingQuality = true;
    // The level serves directly as an index into low, med, high, so it must be 0 to 2.
    // SavedQualityLevel clamps it for the caller.
    ShowOne({low, med, high}, static_cast<std::size_t>(level));
    applyingQuality = false;
}

// Applies only the toggle that was just switched on, so one choice applies its type once.
void ZD_UIOptionsManager::SetControllerType(Toggle& toggle) {
    const auto choice = std::ranges::find(kControllers, toggle.Object().Name(), &ControllerChoice::toggleName);
    // An unknown name or a toggle that went off stores nothing, yet the event below is still
    // raised.
    if (choice != kControllers.end() && toggle.IsOn()) {
        PlainPrefs().SetInt(kControllerTypeKey, choice->stored);
        VehicleSettings::SetController(choice->controller);
        ShowControllerType(choice->stored);
    }
    OnOptionsChanged.Raise();
}

void ZD_UIOptionsManager::SetQuality(Toggle& toggle) {
    // Ends a nested call, should showing or applying a level set off another toggle notice.
    if (applyingQuality) return;
    applyingQuality = true;
    const auto named = std::ranges::find(kLevelNames, toggle.Object().Name());
    if (named != kLevelNames.end()) {
        // The position in kLevelNames is the level itself: "Medium" is at offset 1 and gives level
        // 1.
        const auto level = static_cast<int>(named - kLevelNames.begin());
        ZD_QualitySettingsApplier::ApplyQualityProfile(level, true);
        ShowOne({low, med, high}, static_cast<std::size_t>(level));
    }
    // The guard is lowered before the event, so a follower that leads back here is not ignored.
    applyingQuality = false;
    OnOptionsChanged.Raise();
}

void ZD_UIOptionsManager::StoreSwitch(std::string_view key, Toggle& toggle) {
    // Written as 1 or 0 because StoredSwitch takes only 1 as on.
    PlainPrefs().SetInt(key, toggle.IsOn() ? 1 : 0);
    OnOptionsChanged.Raise();
}

void ZD_UIOptionsManager::SetDrawDistance(Slider& slider) {
    // The cast drops the fraction, so 349.8 is stored as 349.
    PlainPrefs().SetInt(kDrawDistanceKey, static_cast<int>(slider.Value()));
    OnOptionsChanged.Raise();
}

void ZD_UIOptionsManager::SetMasterVolume(Slider& slider) {
    PlainPrefs().SetFloat(kMasterVolumeKey, slider.Value());
    OnOptionsChanged.Raise();
}

void ZD_UIOptionsManager::SetMusicVolume(Slider& slider) {
    PlainPrefs().SetFloat(kMusicVolumeKey, slider.Value());
    OnOptionsChanged.Raise();
}

void ZD_UIOptionsManager::QuitGame() {
    Application::Quit();
}

}  // namespace dravelin
