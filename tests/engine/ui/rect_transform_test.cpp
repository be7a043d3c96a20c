#include "engine/ui/button.h"
#include "engine/ui/ui_image.h"
#include "ui_fixture.h"

namespace dravelin::test {
namespace {

struct Window {
    Vec2 pixels;
    float scale;  // Pixels per reference unit.
};

class CanvasScale : public testing::TestWithParam<Window> {};

// From 4:3 to 21:9 the whole reference canvas fits, so what is anchored to a corner stays on screen.
TEST_P(CanvasScale, KeepsTheReferenceCanvasInsideTheWindow) {
    const Window window = GetParam();
    SceneObject& canvas = MakeCanvas();
    UiScreen::SetSize(window.pixels);
    SceneObject& corner = canvas.AddChild("Corner");
    corner.Add<RectTransform>().Place({1, 1}, {-48, -48}, {200, 88});
    RunFrames(1);

    EXPECT_NEAR(canvas.Get<Canvas>()->ScaleFactor(), window.scale, 1e-4f);
    const Rect rect = corner.Get<RectTransform>()->ScreenRect();
    EXPECT_NEAR(rect.Max().x, window.pixels.x - 48 * window.scale, 0.01f);
    EXPECT_NEAR(rect.Max().y, window.pixels.y - 48 * window.scale, 0.01f);
    EXPECT_NEAR(rect.width, 200 * window.scale, 0.01f);
}

INSTANTIATE_TEST_SUITE_P(Windows, CanvasScale,
                         testing::Values(Window{{1920, 1080}, 1}, Window{{1280, 720}, 2.0f / 3},
                                         Window{{1024, 768}, 1024.0f / 1920}, Window{{2560, 1080}, 1},
                                         Window{{800, 1000}, 800.0f / 1920}));

TEST(RectTransform, StretchesWithItsAnchorsAndFollowsItsTransform) {
    SceneObject& canvas = MakeCanvas();
    SceneObject& panel = AddWidget(canvas, "Panel", {0, 0}, {1000, 500});
    SceneObject& bar = panel.AddChild("Bar");
    RectTransform& rect = bar.Add<RectTransform>();
    rect.Stretch(10, 20, 30, 40);
    RunFrames(1);
    // The panel spans 460..1460 by 290..790 of the canvas; the window is half that.
    EXPECT_EQ(rect.ScreenRect(), (Rect{235, 155, 480, 220}));
    EXPECT_EQ(rect.Size(), (Vec2{960, 440}));

    // Moving the object itself, as a drag does in window pixels, moves its anchored position with it.
    const Vec2 before = rect.AnchoredPosition();
    bar.SetPosition({bar.Position().x + 50, bar.Position().y, 0});
    EXPECT_NEAR(rect.AnchoredPosition().x, before.x + 100, 1e-3f);
    RunFrames(1);
    EXPECT_NEAR(rect.ScreenRect().x, 285, 1e-3f);
    rect.SetAnchoredPosition(before);
    EXPECT_NEAR(rect.ScreenRect().x, 235, 1e-3f);

    // Its corners, scaled about its pivot.
    bar.SetLocalScale({0.5f, 0.5f, 1});
    EXPECT_EQ(rect.ScreenRect(), (Rect{355, 210, 240, 110}));
}

TEST(RectTransform, ATurnedWidgetTakesPointersWhereItIsDrawn) {
    SceneObject& canvas = MakeCanvas();
    SceneObject& wheel = AddWidget(canvas, "Wheel", {0, 0}, {400, 100});
    wheel.Add<UiImage>();
    int clicks = 0;
    wheel.Add<Button>().onClick.AddListener([&] { ++clicks; });
    wheel.SetLocalRotation(Quat::Euler(0, 0, 90));
    RunFrames(1);
    // Upright it spans x 380..580; turned a quarter it spans y 170..370 instead.
    Tap({480, 350});
    EXPECT_EQ(clicks, 1);
    Tap({560, 270});
    EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace dravelin::test
