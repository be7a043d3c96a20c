/*
 * Sets up and clears away a plain scene for each drawing test, and gives the helpers that fill it,
 * draw it and read colours from it. The window opens before the renderer starts and closes after
 * it has shut down.
 */
#include "render_fixture.h"

#include <cstdlib>

namespace dravelin::test {

void RenderTest::SetUp() {
    // SDL reads this when its video starts, so it must be set before the window opens.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    Window::Open({"test", kWidth, kHeight, true});
    Renderer::Initialize();
    // Frames run by a test then draw nothing; Draw calls RenderFrame itself and still gets a
    // picture.
    Renderer::SetDrawingEnabled(false);
    Quality::SetLevel(2);
    RenderSettings::fog = false;
    RenderSettings::ambientIntensity = 0;
    RenderSettings::skyZenith = RenderSettings::skyHorizon = RenderSettings::skyGround = kBlack;
    SceneObject& eye = SceneObject::Create("Camera");
    camera = &eye.Add<Camera>();
    camera->clear = ClearMode::Color;
    camera->background = kBlack;
}

void RenderTest::TearDown() {
    Renderer::Shutdown();
    Window::Close();
}

SceneObject& RenderTest::AddMesh(const char* name, std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material,
                                 Vec3 position, Vec3 scale) {
    SceneObject& object = SceneObject::Create(name);
    object.SetPosition(position);
    object.SetLocalScale(scale);
    object.Add<MeshRenderer>(std::move(mesh), std::move(material));
    return object;
}

Light& RenderTest::AddSun(Vec3 travel, float intensity) {
    SceneObject& object = SceneObject::Create("Sun");
    object.SetRotation(Quat::LookRotation(travel.Normalized()));
    Light& sun = object.Add<Light>();
    sun.type = LightType::Directional;
    sun.intensity = intensity;
    return sun;
}

Image RenderTest::Draw() {
    Renderer::RenderFrame();
    return Renderer::ReadPixels();
}

// Shares run from 0 to 1, with y counted from the bottom. Scaling by the size less one keeps 1
// inside the image: at width 160 it gives column 159, and 0.5 gives 79.
Color RenderTest::At(const Image& image, float x, float y) {
    return image.At(static_cast<int>(x * static_cast<float>(image.width - 1)),
                    static_cast<int>(y * static_cast<float>(image.height - 1)));
}

std::shared_ptr<Material> UnlitMaterial(Color color) {
    auto material = Material::Make("Unlit");
    material->SetMainColor(color);
    return material;
}

}  // namespace dravelin::test
