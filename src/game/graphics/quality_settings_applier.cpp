/*
 * Carries the graphics level and resolution share held in the Database over to the engine: quality
 * preset, anti-aliasing, shadows, road texture filtering and render scale. The static methods do
 * that work and read their input back from the record, so a new choice must be stored before it is
 * applied. One component instance runs the same path through Check when it starts, when the
 * options change and after each scene load. InstallHooks ties this to the scene events and also
 * gives the record and race hooks their entry points.
 */
#include "game/graphics/quality_settings_applier.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_listener.h"
#include "engine/host/device.h"
#include "engine/prefs/preference_store.h"
#include "engine/render/camera.h"
#include "engine/render/quality.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/lookup.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "game/graphics/ui_options_manager.h"
#include "game/race/race_hooks.h"
#include "game/record/database.h"
#include "game/record/record_hooks.h"

namespace dravelin {

namespace {

constexpr int kLowest = 0;
constexpr int kHighest = 2;

struct LevelSettings {
    int engineIndex;
    float resolutionScale;
    int roadAnisotropy;
};

// One row for each game level, in the field order of LevelSettings. Level 1 gives engine preset 2,
// 0.75 of the native size and road filtering 4. Preset index 3 is used by no level.
constexpr std::array<LevelSettings, 3> kLevels{{{1, 0.5f, 2}, {2, 0.75f, 4}, {4, 1.0f, 8}}};

const LevelSettings& SettingsOf(int level) {
    // Clamping here lets callers pass an unchecked level: 7 reads the row of level 2, and -1 the
    // row of level 0.
    return kLevels[static_cast<std::size_t>(std::clamp(level, kLowest, kHighest))];
}

Ref<ZD_QualitySettingsApplier> cachedInstance;

}  // namespace

Ref<ZD_QualitySettingsApplier> ZD_QualitySettingsApplier::Instance() {
    // Searches the scene only while nothing is cached. A failed search leaves the reference empty,
    // so the next call searches again.
    if (!cachedInstance) cachedInstance = FindFirst<ZD_QualitySettingsApplier>();
    return cachedInstance;
}

bool ZD_QualitySettingsApplier::IsLowMemoryDevice() {
    const int megabytes = Device::MemoryMegabytes();
    // A reading of zero or less does not count as low memory, so such a device gets the highest
    // level. Exactly 2048 is not low either.
    return megabytes > 0 && megabytes < kLowMemoryMegabytes;
}

int ZD_QualitySettingsApplier::GetDefaultQualityLevel() {
    return IsLowMemoryDevice() ? kLowest : kHighest;
}

float ZD_QualitySettingsApplier::GetDefaultResolutionScale() {
    return GetResolutionScale(GetDefaultQualityLevel());
}

float ZD_QualitySettingsApplier::GetResolutionScale(int level) {
    return SettingsOf(level).resolutionScale;
}

int ZD_QualitySettingsApplier::GetEngineQualityLevel(int level) {
    const int presets = static_cast<int>(Quality::Presets().size());
    // The presets may be fewer than the table expects: with three of them, level 2 asks for index
    // 4 and gets 2. The inner max keeps the upper bound from falling below 0 on an empty list,
    // which std::clamp does not allow.
    return std::clamp(SettingsOf(level).engineIndex, 0, std::max(presets - 1, 0));
}

int ZD_QualitySettingsApplier::GetRoadAnisotropy(int level) {
    return SettingsOf(level).roadAnisotropy;
}

void ZD_QualitySettingsApplier::ApplyQualityProfile(int level, bool save) {
    Database& record = Database::Instance();
    // Both values go into the record first because the two apply calls below take no arguments and
    // read them from there. The resolution line can use the raw level, since the table lookup
    // clamps it.
    record.SetQualityLevel(std::clamp(level, kLowest, kHighest));
    record.SetResollutionLevel(GetResolutionScale(level));
    ApplySavedQuality();
    ApplySavedResolution();
    if (save) record.Save(false);
}

void ZD_QualitySettingsApplier::ApplySavedSettings() {
    ApplySavedQuality();
    ApplySavedResolution();
}

// The player's two switches ride on the level's preset; the engine compares before it changes anything costly.
void ZD_QualitySettingsApplier::ApplySavedQuality() {
    const int index = GetEngineQualityLevel(Database::Instance().QualityLevel());
    // The preset goes in before the two switches, so the player's own choices have the last word
    // on anti-aliasing and shadows.
    if (index != Quality::Level()) Quality::SetLevel(index, true);
    Quality::SetAntiAliasing(ZD_UIOptionsManager::StoredSwitch(ZD_UIOptionsManager::kAntiAliasingKey, true));
    Quality::SetShadows(ZD_UIOptionsManager::StoredSwitch(ZD_UIOptionsManager::kShadowsKey, false));
    ApplySavedAnisotropicFiltering();
}

void ZD_QualitySettingsApplier::ApplySavedAnisotropicFiltering() {
    Quality::SetAnisotropicFiltering(Quality::Anisotropic::PerTexture);
    ApplyRoadTextureAniso(GetRoadAnisotropy(Database::Instance().QualityLevel()));
}

void ZD_QualitySettingsApplier::ApplyRoadTextureAniso(int aniso) {
    // Spares the walk over all loaded textures when the value is unchanged. Textures loaded since
    // the last walk are therefore passed over until lastAppliedRoadAniso is reset, as the scene
    // hook does.
    if (aniso == lastAppliedRoadAniso) return;
    for (Texture* texture : Texture::AllLoaded()) {
        if (std::ranges::find(RoadTextureNames, texture->Name()) != RoadTextureNames.end()) {
            texture->SetAnisoLevel(aniso);
        }
    }
    lastAppliedRoadAniso = aniso;
}

PixelSize ZD_QualitySettingsApplier::GetNativeResolution() {
    PixelSize measured;
    if (const Window* window = Window::Current()) measured = window->Size();
    PreferenceStore& prefs = PlainPrefs();
    PixelSize native{prefs.GetInt(NativeResolutionWidthKey, 0), prefs.GetInt(NativeResolutionHeightKey, 0)};
    // Width and height grow separately: a stored 1920x1080 and a window of 1280x1440 give
    // 1920x1440. Preferences are written only for a side that grew.
    if (measured.width > native.width) {
        native.width = measured.width;
        prefs.SetInt(NativeResolutionWidthKey, native.width);
    }
    if (measured.height > native.height) {
        native.height = measured.height;
        prefs.SetInt(NativeResolutionHeightKey, native.height);
    }
    return native;
}

PixelSize ZD_QualitySettingsApplier::TargetResolution(float scale, PixelSize native) {
    const auto scaled = [scale](int pixels) {
        // Half-way values go to the even neighbour in the default rounding mode: 0.5 of 1365 is
        // 682.5 and becomes 682.
        return std::max(1, static_cast<int>(std::nearbyint(static_cast<double>(scale) * pixels)));
    };
    return {scaled(native.width), scaled(native.height)};
}

// The window keeps its size on the desktop; the 3D picture is drawn at the target's share of it and stretched.
void ZD_QualitySettingsApplier::ApplySavedResolution() {
    const float scale = std::clamp(Database::Instance().ResollutionLevel(), 0.5f, 1.0f);
    const PixelSize native = GetNativeResolution();
    float renderScale = scale;
    if (native.width > 0) {
        // The scale is worked out again from whole pixels: 0.75 of 1366 rounds to 1024, which
        // gives about 0.7496. Only the width counts, and an unknown width of 0 keeps the plain
        // share and avoids dividing by zero.
        renderScale = static_cast<float>(TargetResolution(scale, native).width) / static_cast<float>(native.width);
    }
    // The tolerance keeps float rounding from setting the same scale again on repeated calls.
    if (std::abs(renderScale - Renderer::RenderScale()) > 1e-4f) Renderer::SetRenderScale(renderScale);
}

void ZD_QualitySettingsApplier::Check() {
    ApplySavedSettings();
    using Options = ZD_UIOptionsManager;
    const PreferenceStore& prefs = PlainPrefs();
    // Without a main camera the far clip is skipped, but the volumes below are still set.
    if (Camera* camera = Camera::Main()) {
        camera->farClip = static_cast<float>(prefs.GetInt(Options::kDrawDistanceKey, Options::kDefaultDrawDistance));
    }
    AudioListener::SetVolume(prefs.GetFloat(Options::kMasterVolumeKey, Options::kDefaultMasterVolume));
    // Calling an empty std::function would throw, and this one is filled only while the showroom
    // is present.
    if (setMenuSoundtrackVolume) {
        setMenuSoundtrackVolume(prefs.GetFloat(Options::kMusicVolumeKey, Options::kDefaultMusicVolume));
    }
}

void ZD_QualitySettingsApplier::OnEnable() {
    cachedInstance = this;
    ZD_UIOptionsManager::OnOptionsChanged.Subscribe(this, &ZD_QualitySettingsApplier::Check);
}

void ZD_QualitySettingsApplier::OnDisable() {
    ZD_UIOptionsManager::OnOptionsChanged.Unsubscribe(this);
}

void ZD_QualitySettingsApplier::InstallHooks() {
    static bool installed = false;
    // A second call must not subscribe another scene handler, or each load would do the work
    // twice.
    if (installed) return;
    installed = true;
    RecordHooks::defaultQualityLevel = &GetDefaultQualityLevel;
    RecordHooks::defaultResolutionScale = &GetDefaultResolutionScale;
    RaceHooks::applySavedGraphics = &ApplySavedSettings;
    // Each new scene's road textures get the level's filtering once, and its camera the draw distance. One applier
    // lives from the first scene on, so every option change takes effect wherever the panel was opened.
    Scenes::Loaded.Subscribe([](Scene&, LoadMode) {
        // No level uses -1, so the next apply cannot match it and has to walk the new scene's
        // textures.
        lastAppliedRoadAniso = -1;
        Ref<ZD_QualitySettingsApplier> applier = Instance();
        if (!applier) {
            SceneObject& object = SceneObject::Create("Quality Settings");
            object.SurviveSceneLoads();
            applier = &object.Add<ZD_QualitySettingsApplier>();
        }
        // An applier that outlived the previous scene puts its settings onto the new one through
        // this call.
        applier->Check();
    });
}

}  // namespace dravelin
