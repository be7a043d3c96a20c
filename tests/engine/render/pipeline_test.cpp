#include "engine/render/render_target.h"
#include "engine/render/texture.h"
#include "render_fixture.h"

namespace dravelin::test {
namespace {

// Made before any texture, so that it is dropped only after everything made later, at the program's end.
std::shared_ptr<Texture> keptUntilTheEnd;

std::shared_ptr<Material> SeeThrough(Color color) {
    auto material = UnlitMaterial(color);
    material->SetBlend(BlendMode::Transparent);
    return material;
}

// A game whose start fails stops without shutting its renderer down, so the textures that statics hold are dropped as
// the program ends, after the statics made later: dropping one then must be safe (the sanitizer build checks it).
TEST_F(RenderTest, ATextureDroppedAtTheProgramsEndIsDroppedSafely) {
    keptUntilTheEnd = Texture::Empty(4, 4, Texture::Format::Rgba8);
    EXPECT_THAT(Texture::AllLoaded(), testing::Contains(keptUntilTheEnd.get()));
}

TEST_F(RenderTest, TransparentThingsBlendFromFarToNearOverOpaqueOnes) {
    AddMesh("Wall", Mesh::Quad(), UnlitMaterial({1, 0, 0, 1}), {0, 0, 10}, {30, 30, 1});
    // Added nearest first, so only sorting can put the blue pane under the green one.
    AddMesh("Green", Mesh::Quad(), SeeThrough({0, 1, 0, 0.5f}), {0, 0, 5}, {30, 30, 1});
    AddMesh("Blue", Mesh::Quad(), SeeThrough({0, 0, 1, 0.5f}), {0, 0, 6}, {30, 30, 1});
    AddMesh("Hidden", Mesh::Quad(), SeeThrough({1, 1, 1, 1}), {0, 0, 12}, {30, 30, 1});

    const Color c = At(Draw(), 0.5f, 0.5f);
    EXPECT_NEAR(c.r, 0.25f, 0.03f);
    EXPECT_NEAR(c.g, 0.5f, 0.03f);
    EXPECT_NEAR(c.b, 0.25f, 0.03f);
}

TEST_F(RenderTest, CullingDropsWhatIsBehindTheCameraOrBeyondItsReach) {
    for (int i = 0; i < 6; ++i) {
        AddMesh("Ahead", Mesh::Cube(), UnlitMaterial(kWhite), {static_cast<float>(i) - 3, 0, 8});
        AddMesh("Behind", Mesh::Cube(), UnlitMaterial(kWhite), {static_cast<float>(i) - 3, 0, -8});
    }
    SceneObject& far = AddMesh("Far", Mesh::Cube(), UnlitMaterial(kWhite), {0, 2, 30});
    Draw();
    EXPECT_EQ(Renderer::Stats().drawCalls, 7);
    EXPECT_EQ(Renderer::Stats().triangles, 7 * 12);

    far.Get<MeshRenderer>()->cullDistanceMetres = 20;
    Draw();
    EXPECT_EQ(Renderer::Stats().drawCalls, 6);
}

TEST_F(RenderTest, DistantThingsUseTheirCoarseMesh) {
    SceneObject& thing = AddMesh("Thing", Mesh::Sphere(), UnlitMaterial(kWhite), {0, 0, 10});
    thing.Get<MeshRenderer>()->lods = {{Mesh::Cube(), 40}};
    Draw();
    EXPECT_EQ(Renderer::Stats().triangles, Mesh::Sphere()->TriangleCount());

    thing.SetPosition({0, 0, 60});
    Draw();
    EXPECT_EQ(Renderer::Stats().triangles, 12);

    Quality::SetLevel(Quality::kLevelCount - 1, false);  // Stretches the distances; no multisampling yet.
    Draw();
    EXPECT_EQ(Renderer::Stats().triangles, Mesh::Sphere()->TriangleCount());
}

// A big static mesh keeps only the card's copy, yet draws, culls and counts as before.
TEST_F(RenderTest, AMeshThatReleasesItsListsStillDrawsWhole) {
    auto block = std::make_shared<Mesh>();
    block->positions = Mesh::Cube()->positions;
    block->normals = Mesh::Cube()->normals;
    block->indices = Mesh::Cube()->indices;
    block->subMeshes = {{0, 18}, {18, 18}};
    block->Apply();
    const Bounds bounds = block->LocalBounds();
    block->ReleaseListsAfterUpload();
    EXPECT_EQ(block->positions.capacity(), 0u);
    EXPECT_EQ(block->indices.capacity(), 0u);
    EXPECT_EQ(block->TriangleCount(), 12);
    EXPECT_EQ(block->LocalBounds().Extents().x, bounds.Extents().x);

    AddMesh("Block", block, UnlitMaterial({0, 1, 0, 1}), {0, 0, 5});
    block->Apply();  // Nothing new to send: the card's copy stays.
    const Image image = Draw();
    EXPECT_EQ(Renderer::Stats().triangles, 12);
    EXPECT_GT(At(image, 0.5f, 0.5f).g, 0.9f);

    // New lists make it an ordinary mesh again.
    block->positions = Mesh::Quad()->positions;
    block->indices = Mesh::Quad()->indices;
    block->subMeshes.clear();
    block->Apply();
    Draw();
    EXPECT_EQ(Renderer::Stats().triangles, 2);
}

TEST_F(RenderTest, RenderScaleShrinksThePictureButNotTheWindow) {
    AddMesh("Block", Mesh::Quad(), UnlitMaterial({0, 1, 0, 1}), {0, 0, 5});
    Renderer::SetRenderScale(0.5f);
    const Image image = Draw();
    EXPECT_EQ(Renderer::SceneSize(), (PixelSize{kWidth / 2, kHeight / 2}));
    EXPECT_EQ(Window::Current()->Size(), (PixelSize{kWidth, kHeight}));
    ASSERT_EQ(image.width, kWidth);
    ASSERT_EQ(image.height, kHeight);
    EXPECT_GT(At(image, 0.5f, 0.5f).g, 0.9f);
    EXPECT_LT(At(image, 0.05f, 0.05f).g, 0.1f);

    Renderer::SetRenderScale(0.01f);
    EXPECT_EQ(Renderer::RenderScale(), 0.25f);
}

TEST_F(RenderTest, ACameraWithATargetDrawsIntoItsTexture) {
    AddMesh("Block", Mesh::Quad(), UnlitMaterial({1, 0, 1, 1}), {0, 0, 3});
    SceneObject& tile = SceneObject::Create("Tile Camera");
    Camera& picture = tile.Add<Camera>();
    picture.target = RenderTarget::Make(64, 48, 4);
    picture.clear = ClearMode::Color;
    picture.background = {0, 0, 1, 1};
    picture.fieldOfView = 30;
    picture.SetEnabled(false);

    picture.Render();
    const Image image = picture.target->ReadPixels();
    ASSERT_EQ(image.width, 64);
    EXPECT_EQ(image.At(32, 24), (Color{1, 0, 1, 1}));
    EXPECT_EQ(image.At(1, 1), (Color{0, 0, 1, 1}));
    EXPECT_EQ(picture.target->ColorTexture()->Width(), 64);

    picture.background = kTransparent;  // A tile's picture over the widget behind it.
    picture.Render();
    const Image cutOut = picture.target->ReadPixels();
    EXPECT_EQ(cutOut.At(1, 1).a, 0);
    EXPECT_EQ(cutOut.At(32, 24), (Color{1, 0, 1, 1}));
    EXPECT_EQ(Camera::Main(), camera) << "a camera with a target never becomes the main one";
}

TEST_F(RenderTest, TheImagePassGradesThePicture) {
    AddMesh("Block", Mesh::Quad(), UnlitMaterial({0.2f, 0.6f, 0.9f, 1}), {0, 0, 3}, {10, 10, 1});
    // A table of 2 x 2 x 2 that turns every colour into orange.
    constexpr int kSize = 2;
    std::vector<std::uint8_t> table(kSize * kSize * kSize * 4);
    for (std::size_t i = 0; i < table.size(); i += 4) {
        table[i] = 255;
        table[i + 1] = 128;
        table[i + 2] = 0;
        table[i + 3] = 255;
    }
    auto grading = Material::Make("ColorGrading");
    grading->SetTexture("_LUT", Texture::FromPixels(kSize * kSize, kSize, table));
    camera->imageMaterial = grading;

    grading->SetFloat("_Contribution", 1);
    Color c = At(Draw(), 0.5f, 0.5f);
    EXPECT_NEAR(c.r, 1, 0.02f);
    EXPECT_NEAR(c.g, 0.5f, 0.02f);
    EXPECT_NEAR(c.b, 0, 0.02f);

    grading->SetFloat("_Contribution", 0);
    c = At(Draw(), 0.5f, 0.5f);
    EXPECT_NEAR(c.b, 0.9f, 0.02f);

    grading->SetTexture("_LUT", nullptr);  // Without a table the picture passes unchanged.
    grading->SetFloat("_Contribution", 1);
    c = At(Draw(), 0.5f, 0.5f);
    EXPECT_NEAR(c.b, 0.9f, 0.02f);
}

TEST_F(RenderTest, TheDrawingSwitchLeavesFramesUndrawn) {
    AddMesh("Block", Mesh::Quad(), UnlitMaterial(kWhite), {0, 0, 3});
    int overlays = 0;
    RenderHooks::DrawOverlay.Subscribe([&overlays] { ++overlays; });
    RunFrames(3);
    EXPECT_EQ(overlays, 0);
    Renderer::SetDrawingEnabled(true);
    RunFrames(2);
    EXPECT_EQ(overlays, 2);
    EXPECT_EQ(Renderer::Stats().drawCalls, 1);
}

}  // namespace
}  // namespace dravelin::test
