/*
 * Pins how a picked colour becomes a window tint, and which object names count as glass.
 */
#include "game/garage/glass_tint.h"

#include <gtest/gtest.h>

namespace dravelin::test {
namespace {

using namespace glass_tint;

// Bright picks are scaled down as a whole until the strongest channel is 0.42: 0.84, 0.21, 0 is
// halved to 0.42 and 0.105, and the zero comes out as 0.012. Alpha is held between 0.52 and 0.78.
TEST(GlassTint, EveryPickStaysDarkAndSeeThrough) {
    const struct {
        Color picked, tint;
    } cases[] = {
        {{0, 0, 0, 1}, kDefaultGlassColor},
        {{0.01f, 0.005f, 0, 0.9f}, kDefaultGlassColor},
        {{1, 1, 1, 1}, {0.42f, 0.42f, 0.42f, 0.78f}},
        {{0.84f, 0.21f, 0, 0.6f}, {0.42f, 0.105f, 0.012f, 0.6f}},
        {{0.2f, 0.3f, 0.1f, 0}, {0.2f, 0.3f, 0.1f, 0.52f}},
        {{0.2f, 0.3f, 0.1f, 0.3f}, {0.2f, 0.3f, 0.1f, 0.52f}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ToGlassTint(c.picked), c.tint) << c.picked.r << " " << c.picked.g << " " << c.picked.b;
        EXPECT_EQ(ToGlassTint(c.tint), c.tint) << "a tint is its own tint";
    }
}

TEST(GlassTint, GlassIsToldByNameButACamaroBodyIsNot) {
    for (const char* glass : {"Glass", "Rear WINDOW", "windshield_L", "Car_Cam", "cam_front", "cam"})
        EXPECT_TRUE(ContainsGlassToken(glass)) << glass;
    for (const char* other : {"", "Camaro_Body", "Body Paint", "camera", "Cockpit"})
        EXPECT_FALSE(ContainsGlassToken(other)) << other;
}

}  // namespace
}  // namespace dravelin::test
