/*
 * Checks where ZD_UI_PlayerNameTag puts an opponent's name on the canvas and how opaque it is, by
 * moving a car ahead of, beside and behind the camera.
 */
#include <gtest/gtest.h>

#include "engine/host/window.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_screen.h"
#include "game/online_race/ui_player_name_tag.h"
#include "support/harness.h"

namespace dravelin::test {
namespace {

struct NameTag : ::testing::Test {
    NameTag() {
        Window::Open({"tags", 1280, 720, true});
        SceneObject::Create("Main Camera").Add<Camera>();
        SceneObject& canvas = SceneObject::Create("Canvas");
        width = UiScreen::Size().x / canvas.Add<Canvas>().ScaleFactor();
        SceneObject& tagObject = canvas.AddChild("Tag");
        rect = &tagObject.Add<RectTransform>();
        rect->Place({0, 0}, {}, {320, 56});
        // The pivot is the bottom middle, so a tag held inside the screen needs 160 units free at
        // each side and 56 above.
        rect->pivot = {0.5f, 0};
        cGroup = &tagObject.Add<CanvasGroup>();
        ZD_UI_PlayerNameTag& tag = tagObject.Add<ZD_UI_PlayerNameTag>();
        tag.cGroup = cGroup;
        tag.Initialize(car.Add<ZD_PlayerHandler>(), "Ayla");
    }

    // The tag follows the car as frames run, so one must pass before its position is read.
    Vec2 At(Vec3 place) {
        car.SetPosition(place);
        RunFrames(1);
        return rect->AnchoredPosition();
    }

    SceneObject& car = SceneObject::Create("Opponent");
    Ref<RectTransform> rect;
    Ref<CanvasGroup> cGroup;
    float width = 0;  // Of the canvas, in its units.
};

TEST_F(NameTag, FollowsTheCarInsideTheScreenHidesBehindAndFadesFarAhead) {
    const Vec2 ahead = At({0, 0, 20});
    EXPECT_NEAR(ahead.x, width / 2, 1);
    // The alpha is not clamped: 20 m ahead gives 5 * 0.6 = 3, well over opaque. The same formula
    // falls to 1 at 40 m and to 0.5 at 45 m, the value checked last.
    EXPECT_FLOAT_EQ(cGroup->alpha, 5 * (1 - 20.0f / 50)) << "full up to 40 m";

    // Beside the camera, its tag would be off the picture: it stays at the edge instead.
    const Vec2 beside = At({12, 0, 4});
    EXPECT_NEAR(beside.x, width - 160, 1) << "half the tag inside the right edge";
    EXPECT_GE(beside.y, 0);
    EXPECT_LE(beside.y, Canvas::kReferenceHeight - 56);

    EXPECT_EQ(At({0, 0, -5}), ZD_UI_PlayerNameTag::kHidden) << "behind the camera";
    At({0, 0, 45});
    EXPECT_NEAR(cGroup->alpha, 0.5f, 0.01f);
}

}  // namespace
}  // namespace dravelin::test
