/*
 * Checks that a quality level settles samples, shadows and light programs, and that costly changes
 * wait until they are allowed. The level is shared by the whole program and outlives a test, so
 * each test here that depends on it sets it first or gets level 2 from the fixture.
 */
#include "engine/render/quality.h"

#include "engine/render/programs.h"
#include "engine/render/texture.h"
#include "render_fixture.h"

namespace dravelin::test {
namespace {

TEST(Quality, FiveLevelsWithSamplesAndShadowsAtTheTop) {
    EXPECT_THAT(Quality::Names(), testing::ElementsAre("Lowest", "Low", "Medium", "High", "Highest"));
    for (int level = 0; level < Quality::kLevelCount; ++level) {
        const QualityPreset& preset = Quality::Presets()[level];
        EXPECT_EQ(preset.samples > 0, level >= 3) << preset.name;
        EXPECT_EQ(preset.shadowMapPixels > 0, level >= 3) << preset.name;
    }
    // Levels out of range are clamped: 9 becomes 4 and -2 becomes 0. Ending on level 0 also leaves
    // no samples, which the next step needs to show that they stay at 0.
    Quality::SetLevel(9);
    EXPECT_EQ(Quality::Level(), 4);
    Quality::SetLevel(-2);
    EXPECT_EQ(Quality::Level(), 0);
    EXPECT_EQ(Quality::Samples(), 0);
    Quality::SetLevel(4, false);
    EXPECT_EQ(Quality::Samples(), 0) << "multisampling waits for an expensive change";
    // The level is 4 already, yet this call must still act, as it is the one that allows the
    // samples.
    Quality::SetLevel(4, true);
    EXPECT_EQ(Quality::Samples(), 4);
}

// Every light a level gives has a program ready from the start; only larger sets wait for a change of level.
TEST(Quality, ALevelsOwnLightSetsAreReadyAndOnlyLargerOnesWait) {
    for (int level = 0; level < Quality::kLevelCount; ++level) {
        Quality::SetLevel(level);
        const int lights = Quality::Current().pixelLights;
        for (int count = 0; count <= kMaxLights; ++count) {
            const ProgramId program = LitVariant(SurfaceKind::Textured, false, count);
            // The limit is the size of the set that holds the level's lights, not their number: a
            // padded set may have room for more, and those counts are ready too.
            EXPECT_EQ(WaitsForItsLevel(program), count > LightSetSize(LightSetOf(lights)))
                << Quality::Current().name << " with " << count << " lights";
        }
    }
    EXPECT_FALSE(WaitsForItsLevel(ProgramId::Sky));
}

TEST_F(RenderTest, TheSunCastsShadowsOnlyAtTheTopLevels) {
    auto grey = Material::Make("Lit");
    SceneObject& ground = AddMesh("Ground", Mesh::Quad(), grey, {0, -1, 6}, {30, 30, 1});
    ground.SetRotation(Quat::Euler(90, 0, 0));
    AddMesh("Blocker", Mesh::Cube(), grey, {0, 2, 6}, {3, 0.2f, 3});
    // Almost straight down: over the 3 units from blocker to ground the shadow shifts by just
    // 0.03, so it covers the point measured.
    Light& sun = AddSun({0, -1, 0.01f});
    sun.shadows = true;

    const auto groundBelow = [this] {
        const Image image = Draw();
        return At(image, 0.5f, 0.36f).r;  // The ground right below the blocker.
    };
    const float unshadowed = groundBelow();
    // Must be asked before level 4 is set; the fixture's level 2 has no shadow map, though the sun
    // already wants shadows.
    EXPECT_FALSE(ShadowProgramsReady()) << "compiled only once shadows are wanted";
    Quality::SetLevel(4);
    const float shadowed = groundBelow();
    EXPECT_LT(shadowed, unshadowed * 0.5f);
    EXPECT_TRUE(ShadowProgramsReady());
    sun.shadows = false;
    EXPECT_NEAR(groundBelow(), unshadowed, 0.02f);
}

TEST_F(RenderTest, AnisotropyIsKeptButNotGivenToASoftwareRasterizer) {
    const std::uint8_t pixel[4] = {255, 255, 255, 255};
    auto road = Texture::FromPixels(1, 1, pixel);
    road->SetName("Road");
    road->SetAnisoLevel(8);
    EXPECT_EQ(road->AnisoLevel(), 8);
    if (Renderer::IsSoftwareRasterizer()) {
        EXPECT_FALSE(Renderer::SupportsAnisotropicFiltering());
    }
    const auto& all = Texture::AllLoaded();
    EXPECT_NE(std::find(all.begin(), all.end(), road.get()), all.end());
}

}  // namespace
}  // namespace dravelin::test
