/*
 * Builds three larger scenes, a sunny road, a showroom and a road at night, and writes each as a
 * PNG to look at. The fixture opens the window and starts the renderer with frame drawing switched
 * off, each test then fills the scene, and Shoot draws one frame, saves it and hands back the
 * image. The few checks are loose ones on colour, file size and draw calls, so most of a picture's
 * look is left to the eye.
 */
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

// Each call makes a new material, so every tree and car of the sunny road has its own, while the
// two verges share one made before their loop.
std::shared_ptr<Material> Paint(Color color, float metallic, float smoothness) {
    auto material = Material::Make("Lit", "Paint");
    material->SetMainColor(color);
    material->SetFloat("_Metallic", metallic);
    material->SetFloat("_Smoothness", smoothness);
    material->SetFloat("_Occlusion", 1);
    return material;
}

// One tile of road, 16 metres across at 0.0625 metres a texel. Its length is set by the user's
// texture scale: 40 repeats over a road of 400 metres make each tile 10 metres long.
std::shared_ptr<Texture> RoadTexture() {
    constexpr int kAcross = 256, kAlong = 64;
    std::vector<std::uint8_t> pixels(kAcross * kAlong * 4);
    for (int y = 0; y < kAlong; ++y) {
        for (int x = 0; x < kAcross; ++x) {
            const float metres = (static_cast<float>(x) / kAcross - 0.5f) * 16;
            const bool edge = std::abs(std::abs(metres) - 7.2f) < 0.08f;
            // Rows 0 to 20 of 64 are painted, about a third of the tile, so a 10 metre tile shows
            // a dash of some 3.3 metres and then a gap. The lines at 3.5 metres part the lanes
            // whose middles are at 1.75 and 5.25, where the cars stand.
            const bool dash = std::abs(std::abs(metres) - 3.5f) < 0.07f && y < kAlong / 3;
            // One texel wide: metres is 0 at column 128 but already 0.0625 away at columns 127 and
            // 129, past the limit of 0.06.
            const bool middle = std::abs(metres) < 0.06f;
            // A fixed speckle from 58 to 66, the same on every run, so the asphalt is not one flat
            // grey.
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
    // Needed by the roads, whose texture scale of 40 runs far past the texture's own edge.
    texture->SetRepeat(true);
    texture->SetName("Road");
    return texture;
}

// Scenes to look at, larger than the other tests draw; each writes its picture to the build folder.
class Showcase : public testing::Test {
protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        Window::Open({"showcase", kShowWidth, kShowHeight, true});
        Renderer::Initialize();
        Renderer::SetDrawingEnabled(false);
    }

    void TearDown() override {
        Renderer::Shutdown();
        Window::Close();
    }

    // Draws although SetUp switched drawing off, since it calls RenderFrame itself. A failed write
    // is reported but does not stop the test, and the image is returned either way.
    static Image Shoot(const char* file) {
        Renderer::RenderFrame();
        Image image = Renderer::ReadPixels();
        EXPECT_TRUE(WritePng(BuildPath(file), image));
        return image;
    }
};

// Painted shapes stand in for cars.
TEST_F(Showcase, SunnyRoad) {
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
    // Turned to lie flat, and centred at 180 so that its 400 metres run from -20, behind the
    // camera, to 380.
    ground.SetPose({0, 0, 180}, Quat::Euler(90, 0, 0));
    ground.SetLocalScale({16, 400, 1});
    ground.Add<MeshRenderer>(Mesh::Quad(), road);

    auto grass = Paint(Color::Hex(0x4F6B2E), 0, 0.1f);
    for (const float side : {-1.0f, 1.0f}) {
        SceneObject& verge = SceneObject::Create("Grass");
        // With a width of 400, a centre at 208 puts the inner edge at 8, where the 16 metre road
        // ends; the grass lies 2 cm lower.
        verge.SetPose({side * 208, -0.02f, 180}, Quat::Euler(90, 0, 0));
        verge.SetLocalScale({400, 800, 1});
        verge.Add<MeshRenderer>(Mesh::Quad(), grass);
        for (int i = 0; i < 30; ++i) {
            SceneObject& tree = SceneObject::Create("Tree");
            // The trees stand in four columns, 14, 19, 24 and 29 metres from the middle, stepping
            // outwards as they recede.
            tree.SetPosition({side * (14 + static_cast<float>(i % 4) * 5), 3, static_cast<float>(i) * 14});
            tree.SetLocalScale({4, 6, 4});
            tree.Add<MeshRenderer>(Mesh::Sphere(), Paint(Color::Hex(0x2E4A1E), 0, 0.05f));
        }
    }
    const Color colors[] = {Color::Hex(0xD9480F), Color::Hex(0x1C3D7A), Color::Hex(0xE8E8E2), Color::Hex(0x202226)};
    const float lanes[] = {1.75f, -1.75f, 5.25f, -5.25f};
    for (int i = 0; i < 8; ++i) {
        SceneObject& car = SceneObject::Create("Car");
        // The squares widen the gaps with distance: z is 2, 5, 14, 29 and so on up to 149. Lane
        // and colour both follow i % 4, so the two cars of a lane share a colour, and also a
        // shape.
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
    // Lets the smoke build up before the picture; these frames are not drawn, so they cost little.
    RunFrames(40);

    const Image image = Shoot("render_showcase.png");
    // file_size throws if the file is missing, so a failed write also ends the test here.
    EXPECT_GT(std::filesystem::file_size(BuildPath("render_showcase.png")), 10000u);
    // The scene has 71 mesh renderers (a road, 2 verges, 60 trees and 8 cars) besides the smoke,
    // which leaves room for a few to be culled.
    EXPECT_GT(Renderer::Stats().drawCalls, 60);

    // Row 0 is the bottom of the image, so this row is near the top.
    const Color sky = image.At(kShowWidth / 2, kShowHeight - 4);
    EXPECT_GT(sky.b, sky.r) << "the sky is blue overhead";
}

// A dark studio: strip lights overhead in the reflections and a glossy floor.
TEST_F(Showcase, Showroom) {
    RenderSettings::reflections = Reflections::Studio;
    RenderSettings::fog = false;
    RenderSettings::ambientSky = Color::Hex(0x30343C);
    RenderSettings::ambientGround = Color::Hex(0x101114);

    SceneObject& eye = SceneObject::Create("Camera");
    // The direction is the eye's position taken back towards the car: it passes through {0, 0.6,
    // 0}, close to the car's centre at 0.65.
    eye.SetPose({5.2f, 1.6f, -5.4f}, Quat::LookRotation(Vec3{-5.2f, -1.0f, 5.4f}.Normalized()));
    Camera& camera = eye.Add<Camera>();
    camera.fieldOfView = 35;
    camera.clear = ClearMode::Color;
    camera.background = Color::Hex(0x0B0C0F);

    auto floor = Material::Make("Lit", "Floor");
    floor->SetMainColor(Color::Hex(0x15171B));
    floor->SetFloat("_Smoothness", 0.9f);
    SceneObject& ground = SceneObject::Create("Floor");
    ground.SetRotation(Quat::Euler(90, 0, 0));
    ground.SetLocalScale({40, 40, 1});
    ground.Add<MeshRenderer>(Mesh::Quad(), floor);

    SceneObject& car = SceneObject::Create("Car");
    car.SetPosition({0, 0.65f, 0});
    car.SetLocalScale({1.9f, 1.2f, 4.5f});
    car.Add<MeshRenderer>(Mesh::Sphere(), Paint(Color::Hex(0xC8102E), 0.1f, 0.97f));
    for (const float x : {-3.0f, 3.0f}) {
        SceneObject& lamp = SceneObject::Create("Strip");
        lamp.SetPosition({x, 3.5f, 0});
        Light& light = lamp.Add<Light>();
        light.range = 9;
        light.intensity = 2.5f;
        light.color = Color::Hex(0xDDE6FF);
    }
    const Image image = Shoot("render_showroom.png");
    const Color corner = image.At(4, kShowHeight - 4);
    // The background's channels add up to about 0.15, so the limit allows some light but not a
    // bright sky or wall.
    EXPECT_LT(corner.r + corner.g + corner.b, 0.3f) << "a dark room";
}

// Night: lamps over the road, head lights ahead and glowing tail lights.
TEST_F(Showcase, NightRoad) {
    RenderSettings::skyZenith = Color::Hex(0x05070D);
    RenderSettings::skyHorizon = Color::Hex(0x1A2233);
    RenderSettings::skyGround = Color::Hex(0x07080A);
    RenderSettings::cloudCover = 0;
    RenderSettings::fogColor = Color::Hex(0x1A2233);
    RenderSettings::ambientSky = Color::Hex(0x1E2636);
    RenderSettings::ambientGround = Color::Hex(0x0B0B0D);

    SceneObject& eye = SceneObject::Create("Camera");
    eye.SetPose({1.75f, 2.1f, -6.2f}, Quat::Euler(8, 0, 0));
    eye.Add<Camera>().fieldOfView = 50;

    auto road = Material::Make("Lit", "Road");
    road->SetTexture("_MainTex", RoadTexture());
    road->SetTextureScale({1, 40});
    road->SetFloat("_Smoothness", 0.75f);
    SceneObject& ground = SceneObject::Create("Road");
    ground.SetPose({0, 0, 180}, Quat::Euler(90, 0, 0));
    ground.SetLocalScale({16, 400, 1});
    ground.Add<MeshRenderer>(Mesh::Quad(), road);

    for (int i = 0; i < 6; ++i) {
        SceneObject& lamp = SceneObject::Create("Lamp");
        // Lamps alternate between the road's two edges, 20 metres apart along it. From 8 metres
        // up, the range of 16 reaches past the middle, about 11.3 away, but not to the far edge,
        // about 17.9 away.
        lamp.SetPosition({(i % 2 ? 1.0f : -1.0f) * 8, 8, static_cast<float>(i) * 20 + 5});
        Light& light = lamp.Add<Light>();
        light.range = 16;
        light.intensity = 2;
        light.color = Color::Hex(0xFFC880);
    }
    SceneObject& head = SceneObject::Create("Head Lights");
    // Dipped by 6 degrees from a height of 0.8, the middle of the beam meets the road about 7.6
    // metres ahead.
    head.SetPose({1.75f, 0.8f, 0}, Quat::Euler(6, 0, 0));
    Light& beam = head.Add<Light>();
    beam.type = LightType::Spot;
    beam.range = 40;
    beam.spotAngle = 50;
    beam.intensity = 1.6f;

    auto tail = Material::Make("Lit", "Tail");
    tail->SetMainColor({0.3f, 0, 0, 1});
    tail->SetColor("_EmissionColor", {2.2f, 0.05f, 0.02f, 1});
    // Body and tail materials are made once and shared by all four cars, so a change to either
    // shows on every car.
    auto body = Paint(Color::Hex(0x1C3D7A), 0.3f, 0.92f);
    for (int i = 0; i < 4; ++i) {
        const float z = 14 + static_cast<float>(i) * 12, x = i % 2 ? -1.75f : 1.75f;
        SceneObject& car = SceneObject::Create("Car");
        car.SetPosition({x, 0.7f, z});
        car.SetLocalScale({1.8f, 1.1f, 4.4f});
        car.Add<MeshRenderer>(Mesh::Cube(), body);
        for (const float side : {-0.6f, 0.6f}) {
            SceneObject& lamp = SceneObject::Create("Tail");
            // The body reaches 2.2 back from its centre, so at 2.21 the thin lamp, 0.02 deep, sits
            // just outside the rear face instead of being hidden in it. The rear is the side that
            // the camera, at z = -6.2, sees.
            lamp.SetPosition({x + side, 0.9f, z - 2.21f});
            lamp.SetLocalScale({0.35f, 0.12f, 0.02f});
            lamp.Add<MeshRenderer>(Mesh::Cube(), tail);
        }
    }
    // Nothing but the writing of the file is checked here; the picture itself is for looking at.
    Shoot("render_night.png");
}

}  // namespace
}  // namespace dravelin::test
