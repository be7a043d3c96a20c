/*
 * Checks how a level from 0 to 2 becomes an engine preset, a render scale and a texture filtering
 * level, and how the player's own switches change the result. The database holds the level and the
 * scale; the plain preferences hold the switches, the draw distance, the volumes and the native
 * size. A test typically writes to these stores, calls the applier, loads a scene or raises the
 * options event, and reads the engine's global state. Tests that count on a scene load to apply
 * settings call InstallHooks first.
 */
#include <gtest/gtest.h>

#include "engine/audio/audio_listener.h"
#include "engine/prefs/preference_store.h"
#include "engine/render/camera.h"
#include "engine/render/quality.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/scenes.h"
#include "game/graphics/quality_settings_applier.h"
#include "game/graphics/ui_options_manager.h"
#include "game/record/database.h"
#include "game/record/record_hooks.h"
#include "support/harness.h"
#include "support/offscreen_context.h"

namespace dravelin::test {
namespace {

using Applier = ZD_QualitySettingsApplier;

// One row gives the level asked for, the level expected in the database, the scale expected in
// both database and renderer, and the engine's preset index, which is a different number: level 2
// uses preset 4.
struct LevelCase {
    int level;
    int storedLevel;
    float scale;
    int engineIndex;
};

TEST(QualitySettings, EachLevelSetsItsPresetAndScaleAndIsStored) {
    // The levels -1 and 3 lie outside the range and are clamped before they are stored, to 0 and
    // 2.
    const LevelCase cases[] = {{-1, 0, 0.5f, 1}, {0, 0, 0.5f, 1}, {1, 1, 0.75f, 2}, {2, 2, 1.0f, 4}, {3, 2, 1.0f, 4}};
    for (const LevelCase& test : cases) {
        Applier::ApplyQualityProfile(test.level, true);
        EXPECT_EQ(Database::Instance().QualityLevel(), test.storedLevel) << test.level;
        EXPECT_FLOAT_EQ(Database::Instance().ResollutionLevel(), test.scale) << test.level;
        EXPECT_EQ(Quality::Level(), test.engineIndex) << test.level;
        EXPECT_FLOAT_EQ(Renderer::RenderScale(), test.scale) << test.level;
    }
}

// The three levels must look different: resolution, multisampling and shadows all move.
TEST(QualitySettings, TheLevelsDifferInWhatTheyDraw) {
    // Shadows are off by default, and without this even the high preset would report a shadow map
    // of 0 pixels.
    PlainPrefs().SetInt(ZD_UIOptionsManager::kShadowsKey, 1);
    Applier::ApplyQualityProfile(0, false);
    // This is a copy, because applying the high level changes what Current returns.
    const QualityPreset low = Quality::Current();
    const float lowScale = Renderer::RenderScale();
    Applier::ApplyQualityProfile(2, false);
    const QualityPreset high = Quality::Current();
    EXPECT_LT(lowScale, Renderer::RenderScale());
    EXPECT_LT(low.samples, high.samples);
    EXPECT_LT(low.lodBias, high.lodBias);
    EXPECT_GT(high.shadowMapPixels, 0);
}

TEST(QualitySettings, ThePlayersSwitchesRideOnTheLevel) {
    Applier::ApplyQualityProfile(2, false);
    EXPECT_EQ(Quality::Current().shadowMapPixels, 0) << "shadows are off until the player turns them on";
    // With nothing stored, anti-aliasing counts as on while shadows count as off.
    EXPECT_GT(Quality::Samples(), 0);

    PlainPrefs().SetInt(ZD_UIOptionsManager::kShadowsKey, 1);
    PlainPrefs().SetInt(ZD_UIOptionsManager::kAntiAliasingKey, 0);
    // No new level is chosen here, so the switches must take effect even when the level stays the
    // same.
    Applier::ApplySavedSettings();
    EXPECT_GT(Quality::Current().shadowMapPixels, 0);
    EXPECT_EQ(Quality::Samples(), 0);

    // Even the low level gets shadows and smoothing when asked for.
    PlainPrefs().SetInt(ZD_UIOptionsManager::kAntiAliasingKey, 1);
    Applier::ApplyQualityProfile(0, false);
    EXPECT_GT(Quality::Current().shadowMapPixels, 0);
    EXPECT_GT(Quality::Samples(), 0);
}

TEST(QualitySettings, TheTargetResolutionIsAShareOfTheLargestSizeSeen) {
    const PixelSize native{2340, 1080};
    // Each side is scaled alone: 2340 * 0.75 = 1755 and 1080 * 0.75 = 810.
    EXPECT_EQ(Applier::TargetResolution(0.75f, native), (PixelSize{1755, 810}));
    EXPECT_EQ(Applier::TargetResolution(0.5f, native), (PixelSize{1170, 540}));
    EXPECT_EQ(Applier::TargetResolution(1.0f, native), native);
    // Half of a single pixel still gives 1, so a side does not shrink to 0.
    EXPECT_EQ(Applier::TargetResolution(0.5f, {1, 1}), (PixelSize{1, 1}));

    PlainPrefs().SetInt(Applier::NativeResolutionWidthKey, 2340);
    PlainPrefs().SetInt(Applier::NativeResolutionHeightKey, 1080);
    Applier::ApplyQualityProfile(0, false);
    // Were the halved picture taken as native, the next halving would start from 1170 and give 585
    // instead of 1170.
    EXPECT_EQ(Applier::GetNativeResolution(), native) << "a lowered picture never lowers the native size";
}

TEST(QualitySettings, AStoredScaleOutsideTheRangeIsClamped) {
    // The limits are the scales of the lowest and highest levels: 0.3 rises to 0.5, 1.4 falls to
    // 1.0, and 0.75 passes unchanged.
    for (const auto& [stored, applied] : {std::pair{0.3f, 0.5f}, {1.4f, 1.0f}, {0.75f, 0.75f}}) {
        Database::Instance().SetResollutionLevel(stored);
        Applier::ApplySavedResolution();
        EXPECT_FLOAT_EQ(Renderer::RenderScale(), applied) << stored;
    }
}

TEST(QualitySettings, AFreshRecordTakesTheDevicesDefaults) {
    // The hooks go in before this test reads the database, so that a new record can take its
    // defaults from them.
    Applier::InstallHooks();
    EXPECT_EQ(RecordHooks::DefaultQualityLevel(), Applier::GetDefaultQualityLevel());
    EXPECT_EQ(Database::Instance().QualityLevel(), Applier::GetDefaultQualityLevel());
    EXPECT_FLOAT_EQ(RecordHooks::DefaultResolutionScale(),
                    Applier::GetResolutionScale(Applier::GetDefaultQualityLevel()));
}

TEST(QualitySettings, RoadTexturesAloneGetTheLevelsFilteringOnceEachScene) {
    // Declared before the textures, so it is destroyed after them.
    OffscreenContext context(16, 16);
    const std::uint8_t pixel[4] = {0, 0, 0, 255};
    const auto road = Texture::FromPixels(1, 1, pixel);
    // The name is what marks a texture as road; the two textures are otherwise made alike.
    road->SetName("Asphalt");
    const auto sky = Texture::FromPixels(1, 1, pixel);
    sky->SetName("Sky");
    Applier::InstallHooks();

    Applier::ApplyQualityProfile(1, false);
    EXPECT_EQ(road->AnisoLevel(), 4);
    EXPECT_EQ(sky->AnisoLevel(), 1);

    // Unchanged, the walk is skipped; a new scene's road is filtered again.
    road->SetAnisoLevel(1);
    Applier::ApplySavedSettings();
    // The level was put back to 1 by hand, so finding it still at 1 shows that the walk did not
    // run.
    EXPECT_EQ(road->AnisoLevel(), 1);
    Scenes::Register({"Filter Test", -1, [] {}});
    // The scene itself is empty. The test holds the road texture across the load, so the new walk
    // can still find it.
    Scenes::Load("Filter Test");
    RunFrames(1);
    EXPECT_EQ(road->AnisoLevel(), 4);
}

TEST(QualitySettings, CheckPutsBackTheDrawDistanceAndVolumesOnEachOptionsChange) {
    SceneObject& eye = SceneObject::Create("Camera");
    Camera& camera = eye.Add<Camera>();
    // Starts at a value that is no volume, so the check below also shows that the callback was
    // called.
    float menuMusic = -1;
    Applier::setMenuSoundtrackVolume = [&](float volume) { menuMusic = volume; };
    SceneObject::Create("Quality").Add<Applier>();
    RunFrames(1);
    EXPECT_FLOAT_EQ(camera.farClip, 300);
    EXPECT_FLOAT_EQ(AudioListener::Volume(), 1);
    EXPECT_FLOAT_EQ(menuMusic, 0.35f);

    PlainPrefs().SetInt(ZD_UIOptionsManager::kDrawDistanceKey, 800);
    PlainPrefs().SetFloat(ZD_UIOptionsManager::kMasterVolumeKey, 0.4f);
    PlainPrefs().SetFloat(ZD_UIOptionsManager::kMusicVolumeKey, 0.1f);
    ZD_UIOptionsManager::OnOptionsChanged.Raise();
    // No frame runs after the raise, so the applier must do its work inside the raise itself.
    EXPECT_FLOAT_EQ(camera.farClip, 800);
    EXPECT_FLOAT_EQ(AudioListener::Volume(), 0.4f);
    EXPECT_FLOAT_EQ(menuMusic, 0.1f);
}

TEST(QualitySettings, EveryNewSceneGetsTheSavedSettings) {
    Applier::InstallHooks();
    PlainPrefs().SetInt(ZD_UIOptionsManager::kDrawDistanceKey, 500);
    Database::Instance().SetQualityLevel(0);
    Database::Instance().SetResollutionLevel(0.5f);
    Scenes::Register({"Settings Test", -1, [] { SceneObject::Create("Camera").Add<Camera>(); }});
    // The camera is made by this load and nothing here calls the applier directly, so the values
    // below must come through the installed hooks.
    Scenes::Load("Settings Test");
    RunFrames(1);
    EXPECT_FLOAT_EQ(Camera::Main()->farClip, 500);
    EXPECT_EQ(Quality::Level(), Applier::GetEngineQualityLevel(0));
    EXPECT_FLOAT_EQ(Renderer::RenderScale(), 0.5f);
}

}  // namespace
}  // namespace dravelin::test
