/*
 * Builds small scenes from road segments of known length and checks how the pooling component
 * chains its copies, recycles them as the camera advances and follows a shift of the world.
 * MakePool sets up the scene, then the tests move the camera, run frames and read positions back
 * through Starts. A recycled segment keeps its slot in `roads` and changes only its position, so
 * comparisons by slot follow the same object.
 */
#include "game/race/road_pooling.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/camera.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/template.h"
#include "game/race/fix_floating_origin.h"
#include "support/harness.h"

namespace dravelin::test {
namespace {

constexpr int kAsphaltLayer = 11;

// A mesh from z = 0 to `length`, a little wider than a road.
std::shared_ptr<Mesh> Slab(float length) {
    auto mesh = std::make_shared<Mesh>();
    mesh->positions = {{-10, 0, 0}, {10, 0, 0}, {10, 0, length}, {-10, 0, length}};
    mesh->indices = {0, 2, 1, 0, 3, 2};
    mesh->Apply();
    return mesh;
}

// A segment: its asphalt, and a tree on another layer that overhangs the far end and must not lengthen it.
TemplatePtr SegmentTemplate(const std::string& name, float length, int lightmap) {
    return Template::Make(name, [length, lightmap](SceneObject& root) {
        SceneObject& asphalt = root.AddChild("Asphalt");
        asphalt.SetLayer(kAsphaltLayer);
        MeshRenderer& road = asphalt.Add<MeshRenderer>();
        road.mesh = Slab(length);
        road.lightmapIndex = lightmap;
        // With a length of 60 the tree's mesh runs from 58 to 67. A measurement that took in the
        // tree would give 67 and leave a gap after each segment.
        SceneObject& tree = root.AddChild("Tree", {12, 0, length - 2});
        tree.Add<MeshRenderer>().mesh = Slab(9);
    });
}

struct Pool {
    std::vector<Ref<SceneObject>> templates;
    Ref<ZD_RoadPooling> pooling;
    Ref<SceneObject> camera;
};

// Templates of those lengths stand in the scene from `startZ`; the pool makes `copies` of each.
Pool MakePool(const std::vector<float>& lengths, int copies, float startZ = 0) {
    Pool pool;
    SceneObject& eye = SceneObject::Create("Main Camera");
    eye.Add<Camera>();
    pool.camera = eye;
    for (std::size_t i = 0; i < lengths.size(); ++i) {
        SceneObject& segment =
            SegmentTemplate("Segment " + std::to_string(i), lengths[i], static_cast<int>(i) + 3)->Instantiate();
        segment.SetPosition({0, 0.5f, startZ});
        pool.templates.push_back(segment);
    }
    SceneObject& holder = SceneObject::Create("Road Pooling");
    // The holder stays off while the fields are filled in, because switching it on builds the
    // pool: the manual-length test finds its roads right after SetActive(true), with no frame run.
    holder.SetActive(false);
    ZD_RoadPooling& pooling = holder.Add<ZD_RoadPooling>();
    pooling.roadAmountInPool = copies;
    // SetLayer takes the layer's number, but this field takes a mask, hence MaskOf.
    pooling.asphaltLayer = MaskOf(kAsphaltLayer);
    for (const Ref<SceneObject>& segment : pool.templates) pooling.roadObjects.push_back({segment});
    holder.SetActive(true);
    pool.pooling = pooling;
    RunFrames(1);
    return pool;
}

// The starts come in slot order, not in order along the road, so a test that compares neighbours
// after recycling has to sort them.
std::vector<float> Starts(const ZD_RoadPooling& pooling) {
    std::vector<float> starts;
    for (const Ref<SceneObject>& road : pooling.roads) starts.push_back(road->Position().z);
    return starts;
}

TEST(RoadPooling, LinesTheCopiesUpEndToEndInTemplateOrderFromTheFirstTemplatesPlace) {
    // The starts run 7, 67, 147, 207, 287 and so on. Unequal lengths expose a wrong template order
    // or a fixed spacing.
    const Pool pool = MakePool({60, 80}, 5, 7);
    const ZD_RoadPooling& pooling = *pool.pooling;
    EXPECT_EQ(pooling.roadLength, (std::vector<float>{60, 80}));
    ASSERT_EQ(pooling.roads.size(), 10u);
    float z = 7;
    for (std::size_t i = 0; i < pooling.roads.size(); ++i) {
        const SceneObject& road = *pooling.roads[i];
        EXPECT_FLOAT_EQ(road.Position().z, z) << i;
        EXPECT_FLOAT_EQ(road.Position().y, 0.5f);
        EXPECT_EQ(road.Parent().Get(), pooling.allRoads.Get());
        EXPECT_TRUE(road.IsActive());
        EXPECT_EQ(road.Child(0).Get<MeshRenderer>()->lightmapIndex, static_cast<int>(i % 2) + 3) << "baked light";
        z += i % 2 == 0 ? 60 : 80;
    }
    EXPECT_EQ(pooling.allRoads->Name(), "All Roads");
    for (const Ref<SceneObject>& segment : pool.templates) EXPECT_FALSE(segment->IsActiveSelf());
    EXPECT_EQ(pooling.index, 0);
}

TEST(RoadPooling, MeasuresOnlyTheAsphaltOrTakesTheManualLength) {
    const Pool measured = MakePool({48}, 1);
    EXPECT_FLOAT_EQ(measured.pooling->GetRoadLength(*measured.templates[0]), 48);

    SceneObject& holder = SceneObject::Create("Manual");
    holder.SetActive(false);
    ZD_RoadPooling& manual = holder.Add<ZD_RoadPooling>();
    // The asphalt here is 30 long, so a spacing of 75 can only come from the manual value.
    manual.automaticRoadLength = false;
    manual.manualRoadLength = 75;
    manual.roadAmountInPool = 2;
    manual.roadObjects = {{SegmentTemplate("Other", 30, 0)->Instantiate()}};
    holder.SetActive(true);
    ASSERT_EQ(manual.roads.size(), 2u);
    EXPECT_FLOAT_EQ(manual.roads[1]->Position().z - manual.roads[0]->Position().z, 75);
}

TEST(RoadPooling, MovesASegmentTwoLengthsBehindTheCameraToTheFrontAndKeepsTheChainSeamless) {
    // Six segments of 50 make a chain of 300. A segment is due once the camera is more than two
    // lengths past its start: at 100 nothing moves, at 100.5 the first goes from 0 to the chain's
    // end at 300.
    const Pool pool = MakePool({50, 50, 50}, 2);
    ZD_RoadPooling& pooling = *pool.pooling;
    // Not yet: the camera is exactly two lengths past the first segment's start.
    pool.camera->SetPosition({0, 1.5f, 100});
    RunFrames(1);
    EXPECT_EQ(Starts(pooling), (std::vector<float>{0, 50, 100, 150, 200, 250}));

    pool.camera->SetPosition({0, 1.5f, 100.5f});
    RunFrames(1);
    EXPECT_EQ(Starts(pooling), (std::vector<float>{300, 50, 100, 150, 200, 250}));
    EXPECT_EQ(pooling.index, 0) << "a full pass brings the index round";

    // A long drive: the chain always reaches a length behind the camera and four ahead, with no gap.
    for (float z = 100.5f; z < 2000; z += 7.3f) {
        pool.camera->SetPosition({0, 1.5f, z});
        RunFrames(1);
        std::vector<float> starts = Starts(pooling);
        std::sort(starts.begin(), starts.end());
        for (std::size_t i = 1; i < starts.size(); ++i) ASSERT_FLOAT_EQ(starts[i] - starts[i - 1], 50) << z;
        // The rear start s satisfies s + 100 >= z, or it would have moved, so the chain's end s +
        // 300 is at least z + 200.
        ASSERT_LE(starts.front(), z - 50);
        ASSERT_GE(starts.back() + 50, z + 200);
    }
}

TEST(RoadPooling, TheWorldShiftMovesTheWholeChainWithTheCamera) {
    const Pool pool = MakePool({40, 60}, 3);
    ZD_RoadPooling& pooling = *pool.pooling;
    pool.camera->SetPosition({0, 1.5f, 990});
    // Each frame moves a segment once at most; let the chain catch up with the camera.
    RunFrames(10);
    const std::vector<float> before = Starts(pooling);

    SceneObject::Create("Origin").Add<ZD_FixFloatingOrigin>().ResetBack();
    RunFrames(1);
    EXPECT_FLOAT_EQ(pool.camera->Position().z, -10);
    const std::vector<float> after = Starts(pooling);
    ASSERT_EQ(after.size(), before.size());
    // Matching slot by slot also shows that the frame after the shift recycled nothing, since the
    // distances to the camera stayed the same.
    for (std::size_t i = 0; i < after.size(); ++i) EXPECT_NEAR(after[i], before[i] - 1000, 1e-3f) << i;
}

}  // namespace
}  // namespace dravelin::test
