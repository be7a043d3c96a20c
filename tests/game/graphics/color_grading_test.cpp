/*
 * Checks when a camera's picture is colour graded: not on the highways or in the showroom, and
 * elsewhere only while the material has a look-up table. LoadGradedScene registers and loads a
 * scene with a camera, a grading pass and the filter system, then hands back pointers to them. The
 * tests read the outcome from whether the pass is enabled, which material the camera holds and the
 * contribution set on it.
 */
#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "engine/render/texture.h"
#include "engine/scene/scenes.h"
#include "game/graphics/camera_filter_system.h"
#include "game/graphics/quality_settings_applier.h"
#include "game/graphics/ui_options_manager.h"
#include "support/harness.h"
#include "support/offscreen_context.h"

namespace dravelin::test {
namespace {

// The pointers own nothing and lead into the scene loaded last, so a result must be used before
// the next scene is loaded.
struct Grading {
    CameraFilterSystem* filter = nullptr;
    CameraColorGrading* pass = nullptr;
    Camera* camera = nullptr;
};

// A scene of that name with a camera whose picture is graded, with or without a look-up table.
Grading LoadGradedScene(const std::string& scene, bool withLut) {
    // The registered setup function is kept beyond this call, so what it fills in is static; the
    // caller receives a copy.
    static Grading built;
    static std::shared_ptr<Texture> lut;
    // The texture is made on the first call that wants a table and shared by later ones. It needs
    // a graphics context, so that is created just before it.
    if (withLut && !lut) {
        static OffscreenContext context(16, 16);
        const std::uint8_t pixel[4] = {255, 128, 0, 255};
        lut = Texture::FromPixels(1, 1, pixel);
    }
    Scenes::Register({scene, -1, [withLut] {
                          SceneObject& eye = SceneObject::Create("Camera");
                          built.camera = &eye.Add<Camera>();
                          built.pass = &eye.Add<CameraColorGrading>();
                          SceneObject& system = SceneObject::Create("Filters");
                          built.filter = &system.Add<CameraFilterSystem>();
                          built.filter->colorGradingMaterial = Material::Make("ColorGrading");
                          if (withLut) built.filter->colorGradingMaterial->SetTexture(CameraFilterSystem::Lut, lut);
                          built.filter->contributionValue = 0.8f;
                          built.filter->cameraColorGrading = *built.pass;
                      }});
    Scenes::Load(scene);
    // Two frames let the new scene's components start before their state is read.
    RunFrames(2);
    return built;
}

TEST(ColorGrading, TheHighwaysAndTheShowroomAreNeverGraded) {
    // A table is supplied for each of these scenes, so it is the scene's name and not a missing
    // table that keeps the pass off.
    for (const char* scene : {"HighwaySunny", "HighwayNight", "HighwayRainy", "DaduvazIdezOvov"}) {
        const Grading grading = LoadGradedScene(scene, true);
        EXPECT_FALSE(grading.pass->Enabled()) << scene;
        EXPECT_EQ(grading.camera->imageMaterial, nullptr) << scene;
    }
    const Grading highway = LoadGradedScene("HighwaySunny", true);
    // The filter asks for 0.8, but on a highway the material is left at 0.
    EXPECT_FLOAT_EQ(highway.filter->colorGradingMaterial->GetFloat(CameraFilterSystem::Contribution), 0);
}

TEST(ColorGrading, OtherScenesAreGradedThroughTheMaterial) {
    ZD_QualitySettingsApplier::ApplyQualityProfile(1, false);
    const Grading grading = LoadGradedScene("Grading Garage", true);
    // Runs past the one-second mark at which a material without a table loses its pass, so a pass
    // still enabled here has survived that check.
    RunSeconds(1.5);
    EXPECT_TRUE(grading.pass->Enabled());
    EXPECT_EQ(grading.camera->imageMaterial, grading.filter->colorGradingMaterial);
    EXPECT_FLOAT_EQ(grading.filter->colorGradingMaterial->GetFloat(CameraFilterSystem::Contribution), 0.8f);
}

TEST(ColorGrading, AMaterialWithoutATableSwitchesThePassOffASecondLater) {
    const Grading grading = LoadGradedScene("Grading Plain", false);
    EXPECT_TRUE(grading.pass->Enabled());
    RunSeconds(1.1);
    EXPECT_FALSE(grading.pass->Enabled());
    EXPECT_EQ(grading.camera->imageMaterial, nullptr);
    // The options come back to it.
    ZD_UIOptionsManager::OnOptionsChanged.Raise();
    EXPECT_TRUE(grading.pass->Enabled());
}

}  // namespace
}  // namespace dravelin::test
