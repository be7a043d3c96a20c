#include "game/online_race/ui_player_name_tag.h"

#include <gtest/gtest.h>

#include "engine/scene/scene_object.h"
#include "engine/ui/rect_transform.h"
#include "support/harness.h"

namespace dravelin::test {
namespace {

// A tag of 320 x 56 standing on its middle of the bottom, on a screen of 1920 x 1080: where the car's point would put
// it, and where it stays.
TEST(PlayerNameTag, StaysWhollyOnTheScreen) {
    SceneObject& screen = SceneObject::Create("Name Tags");
    screen.Add<RectTransform>().Place({0, 0}, {}, {1920, 1080});
    SceneObject& tag = screen.AddChild("Tag");
    RectTransform& rect = tag.Add<RectTransform>();
    rect.Place({0, 0}, {}, {320, 56});
    rect.pivot = {0.5f, 0};
    const struct {
        const char* where;
        Vec2 at, kept;
    } cases[] = {
        {"inside", {900, 500}, {900, 500}},
        {"past the right edge", {1900, 500}, {1760, 500}},
        {"past the left edge", {-300, 500}, {160, 500}},
        {"past the top", {900, 1070}, {900, 1024}},
        {"below the bottom", {900, -40}, {900, 0}},
    };
    for (const auto& c : cases) {
        const Vec2 kept = ZD_UI_PlayerNameTag::KeptOnScreen(rect, c.at);
        EXPECT_NEAR(kept.x, c.kept.x, 1e-3f) << c.where;
        EXPECT_NEAR(kept.y, c.kept.y, 1e-3f) << c.where;
    }
}

}  // namespace
}  // namespace dravelin::test
