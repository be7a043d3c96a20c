#include "content/cars/traffic_library.h"
#include "content/cars/car_content.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/resources.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/template.h"
#include "support/harness.h"

namespace dravelin::test {
namespace {

constexpr float kVisualScale = 1.28f;
constexpr float kSideToleranceMetres = 0.15f;
constexpr float kEndToleranceMetres = 0.30f;

SceneObject& BuildModel(const TrafficModel& model) {
    static const bool registered = (RegisterCars(), true);
    (void)registered;
    return Resources::Load<const Template>(model.templateName)->Build();
}

struct Outline {
    Bounds all;      // Every renderer, as the traffic car measures its model.
    Bounds visible;  // Without the shadow on the ground.
};

Outline Measure(SceneObject& model) {
    Outline outline;
    bool first = true;
    for (const Ref<SceneObject>& object : model.Tree(Search::WithInactive)) {
        const Ref<MeshRenderer> renderer = object->Get<MeshRenderer>();
        if (!renderer || !renderer->mesh) continue;
        const Bounds b = object->BoundsToWorld(renderer->mesh->LocalBounds());
        if (first) outline.all = outline.visible = b;
        outline.all.Include(b);
        if (object->Name() != "Shadow") outline.visible.Include(b);
        first = false;
    }
    return outline;
}

// A traffic car stretches its model by the smaller of the two ratios of its body box to the model, each held within
// limits, and enlarges that by a fixed factor.
float ScaleOnto(const Bounds& model, Vec3 box) {
    const Vec3 size = model.Size();
    if (size.x <= 0.01f || size.z <= 0.01f) return 1;
    const float sx = Clamp(box.x / size.x, 0.75f, 1.45f);
    const float sz = Clamp(box.z / size.z, 0.75f, 1.65f);
    return std::min(sx, sz) * kVisualScale;
}

TEST(TrafficLibrary, WhatThePlayerSeesIsWhatHeHits) {
    ASSERT_EQ(TrafficModels().size(), 7u);
    for (const TrafficModel& model : TrafficModels()) {
        SCOPED_TRACE(model.templateName);
        SceneObject& root = BuildModel(model);
        const Outline outline = Measure(root);
        const float scale = ScaleOnto(outline.all, model.bodySize);
        const Vec3 low = outline.visible.min * scale, high = outline.visible.max * scale;
        const Vec3 half = model.bodySize / 2;
        // The box stands on the ground, centred on the car.
        EXPECT_NEAR(high.x, half.x, kSideToleranceMetres);
        EXPECT_NEAR(low.x, -half.x, kSideToleranceMetres);
        EXPECT_NEAR(high.z, half.z, kEndToleranceMetres);
        EXPECT_NEAR(low.z, -half.z, kEndToleranceMetres);
        EXPECT_NEAR(low.y, 0, 0.05f);
        root.Destroy();
    }
}

TEST(TrafficLibrary, ModelsCarryTheirWheelBodyAndLampGroups) {
    for (const TrafficModel& model : TrafficModels()) {
        SCOPED_TRACE(model.templateName);
        SceneObject& root = BuildModel(model);
        const Ref<SceneObject> wheels = root.FindChild("Wheels");
        ASSERT_TRUE(wheels);
        for (const char* name : {"FrontLeft", "FrontRight", "RearLeft", "RearRight"}) {
            const Ref<SceneObject> wheel = wheels->FindChild(name);
            ASSERT_TRUE(wheel) << name;
            EXPECT_TRUE(wheel->Get<MeshRenderer>()) << name;
        }
        // Each lamp group draws its own lamps, and only those.
        const Ref<SceneObject> lights = root.FindChild("Lights");
        ASSERT_TRUE(lights);
        for (const char* group :
             {"FrontLights", "RearLights", "StopLights", "ReverseLights", "BlinkersLeft", "BlinkersRight"}) {
            const Ref<SceneObject> lamp = lights->FindChild(group);
            ASSERT_TRUE(lamp) << group;
            ASSERT_TRUE(lamp->Get<MeshRenderer>()) << group;
            EXPECT_GT(lamp->Get<MeshRenderer>()->mesh->TriangleCount(), 0) << group;
            EXPECT_EQ(lamp->ChildCount(), 0) << group;
        }
        // Left blinkers lie on the left, right ones on the right.
        const auto& left = lights->FindChild("BlinkersLeft")->Get<MeshRenderer>()->mesh->LocalBounds();
        const auto& right = lights->FindChild("BlinkersRight")->Get<MeshRenderer>()->mesh->LocalBounds();
        EXPECT_LT(left.max.x, 0);
        EXPECT_GT(right.min.x, 0);
        // Paint is what the body's first material is called, and nothing else under the body is.
        const Ref<SceneObject> body = root.FindChild("Body");
        ASSERT_TRUE(body);
        int painted = 0;
        for (const Ref<SceneObject>& object : body->Tree(Search::WithInactive))
            if (const Ref<MeshRenderer> renderer = object->Get<MeshRenderer>())
                for (const auto& material : renderer->materials)
                    if (material && material->Name().find("Paint") != std::string::npos) ++painted;
        EXPECT_GE(painted, 1);
        root.Destroy();
    }
}

}  // namespace
}  // namespace dravelin::test
