// A highway of about 74,000 triangles at 1280 x 720, drawn at each quality level: the renderer's yardstick on the
// software rasteriser, which is where most first players will see the game.
#include <GLES3/gl3.h>
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "engine/host/window.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/quality.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene_object.h"

namespace dravelin {
namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 720;
constexpr int kPartsPerCar = 4;  // Paint, glass, trim and lamps, each a material.

// An ellipsoid of that many rings and segments, standing in for a car body.
std::shared_ptr<Mesh> Body(int rings, int segments) {
    auto mesh = std::make_shared<Mesh>();
    for (int ring = 0; ring <= rings; ++ring) {
        const float polar = kPi * static_cast<float>(ring) / static_cast<float>(rings);
        for (int segment = 0; segment <= segments; ++segment) {
            const float around = 2 * kPi * static_cast<float>(segment) / static_cast<float>(segments);
            const Vec3 n{std::sin(polar) * std::cos(around), std::cos(polar), std::sin(polar) * std::sin(around)};
            mesh->positions.push_back(n * 0.5f);
            mesh->normals.push_back(n);
        }
    }
    for (int ring = 0; ring < rings; ++ring) {
        for (int segment = 0; segment < segments; ++segment) {
            const auto a = static_cast<std::uint32_t>(ring * (segments + 1) + segment);
            const std::uint32_t b = a + 1, c = a + segments + 1, d = c + 1;
            for (const std::uint32_t i : {a, b, d, a, d, c}) mesh->indices.push_back(i);
        }
    }
    const int total = static_cast<int>(mesh->indices.size());
    const int part = total / 3 / kPartsPerCar * 3;
    for (int i = 0; i < kPartsPerCar; ++i) {
        mesh->subMeshes.push_back({i * part, i == kPartsPerCar - 1 ? total - i * part : part});
    }
    mesh->Apply();
    return mesh;
}

void BuildHighway() {
    SceneObject& eye = SceneObject::Create("Camera");
    eye.SetPose({1.75f, 2.1f, -6.2f}, Quat::Euler(10, 0, 0));
    eye.Add<Camera>().fieldOfView = 50;
    SceneObject& sunObject = SceneObject::Create("Sun");
    sunObject.SetRotation(Quat::Euler(40, -35, 0));
    Light& sun = sunObject.Add<Light>();
    sun.type = LightType::Directional;
    sun.shadows = true;

    std::vector<std::shared_ptr<Material>> materials;
    for (int i = 0; i < kPartsPerCar; ++i) {
        materials.push_back(Material::Make("Lit"));
        materials.back()->SetMainColor({0.2f * static_cast<float>(i), 0.3f, 0.5f, 1});
    }
    const auto add = [&materials](std::shared_ptr<Mesh> mesh, Vec3 at, Vec3 size) {
        SceneObject& object = SceneObject::Create("Thing");
        object.SetPosition(at);
        object.SetLocalScale(size);
        MeshRenderer& renderer = object.Add<MeshRenderer>();
        renderer.mesh = std::move(mesh);
        renderer.materials = materials;
    };
    const Vec3 carSize{1.8f, 1.2f, 4.4f};
    add(Body(100, 100), {1.75f, 0.7f, 0}, carSize);
    const std::shared_ptr<Mesh> traffic = Body(40, 38), tree = Body(8, 12);
    for (int i = 0; i < 14; ++i) {
        const float f = static_cast<float>(i);
        add(traffic, {static_cast<float>(i % 4) * 3.5f - 5.25f, 0.7f, 5 + f * f * 1.1f + f * 4}, carSize);
    }
    for (int i = 0; i < 60; ++i) add(tree, {(i % 2 ? 15.0f : -15.0f), 3, static_cast<float>(i) * 5}, {4, 6, 4});
    SceneObject& road = SceneObject::Create("Road");
    road.SetPose({0, 0, 180}, Quat::Euler(90, 0, 0));
    road.SetLocalScale({64, 400, 1});
    road.Add<MeshRenderer>(Mesh::Quad(), materials.front());
}

void DrawHighway(benchmark::State& state) {
    static const bool built = [] {
        KeepHeapMapped();
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        Window::Open({"bench", kWidth, kHeight, true});
        Renderer::Initialize();
        BuildHighway();
        return true;
    }();
    benchmark::DoNotOptimize(built);
    Quality::SetLevel(static_cast<int>(state.range(0)));
    Renderer::SetRenderScale(static_cast<float>(state.range(1)) / 100);
    for (auto _ : state) {
        Renderer::RenderFrame();
        Window::Current()->Present();
        glFinish();
    }
    state.counters["draw_calls"] = Renderer::Stats().drawCalls;
    state.counters["triangles"] = Renderer::Stats().triangles;
}

// Quality level and render scale in per cent, as the game's low, medium and high settings give them.
BENCHMARK(DrawHighway)->Args({1, 50})->Args({2, 75})->Args({4, 100})->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace dravelin

BENCHMARK_MAIN();
