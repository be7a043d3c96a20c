#pragma once

#include <memory>

#include "engine/host/window.h"
#include "engine/render/camera.h"
#include "engine/render/image.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/quality.h"
#include "engine/render/render_hooks.h"
#include "engine/render/render_settings.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene_object.h"
#include "support/harness.h"

namespace dravelin::test {

// A small offscreen window, a renderer and a camera at the origin looking along +z at a black background, with no
// haze, no sun, a black sky and no ambient light unless a test adds them.
class RenderTest : public testing::Test {
protected:
    static constexpr int kWidth = 160;
    static constexpr int kHeight = 90;

    void SetUp() override;
    void TearDown() override;

    SceneObject& AddMesh(const char* name, std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material,
                         Vec3 position, Vec3 scale = kUnitScale);
    Light& AddSun(Vec3 travel, float intensity = 1.5f);
    // Draws a frame and reads the window.
    Image Draw();
    // The colour at a share of the width and height.
    static Color At(const Image& image, float x, float y);

    Camera* camera = nullptr;
};

std::shared_ptr<Material> UnlitMaterial(Color color);

}  // namespace dravelin::test
