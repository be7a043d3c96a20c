#include <cstdlib>
#include <filesystem>

#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"
#include "render_fixture.h"

namespace dravelin::test {
namespace {

constexpr int kShowWidth = 960;
constexpr int kShowHeight = 540;

std::shared_ptr<Material> Paint(Color color, float metallic, float smoothness) {
    auto material = Material::Make("Lit", "Paint");
    material->SetMainColor(color);
    material->SetFloat("_Metallic", metallic);
    material->SetFloat("_Smoothness", smoothness);
    material->SetFloat("_Occlusion", 1);
    return material;
}

std::shared_ptr<Texture> RoadTexture() {
    constexpr int kAcross = 256, kAlong = 64;
    std::vector<std::uint8_t> pixels(kAcross * kAlong * 4);
    for (int y = 0; y < kAlong; ++y) {
        for (int x = 0; x < kAcross; ++x) {
            const float metres = (static_cast<float>(x) / kAcross - 0.5f) * 16;
            const bool edge = std::abs(std::abs(metres) - 7.2f) < 0.08f;
            const bool dash = std::abs(std::abs(metres) - 3.5f) < 0.07f && y < kAlong / 3;
            const bool middle = std::abs(metres) < 0.06f;
            const std::uint8_t grey = static_cast<std::uint8_t>(58 + (x * 7 + y * 13) % 9);
            std::uint8_t* p = &pixels[(y * kAcross + x) * 4];
            p[0] = p[1] = p[2] = grey;
            if (edge || dash) p[0] = p[1] = p[2] = 220;
            if (middle) {
                p[0] = 220;
                p[1] = 170;
                p[2] = 40;
            }
            p[3] = 255;
        }
    }
    auto texture = Texture::FromPixels(kAcross, kAlong, pixels, Texture::Format::Rgba8, Texture::Filter::Mipmapped);
    texture->SetRepeat(true);
    texture->SetName("Road");
    return texture;
}

// A sunny road with painted shapes standing in for cars, to look at: the picture goes to the build folder.
TEST(RenderShowcase, SunnyRoad) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    Window::Open({"showcase", kShowWidth, kShowHeight, true});
    Renderer::Initialize();
    Renderer::SetDrawingEnabled(false);
    Quality::SetLevel(Quality::kLevelCount - 1);

    SceneObject& eye = SceneObject::Create("Camera");
    eye.SetPose({1.75f, 2.1f, -6.2f}, Quat::Euler(8, 0, 0));
    Camera& camera = eye.Add<Camera>();
    camera.fieldOfView = 50;
    camera.farClip = 900;

    SceneObject& sunObject = SceneObject::Create("Sun");
    sunObject.SetRotation(Quat::Euler(40, -35, 0));
    Light& sun = sunObject.Add<Light>();
    sun.type = LightType::Directional;
    sun.intensity = 1.6f;
    sun.color = Color::Hex(0xFFF1DC);
    sun.shadows = true;

    auto road = Material::Make("Lit", "Road");
    road->SetTexture("_MainTex", RoadTexture());
    road->SetTextureScale({1, 40});
    road->SetFloat("_Smoothness", 0.2f);
    SceneObject& ground = SceneObject::Create("Road");
    ground.SetPose({0, 0, 180}, Quat::Euler(90, 0, 0));
    ground.SetLocalScale({16, 400, 1});
    ground.Add<MeshRenderer>(Mesh::Quad(), road);

    auto grass = Paint(Color::Hex(0x4F6B2E), 0, 0.1f);
    for (const float side : {-1.0f, 1.0f}) {
        SceneObject& verge = SceneObject::Create("Grass");
        verge.SetPose({side * 208, -0.02f, 180}, Quat::Euler(90, 0, 0));
        verge.SetLocalScale({400, 800, 1});
        verge.Add<MeshRenderer>(Mesh::Quad(), grass);
        for (int i = 0; i < 30; ++i) {
            SceneObject& tree = SceneObject::Create("Tree");
            tree.SetPosition({side * (14 + static_cast<float>(i % 4) * 5), 3, static_cast<float>(i) * 14});
            tree.SetLocalScale({4, 6, 4});
            tree.Add<MeshRenderer>(Mesh::Sphere(), Paint(Color::Hex(0x2E4A1E), 0, 0.05f));
        }
    }
    const Color colors[] = {Color::Hex(0xD9480F), Color::Hex(0x1C3D7A), Color::Hex(0xE8E8E2), Color::Hex(0x202226)};
    const float lanes[] = {1.75f, -1.75f, 5.25f, -5.25f};
    for (int i = 0; i < 8; ++i) {
        SceneObject& car = SceneObject::Create("Car");
        car.SetPosition({lanes[i % 4], 0.7f, static_cast<float>(i * i) * 3 + 2});
        car.SetLocalScale({1.8f, 1.1f, 4.4f});
        car.Add<MeshRenderer>(i % 2 ? Mesh::Cube() : Mesh::Sphere(), Paint(colors[i % 4], 0.3f, 0.92f));
    }

    SceneObject& smoke = SceneObject::Create("Smoke");
    smoke.SetPose({1.75f, 0.4f, -0.2f}, Quat::Euler(-60, 180, 0));
    ParticleSystem& puffs = smoke.Add<ParticleSystem>();
    puffs.emissionRate = 60;
    puffs.speed = 1.5f;
    puffs.startSize = 0.3f;
    puffs.endSize = 1.4f;
    puffs.startColor = Color{0.8f, 0.8f, 0.8f, 0.5f};
    puffs.material = Material::Make("Particles");
    puffs.material->SetBlend(BlendMode::Transparent);
    RunFrames(40);

    Renderer::RenderFrame();
    const Image image = Renderer::ReadPixels();
    const std::string path = BuildPath("render_showcase.png");
    ASSERT_TRUE(WritePng(path, image));
    EXPECT_GT(std::filesystem::file_size(path), 10000u);
    EXPECT_GT(Renderer::Stats().drawCalls, 60);

    const Color sky = image.At(kShowWidth / 2, kShowHeight - 4);
    EXPECT_GT(sky.b, sky.r) << "the sky is blue overhead";
    Renderer::Shutdown();
    Window::Close();
}

}  // namespace
}  // namespace dravelin::test
