/*
 * Holds Reaches to answers worked out by hand for a spot and for a row of lamps, each tried
 * against boxes just inside and outside their light.
 */
#include "engine/render/light_sets.h"

#include <gtest/gtest.h>

#include "engine/render/light.h"
#include "engine/scene/scene_object.h"

namespace dravelin::test {
namespace {

// The extents are half sizes: a box centred at x 4 with extent 2.5 begins at 1.5.
WorldBox Box(glm::vec3 center, glm::vec3 extents) {
    return {center, extents};
}

// A spot at the origin along +z with a 40 degree cone and a range of 10, a point light and a row of three beside it.
TEST(LightSets, ALightReachesTheBoxesWithinItsRangeAndCone) {
    SceneObject& spotObject = SceneObject::Create("Spot");
    Light& spot = spotObject.Add<Light>();
    spot.type = LightType::Spot;
    // The full angle, so 20 degrees to each side: at z 5 the cone is about 1.8 wide from its axis.
    spot.spotAngle = 40;
    spot.range = 10;
    SceneObject& rowObject = SceneObject::Create("Row");
    rowObject.SetPosition({20, 0, 0});
    Light& row = rowObject.Add<Light>();
    row.range = 3;
    row.rowCount = 3;
    // The lamps stand at z 0, 10 and 20. A box centred at z 25 begins at 24.5, 4.5 past the last
    // one and beyond the range of 3.
    row.rowStep = {0, 0, 10};

    const struct {
        const char* what;
        const Light& light;
        WorldBox box;
        bool reaches;
    } cases[] = {
        {"ahead on the beam", spot, Box({0, 0, 5}, {1, 1, 1}), true},
        {"ahead past the range", spot, Box({0, 0, 14}, {1, 1, 1}), false},
        {"behind the lamp", spot, Box({0, 0, -3}, {1, 1, 1}), false},
        {"centred beside the cone, its edge within it", spot, Box({4, 0, 5}, {2.5f, 1, 1}), true},
        {"beside the cone in the half space before it", spot, Box({6, 0, 2}, {0.5f, 0.5f, 0.5f}), false},
        {"around the lamp", spot, Box({0, 0, 0}, {0.5f, 0.5f, 0.5f}), true},
        {"at the row's last lamp", row, Box({20, 0, 21}, {0.5f, 0.5f, 0.5f}), true},
        {"beside the row, beyond its reach", row, Box({24, 0, 5}, {0.5f, 0.5f, 0.5f}), false},
        {"past the row's end", row, Box({20, 0, 25}, {0.5f, 0.5f, 0.5f}), false},
    };
    for (const auto& c : cases) EXPECT_EQ(Reaches(c.light, c.box), c.reaches) << c.what;
}

}  // namespace
}  // namespace dravelin::test
