/*
 * Checks the highway roads at three levels: the meshes of single chunks, the colliders and
 * triangle counts of a built road, and the pool that moves chunk copies ahead of a travelling
 * camera. The helpers reduce meshes and object trees to sorted lists or maps, so that the tests
 * can compare them without depending on the order of triangles or children. Most checks run over
 * all the looks, while the hills and the pool are each tried on a single one. Templates must be
 * registered before they are loaded, which a static in each place of use takes care of.
 */
#include "content/world/highway_road.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <utility>

#include "content/world/highway_chunk.h"
#include "content/world/highway_look.h"
#include "content/world/plain_road.h"
#include "content/world/scenery_builder.h"
#include "engine/physics/box_collider.h"
#include "engine/render/camera.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/layers.h"
#include "engine/scene/lookup.h"
#include "engine/scene/resources.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "engine/scene/template.h"
#include "game/race/fix_floating_origin.h"
#include "game/race/road_pooling.h"
#include "support/harness.h"

namespace dravelin::test {
namespace {

using namespace world;

// The few chunks nearest the camera are drawn in full, the rest coarse; what the renderer gets on any frame.
constexpr int kFullChunks = 3;
constexpr int kTriangleBudget = 45000;
constexpr float kHazeComplete = 600;  // m: no highway's haze lets anything through beyond this

SceneObject& BuildRoad(std::string_view name) {
    // The comma expression registers on the first call only, however many roads are built.
    static const bool registered = (RegisterHighwayRoads(), true);
    (void)registered;
    // Throws because gtest's ASSERT macros need a function returning void, and this one has to
    // return a reference.
    const auto recipe = Resources::Load<const Template>(name);
    if (!recipe) throw std::runtime_error("no road template " + std::string(name));
    return recipe->Build();
}

// What is compared of a collider. The centre is the object's position relative to the road's root,
// so roads standing in different places can still match.
struct Box {
    Vec3 centre, size;
    int layer = 0;
    bool trigger = false;
};

std::vector<Box> Colliders(SceneObject& root) {
    std::vector<Box> boxes;
    for (const Ref<SceneObject>& object : root.Tree(Search::WithInactive)) {
        if (const Ref<BoxCollider> box = object->Get<BoxCollider>()) {
            boxes.push_back({object->Position() - root.Position(), box->Size(), object->Layer(), box->IsTrigger()});
        }
    }
    // Callers compare by index, so the order across the road stands in for the order in the tree,
    // which may differ between two roads.
    std::sort(boxes.begin(), boxes.end(), [](const Box& a, const Box& b) { return a.centre.x < b.centre.x; });
    return boxes;
}

// The z ranges that the asphalt part of a mesh covers across the lanes, merged.
std::vector<std::pair<float, float>> AsphaltSpans(const Mesh& mesh) {
    std::vector<std::pair<float, float>> spans;
    const SubMesh part = mesh.Part(kAsphalt);
    // Each triangle is taken by its extent. In a quad laid across the road from z 0 to 10, both
    // triangles touch both edges and both give 0 to 10; a triangle that covers only some of the
    // lanes is left out.
    for (int t = part.firstIndex; t < part.firstIndex + part.indexCount; t += 3) {
        float low = 1e9f, high = -1e9f, left = 1e9f, right = -1e9f;
        for (int k = 0; k < 3; ++k) {
            const Vec3 p = mesh.positions[mesh.indices[static_cast<std::size_t>(t + k)]];
            low = std::min(low, p.z), high = std::max(high, p.z);
            left = std::min(left, p.x), right = std::max(right, p.x);
        }
        if (left <= -kHalfRoadWidth + 0.01f && right >= kHalfRoadWidth - 0.01f) spans.emplace_back(low, high);
    }
    std::sort(spans.begin(), spans.end());
    std::vector<std::pair<float, float>> merged;
    for (const auto& span : spans) {
        // Sorted by start, a span can only touch or overlap the last merged one: 0-10, 10-20 and
        // 25-30 become 0-20 and 25-30. A gap of up to a millimetre counts as joined.
        if (!merged.empty() && span.first <= merged.back().second + 1e-3f) {
            // The larger end is kept because a span may lie inside the one before: 5-10 after 0-20
            // must not shorten it.
            merged.back().second = std::max(merged.back().second, span.second);
        } else {
            merged.push_back(span);
        }
    }
    return merged;
}

// Heights of the far scenery along one end of a chunk, by x.
std::map<int, float> EdgeHeights(const Mesh& mesh, float z) {
    std::map<int, float> heights;
    for (const Vec3& p : mesh.positions) {
        // Whole metres serve as keys, so that rounding in x does not keep two chunks' vertices
        // from matching. Where several vertices share a key, the last one's height stays.
        if (std::abs(p.z - z) < 1e-3f && std::abs(p.x) > 60) heights[static_cast<int>(std::lround(p.x))] = p.y;
    }
    return heights;
}

TEST(HighwayRoad, EveryChunkIsAsphaltEndToEnd) {
    for (const HighwayLook& look : HighwayLooks()) {
        for (int slot = 0; slot < kChunkCount; ++slot) {
            for (const bool coarse : {false, true}) {
                SCOPED_TRACE(std::string(look.templateName) + " slot " + std::to_string(slot) +
                             (coarse ? " coarse" : ""));
                const auto spans = AsphaltSpans(*ChunkMeshes(look, slot, coarse).road);
                // One merged span means no hole: a missing strip would leave two, and no
                // full-width asphalt at all would leave none.
                ASSERT_EQ(spans.size(), 1u);
                EXPECT_NEAR(spans[0].first, 0, 1e-3f);
                EXPECT_NEAR(spans[0].second, kChunkLength, 1e-3f);
            }
        }
    }
}

TEST(HighwayRoad, TheHillsMeetAcrossEveryJoin) {
    const HighwayLook& sunny = HighwayLooks()[0];
    for (int slot = 0; slot < kChunkCount; ++slot) {
        SCOPED_TRACE(slot);
        for (std::size_t side = 0; side < 2; ++side) {
            const auto end = EdgeHeights(*ChunkMeshes(sunny, slot, false).beyond.at(side), kChunkLength);
            // The last slot is followed by the first, since the chunks are used round and round.
            const auto next = EdgeHeights(*ChunkMeshes(sunny, (slot + 1) % kChunkCount, false).beyond.at(side), 0);
            // Without this, two empty edges would agree and the test would pass having compared
            // nothing.
            ASSERT_FALSE(end.empty());
            ASSERT_EQ(end.size(), next.size());
            // With equal sizes, finding each x in the other map shows that the keys are the same;
            // at() throws, and so fails the test, if one is missing.
            for (const auto& [x, y] : end) EXPECT_NEAR(next.at(x), y, 0.01f) << "x " << x;
        }
    }
}

// The pool's copies along z, nearest first.
std::vector<float> Starts(const ZD_RoadPooling& pool) {
    std::vector<float> starts;
    for (const Ref<SceneObject>& road : pool.roads) starts.push_back(road->Position().z);
    std::sort(starts.begin(), starts.end());
    return starts;
}

TEST(HighwayRoad, ThePoolKeepsTheChunksEndToEndUnderTheCameraAndPastTheHazeThroughEveryShift) {
    const HighwayLook& look = HighwayLooks()[1];
    // Separate from the static in BuildRoad, so a run of the whole suite registers the roads
    // twice.
    static const bool registered = (RegisterHighwayRoads(), true);
    (void)registered;
    Scenes::Register({"Road", 2, [&look] {
                          SceneObject::Create("Camera").Add<Camera>();
                          Resources::Load<const Template>(look.templateName)->Instantiate();
                      }});
    Scenes::Load("Road");
    RunFrames(2);
    const Ref<ZD_RoadPooling> pool = ZD_RoadPooling::Instance();
    ASSERT_TRUE(pool);
    ASSERT_EQ(pool->roads.size(), static_cast<std::size_t>(kChunkCount));
    // Only the copies are on show; the originals they were made from stay inactive.
    for (const RoadObjects& original : pool->roadObjects) EXPECT_FALSE(original.roadObject->IsActiveSelf());
    SceneObject& camera = Camera::Main()->Object();
    const HighwayRoad& road = *FindFirst<HighwayRoad>();
    ZD_FixFloatingOrigin& origin = SceneObject::Create("Origin").Add<ZD_FixFloatingOrigin>();

    double travelled = 0;
    // Distance is counted apart from the camera's z, which drops at each shift. 6000 m at 7.3 m a
    // frame takes 822 frames.
    while (travelled < 6000) {
        camera.SetPosition(camera.Position() + Vec3{0, 0, 7.3f});
        travelled += 7.3;
        RunFrames(1);
        if (camera.Position().z >= origin.zLimit) {
            // A shift moves the chunks with the camera: nothing is seen to move.
            const std::vector<float> before = Starts(*pool);
            const float cameraBefore = camera.Position().z;
            origin.ResetBack();
            RunFrames(1);
            const std::vector<float> after = Starts(*pool);
            for (std::size_t i = 0; i < after.size(); ++i) {
                // Measured from the camera, since the absolute positions do change in a shift.
                // Both lists are sorted, so the same index means the same place in the chain.
                EXPECT_FLOAT_EQ(after[i] - camera.Position().z, before[i] - cameraBefore) << "at " << travelled;
            }
        }
        const std::vector<float> starts = Starts(*pool);
        for (std::size_t i = 1; i < starts.size(); ++i) ASSERT_NEAR(starts[i] - starts[i - 1], kChunkLength, 1e-3f);
        const float cameraZ = camera.Position().z;
        // The hindmost chunk starts at least a full length behind the camera, so there is road
        // beneath it and none of it has been taken away too early.
        ASSERT_LE(starts.front(), cameraZ - kChunkLength) << "at " << travelled;
        ASSERT_GE(starts.back() + kChunkLength, cameraZ + kHazeComplete) << "at " << travelled;
        // The lamps' lights keep to the lamp posts of the chunks.
        const float phase = std::fmod(road.Object().Position().z - starts.front(), kSegmentLength);
        // The remainder keeps the sign of the offset and may fall just short of a whole segment,
        // so values near zero and near a segment either way all count as aligned. Were a segment
        // 50 long, an offset of 149.999 would leave 49.999.
        ASSERT_TRUE(std::abs(phase) < 1e-2f || std::abs(std::abs(phase) - kSegmentLength) < 1e-2f) << phase;
    }
    // Each copy keeps its own stretch of scenery, so the hills meet at every join wherever the chain has got to.
    for (std::size_t i = 0; i + 1 < pool->roads.size(); ++i) {
        // Goes by the pool's own order, not by z. Where the chain has wrapped between two
        // neighbours the gap is negative, and adding the period brings it back: with a period of 8
        // chunks, -7 becomes 1.
        const float gap = pool->roads[i + 1]->Position().z - pool->roads[i]->Position().z;
        EXPECT_NEAR(std::fmod(gap + kSceneryPeriod, kSceneryPeriod), kChunkLength, 1e-2f) << i;
    }
}

TEST(HighwayRoad, GroundAndRailsAreSolidWhereThePlainRoadWas) {
    // Ground, two rails and the two push strips inside them.
    const std::vector<Box> plain = Colliders(PlainRoad::Make(false, false));
    // Must hold before the loop below, which indexes both lists together, and before the ground is
    // picked out by number.
    ASSERT_EQ(plain.size(), 5u);
    for (const HighwayLook& look : HighwayLooks()) {
        SCOPED_TRACE(look.templateName);
        const std::vector<Box> boxes = Colliders(BuildRoad(look.templateName));
        ASSERT_EQ(boxes.size(), plain.size());
        for (std::size_t i = 0; i < boxes.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_NEAR(Distance(boxes[i].centre, plain[i].centre), 0, 1e-4f);
            EXPECT_NEAR(Distance(boxes[i].size, plain[i].size), 0, 1e-4f);
            EXPECT_EQ(boxes[i].layer, plain[i].layer);
            EXPECT_EQ(boxes[i].trigger, plain[i].trigger);
        }
        // Sorted by x, with a rail and a strip on either side, the ground is the middle one of the
        // five. Its top surface has to lie at height 0.
        const Box& ground = boxes[2];
        EXPECT_FLOAT_EQ(ground.centre.y + ground.size.y / 2, 0);
        EXPECT_GE(ground.size.x / 2, kHalfRoadWidth);
    }
    EXPECT_EQ(plain[2].layer, kDefaultLayer);
}

TEST(HighwayRoad, AFrameOfRoadStaysWithinItsTriangleBudget) {
    for (const HighwayLook& look : HighwayLooks()) {
        SCOPED_TRACE(look.templateName);
        SceneObject& road = BuildRoad(look.templateName);
        int triangles = 0, chunk = 0;
        for (const Ref<SceneObject>& object : road.Tree(Search::WithInactive)) {
            // Passes over the root and the parts below each chunk, which are gathered by the inner
            // loop instead.
            if (!object->Get<MeshRenderer>() || !object->Name().starts_with("Chunk")) continue;
            // A chunk draws the road and what lies beyond it on either side, each with its coarse mesh.
            int full = 0, coarse = 0;
            for (const Ref<SceneObject>& part : object->Tree(Search::WithInactive)) {
                const Ref<MeshRenderer> renderer = part->Get<MeshRenderer>();
                if (!renderer) continue;
                ASSERT_EQ(renderer->lods.size(), 1u);
                full += renderer->mesh->TriangleCount();
                coarse += renderer->lods[0].mesh->TriangleCount();
            }
            EXPECT_LT(coarse, full * 3 / 4);
            // Chunks 0, 1 and 2 in tree order count in full and the later ones coarse, as if the
            // camera stood at the start of the road.
            triangles += chunk++ < kFullChunks ? full : coarse;
        }
        // Guards the name filter: if chunks were renamed, the total would be too small and the
        // budget met for nothing.
        EXPECT_EQ(chunk, kChunkCount);
        EXPECT_LT(triangles, kTriangleBudget);
        std::printf("%s: %d triangles\n", std::string(look.templateName).c_str(), triangles);
    }
}

}  // namespace
}  // namespace dravelin::test
