#include "render_fixture.h"

namespace dravelin::test {
namespace {

float Brightness(Color c) {
    return c.r + c.g + c.b;
}

TEST_F(RenderTest, LitCubeIsBrighterOnTheSunsSide) {
    auto paint = Material::Make("Lit");
    paint->SetMainColor(Color::Hex(0x808080));
    SceneObject& cube = AddMesh("Cube", Mesh::Cube(), paint, {0, 0, 4});
    cube.SetRotation(Quat::Euler(0, 45, 0));
    AddSun({-1, -0.2f, 0.3f});
    RenderSettings::ambientIntensity = 0.3f;

    const Image image = Draw();
    const Color left = At(image, 0.45f, 0.5f), right = At(image, 0.55f, 0.5f);
    EXPECT_GT(Brightness(right), Brightness(left) + 0.3f);
    EXPECT_GT(Brightness(left), 0.05f) << "ambient light reaches the shaded side";

    // Mirrored by a negative scale, as one side of a car made from the other, a cube looks the same.
    cube.SetLocalScale({-1, 1, 1});
    const Image mirrored = Draw();
    EXPECT_NEAR(Brightness(At(mirrored, 0.45f, 0.5f)), Brightness(left), 0.03f);
    EXPECT_NEAR(Brightness(At(mirrored, 0.55f, 0.5f)), Brightness(right), 0.03f);
}

TEST_F(RenderTest, EmissionShowsInTheDark) {
    auto lamp = Material::Make("Lit");
    lamp->SetMainColor(kBlack);
    lamp->SetColor("_EmissionColor", {1, 0.2f, 0.1f, 1});
    auto dull = Material::Make("Lit");
    AddMesh("Lamp", Mesh::Cube(), lamp, {-1, 0, 4});
    AddMesh("Dull", Mesh::Cube(), dull, {1, 0, 4});

    const Image image = Draw();
    const Color glow = At(image, 0.35f, 0.5f), dark = At(image, 0.65f, 0.5f);
    EXPECT_GT(glow.r, 0.6f);
    EXPECT_GT(glow.r, glow.g);
    EXPECT_LT(Brightness(dark), 0.05f);
}

TEST_F(RenderTest, HazeTintsTheFarAndHidesTheFarClip) {
    RenderSettings::fog = true;
    RenderSettings::fogColor = {0, 0, 1, 1};
    RenderSettings::fogStart = 10;
    RenderSettings::fogEnd = 100000;
    camera->farClip = 500;
    // The same size on screen, one near and one far; the haze ends at the far clip although fogEnd lies beyond it.
    AddMesh("Near", Mesh::Quad(), UnlitMaterial({1, 0, 0, 1}), {-1, 0, 5});
    AddMesh("Far", Mesh::Quad(), UnlitMaterial({1, 0, 0, 1}), {96, 0, 480}, {96, 96, 1});

    const Image image = Draw();
    const Color near = At(image, 0.4f, 0.5f), far = At(image, 0.6f, 0.5f);
    EXPECT_GT(near.r, 0.95f);
    EXPECT_LT(near.b, 0.05f);
    EXPECT_GT(far.b, 0.9f);
    EXPECT_LT(far.r, 0.1f);
}

TEST_F(RenderTest, PointLightLightsOnlyWhatIsInRange) {
    auto wall = Material::Make("Lit");
    wall->SetFloat("_Smoothness", 0);
    AddMesh("Wall", Mesh::Quad(), wall, {0, 0, 5}, {20, 20, 1});
    SceneObject& bulb = SceneObject::Create("Bulb");
    bulb.SetPosition({-2, 0, 4});
    Light& light = bulb.Add<Light>();
    light.range = 3;
    light.intensity = 3;
    light.color = {1, 0.8f, 0.5f, 1};

    const Image image = Draw();
    EXPECT_GT(Brightness(At(image, 0.3f, 0.5f)), 0.5f);
    EXPECT_LT(Brightness(At(image, 0.9f, 0.5f)), 0.02f);
}

// Lights come to the shader in sets of fixed sizes, padded with lights that give nothing: a wall reached by three
// lights and one reached by five each show all of theirs, and a spot shining on a wall from before it lights it.
TEST_F(RenderTest, EveryLightThatReachesASurfaceShowsOnIt) {
    Quality::SetLevel(Quality::kLevelCount - 1);
    auto wall = Material::Make("Lit");
    wall->SetFloat("_Smoothness", 0);
    AddMesh("Left", Mesh::Quad(), wall, {-2.5f, 0, 5}, {4.8f, 6, 1});
    AddMesh("Right", Mesh::Quad(), wall, {2.5f, 0, 5}, {4.8f, 6, 1});
    const float lamps[] = {-4, -2.6f, -1.2f, 0.6f, 1.6f, 2.6f, 3.6f, 4.6f};
    for (const float x : lamps) {
        SceneObject& bulb = SceneObject::Create("Bulb");
        bulb.SetPosition({x, 0, 4.6f});
        Light& light = bulb.Add<Light>();
        light.range = 0.7f;
        light.intensity = 3;
    }

    const float halfWidth = 5 * std::tan(30 * kRadiansPerDegree) * kWidth / kHeight;
    const Image image = Draw();
    for (const float x : lamps) {
        EXPECT_GT(Brightness(At(image, 0.5f + x / (2 * halfWidth), 0.5f)), 0.3f) << "the lamp at " << x;
    }
    EXPECT_LT(Brightness(At(image, 0.5f - 1.9f / (2 * halfWidth), 0.5f)), 0.05f) << "between two lamps";
    EXPECT_LT(Brightness(At(image, 0.3f, 0.1f)), 0.02f) << "beyond every lamp's reach";

    SceneObject& spot = SceneObject::Create("Spot");
    spot.SetPosition({-1.9f, 0, 3});
    Light& beam = spot.Add<Light>();
    beam.type = LightType::Spot;
    beam.spotAngle = 60;
    beam.range = 6;
    beam.intensity = 3;
    EXPECT_GT(Brightness(At(Draw(), 0.5f - 1.9f / (2 * halfWidth), 0.5f)), 0.3f);
}

// A row of lamps is one light to the level's count and to the program, and lights the wall at every lamp of it.
TEST_F(RenderTest, ARowOfLightsLightsAtEachOfItsPlacesAsOneLight) {
    Quality::SetLevel(0);
    auto wall = Material::Make("Lit");
    wall->SetFloat("_Smoothness", 0);
    AddMesh("Wall", Mesh::Quad(), wall, {0, 0, 5}, {20, 6, 1});
    const float lamps[] = {-3.6f, -1.2f, 1.2f, 3.6f};
    SceneObject& row = SceneObject::Create("Row");
    row.SetPosition({lamps[0], 0, 4.6f});
    Light& light = row.Add<Light>();
    light.range = 0.9f;
    light.intensity = 3;
    light.rowCount = 4;
    light.rowStep = {2.4f, 0, 0};
    // A second light alone, within the lowest level's two.
    SceneObject& bulb = SceneObject::Create("Bulb");
    bulb.SetPosition({0, 2, 4.6f});
    Light& other = bulb.Add<Light>();
    other.range = 0.9f;
    other.intensity = 3;

    const float halfWidth = 5 * std::tan(30 * kRadiansPerDegree) * kWidth / kHeight;
    const auto column = [&](float x) { return 0.5f + x / (2 * halfWidth); };
    const Image image = Draw();
    for (const float x : lamps) EXPECT_GT(Brightness(At(image, column(x), 0.5f)), 0.3f) << "the lamp at " << x;
    EXPECT_LT(Brightness(At(image, column(0), 0.5f)), 0.05f) << "between two lamps";
    EXPECT_LT(Brightness(At(image, column(4.9f), 0.5f)), 0.02f) << "past the row's end";
    EXPECT_GT(Brightness(At(image, column(0), 0.5f + 2 / (2 * 5 * std::tan(30 * kRadiansPerDegree)))), 0.3f)
        << "the other light";
}

}  // namespace
}  // namespace dravelin::test
