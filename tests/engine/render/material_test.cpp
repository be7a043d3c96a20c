/*
 * Checks how a material's names, keywords, queue and blend settle what it reports and what is
 * drawn. The first two tests question a Material directly without opening a window, while the
 * RenderTest ones draw quads or a ball and judge the pixels that come back. One of those has three
 * renderers share a material, to see that a change made through one renderer stays out of the
 * others and out of the shared material.
 */
#include "engine/render/material.h"

#include "render_fixture.h"

namespace dravelin::test {
namespace {

TEST(Material, NamesOfOneValueAndWhatTheShaderHas) {
    Material paint("Lit");
    paint.SetColor("_BaseColor", {1, 0, 0, 1});
    EXPECT_EQ(paint.MainColor(), (Color{1, 0, 0, 1}));
    // Written under one name and read back under the other: both must reach the same stored value.
    paint.SetFloat("_Glossiness", 0.8f);
    EXPECT_FLOAT_EQ(paint.GetFloat("_Smoothness"), 0.8f);
    EXPECT_FLOAT_EQ(paint.GetFloat("_Metallic"), 0) << "unset values read as the shader's defaults";

    EXPECT_TRUE(paint.HasProperty("_FresnelColor"));
    EXPECT_FALSE(paint.HasProperty("_Mode"));
    // The answer depends on the shader: Lit has _Metallic (its default is read above), Unlit does
    // not.
    EXPECT_FALSE(Material("Unlit").HasProperty("_Metallic"));
    EXPECT_TRUE(Material("ColorGrading").HasProperty("_Contribution"));
    EXPECT_FALSE(Material::ShaderExists("No Such Shader"));
}

TEST(Material, KeywordsAndQueuesChooseTheBlend) {
    struct Case {
        const char* keyword;
        int queue;
        BlendMode blend;
        int expectedQueue;
    };
    // A queue of -1 leaves the choice to the blend, so _ALPHATEST_ON alone gives Cutout and 2450.
    // A queue that is set is kept: 3000 with no keyword makes the material Transparent, and 2100
    // stays 2100 although _ALPHABLEND_ON alone would give 3000.
    const Case cases[] = {
        {nullptr, -1, BlendMode::Opaque, 2000},
        {"_ALPHABLEND_ON", -1, BlendMode::Transparent, 3000},
        {"_ALPHAPREMULTIPLY_ON", -1, BlendMode::Transparent, 3000},
        {"_ALPHATEST_ON", -1, BlendMode::Cutout, 2450},
        {nullptr, 3000, BlendMode::Transparent, 3000},
        {"_ALPHABLEND_ON", 2100, BlendMode::Transparent, 2100},
    };
    for (const Case& c : cases) {
        Material glass("Lit");
        if (c.keyword) glass.EnableKeyword(c.keyword);
        glass.SetRenderQueue(c.queue);
        EXPECT_EQ(glass.EffectiveBlend(), c.blend) << (c.keyword ? c.keyword : "none") << " " << c.queue;
        EXPECT_EQ(glass.RenderQueue(), c.expectedQueue) << (c.keyword ? c.keyword : "none") << " " << c.queue;
    }
    Material additive("Particles");
    additive.SetBlend(BlendMode::Additive);
    additive.EnableKeyword("_ALPHATEST_ON");
    EXPECT_EQ(additive.EffectiveBlend(), BlendMode::Additive) << "a blend set outright wins";
}

TEST_F(RenderTest, BlocksAndOwnCopiesChangeOneRendererAlone) {
    auto shared = UnlitMaterial(kWhite);
    SceneObject& left = AddMesh("Left", Mesh::Quad(), shared, {-1, 0, 4});
    SceneObject& middle = AddMesh("Middle", Mesh::Quad(), shared, {0, 0, 4});
    AddMesh("Right", Mesh::Quad(), shared, {1, 0, 4});

    MaterialPropertyBlock block;
    block.SetColor("_BaseColor", {1, 0, 0, 1});
    left.Get<MeshRenderer>()->SetPropertyBlock(block);
    // OwnMaterial gives this renderer a material apart from the shared one, so blue must not reach
    // the right quad or the shared material, both checked to be white below.
    middle.Get<MeshRenderer>()->OwnMaterial().SetMainColor({0, 0, 1, 1});

    const Image image = Draw();
    EXPECT_EQ(At(image, 0.5f - 0.14f, 0.5f), (Color{1, 0, 0, 1}));
    EXPECT_EQ(At(image, 0.5f, 0.5f), (Color{0, 0, 1, 1}));
    EXPECT_EQ(At(image, 0.5f + 0.14f, 0.5f), kWhite);
    EXPECT_EQ(shared->MainColor(), kWhite);
}

TEST_F(RenderTest, PaintFinishesLookDifferent) {
    RenderSettings::skyZenith = Color::Hex(0x2F5FB8);
    RenderSettings::skyHorizon = Color::Hex(0xB9CCE0);
    RenderSettings::ambientIntensity = 1;
    AddSun({0.3f, -0.6f, 1});
    struct Finish {
        float metallic, smoothness;
        Color fresnel;
    };
    const Finish finishes[] = {{0.1f, 0.97f, {}}, {0.01f, 0.24f, {}}, {0.02f, 0.34f, {0.1f, 0.9f, 0.3f, 1}}};
    // Over the ball: its brightest pixel (the glint) and its mean colour.
    struct Look {
        float glint = 0;
        Color mean{0, 0, 0, 0};
    };
    std::vector<Look> looks;
    for (const Finish& finish : finishes) {
        auto paint = Material::Make("Lit");
        paint->SetMainColor({0.6f, 0.05f, 0.05f, 1});
        paint->SetFloat("_Metallic", finish.metallic);
        paint->SetFloat("_Smoothness", finish.smoothness);
        paint->SetColor("_FresnelColor", finish.fresnel);
        SceneObject& ball = AddMesh("Ball", Mesh::Sphere(), paint, {0, 0, 3}, {2, 2, 2});
        const Image image = Draw();
        Look look;
        int count = 0;
        // The middle of the picture, columns 64 to 95 and rows 22 to 66, so the mean is taken over
        // 32 x 45 = 1440 pixels.
        for (int y = kHeight / 4; y < kHeight * 3 / 4; ++y) {
            for (int x = kWidth * 2 / 5; x < kWidth * 3 / 5; ++x) {
                const Color c = image.At(x, y);
                look.glint = std::max(look.glint, c.r + c.g + c.b);
                look.mean = look.mean + c;
                ++count;
            }
        }
        look.mean = look.mean * (1.0f / static_cast<float>(count));
        looks.push_back(look);
        // The next ball stands in the same place, so this one is destroyed and a frame run before
        // the next draw.
        ball.Destroy();
        RunFrames(1);
    }
    EXPECT_GT(looks[0].glint, looks[1].glint + 0.3f) << "gloss has a sharp glint that matte lacks";
    EXPECT_GT(looks[2].mean.g, looks[1].mean.g + 0.02f) << "a tinted rim";
}

}  // namespace
}  // namespace dravelin::test
