/*
 * Tests the interactive controls and the layout group by feeding pointer, wheel and key input and
 * then running frames, since input and layout take effect when a frame runs. Two units are in
 * play: widgets are sized in reference units, while taps, drags and ScreenRect use window pixels,
 * with two units to a pixel and y pointing up. Most expected numbers follow from that factor and
 * from the sizes given at the top of each test.
 */
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "ui_fixture.h"

namespace dravelin::test {
namespace {

TEST(Slider, FollowsAPressAndADragAlongItsTrack) {
    SceneObject& canvas = MakeCanvas();
    SceneObject& object = AddWidget(canvas, "Volume", {0, 0}, {800, 88});
    Slider& slider = object.Add<Slider>();
    SceneObject& fillArea = object.AddChild("Fill Area");
    // The fill's anchors are fractions of this area, which is stretched over the whole slider.
    // That is why a value of 75 out of 100 shows as an anchorMax.x of 0.75.
    fillArea.Add<RectTransform>().Stretch();
    SceneObject& fill = fillArea.AddChild("Fill");
    fill.Add<RectTransform>().Stretch();
    fill.Add<UiImage>();
    object.Add<UiImage>();
    slider.fillRect = fill.Get<RectTransform>();
    slider.minValue = 0;
    slider.maxValue = 100;
    std::vector<float> values;
    slider.onValueChanged.AddListener([&](float value) { values.push_back(value); });
    RunFrames(1);

    // The track spans 400 window pixels, from 280 to 680.
    Drag({380, 270}, {580, 275});
    EXPECT_NEAR(values.front(), 25, 0.5f);
    EXPECT_NEAR(slider.Value(), 75, 0.5f);
    EXPECT_GT(values.size(), 2u);
    EXPECT_NEAR(slider.fillRect->anchorMax.x, 0.75f, 0.01f);

    // Past the end it stops at the maximum; whole numbers round.
    slider.wholeNumbers = true;
    Drag({580, 270}, {900, 270});
    EXPECT_EQ(slider.Value(), 100);
    // The value is still rounded to 33, but the listener is not called, so the last value it heard
    // remains 100.
    slider.SetValueWithoutNotify(33.4f);
    EXPECT_EQ(slider.Value(), 33);
    EXPECT_EQ(values.back(), 100);
}

// A list of 20 rows of 100 units in a view 400 units high, which leaves 1600 units to scroll. The
// members must keep their order, as each initializer uses the ones before it. The row buttons
// capture this, so the struct must stay where it was built for as long as they can be clicked.
struct ListScene {
    SceneObject& canvas = MakeCanvas();
    SceneObject& view = AddWidget(canvas, "List", {0, 0}, {600, 400});
    ScrollRect& scroll = view.Add<ScrollRect>();
    SceneObject& content = view.AddChild("Content");
    std::vector<Ref<SceneObject>> rows;
    int clicks = 0;

    ListScene() {
        view.Add<UiImage>();
        RectTransform& rect = content.Add<RectTransform>();
        // Anchored and pivoted at the top edge, the content grows downwards, and its anchored y is
        // the distance scrolled. Its width follows the view, and its height of 0 is replaced by
        // the layout group, which fits it to the rows.
        rect.anchorMin = {0, 1};
        rect.anchorMax = {1, 1};
        rect.pivot = {0.5f, 1};
        rect.sizeDelta = {0, 0};
        LayoutGroup& column = content.Add<LayoutGroup>();
        column.kind = LayoutGroup::Kind::Column;
        column.spacing = 0;
        column.stretchAcross = true;
        column.fitContent = true;
        for (int i = 0; i < 20; ++i) {
            SceneObject& row = content.AddChild("Row" + std::to_string(i));
            row.Add<RectTransform>().sizeDelta = {100, 100};
            row.Add<UiImage>();
            row.Add<Button>().onClick.AddListener([this] { ++clicks; });
            rows.push_back(&row);
        }
        scroll.content = &rect;
        // Gives the layout time to size the content before a test reads positions from it.
        RunFrames(2);
    }

    float Offset() const { return content.Get<RectTransform>()->AnchoredPosition().y; }
};

TEST(ScrollRect, ScrollsByDragAndWheelWithinItsContent) {
    ListScene list;
    EXPECT_EQ(list.content.Get<RectTransform>()->Size().y, 2000);
    EXPECT_EQ(list.Offset(), 0);

    // 100 window pixels up are 200 reference units; the press on a row becomes a drag, not a click.
    const Vec2 centre = CentreOf(list.view);
    // Without this the list would glide on after the release and the offset would not stay at 200.
    list.scroll.inertia = false;
    Drag(centre, centre + Vec2{0, 100});
    EXPECT_NEAR(list.Offset(), 200, 0.5f);
    EXPECT_EQ(list.clicks, 0);

    Input::FeedHover(&centre);
    // A negative wheel value scrolls down, towards the later rows, and so raises the offset.
    Input::FeedWheel(-2);
    RunFrames(1);
    EXPECT_NEAR(list.Offset(), 200 + 2 * list.scroll.wheelUnits, 0.5f);

    // It stops at either end.
    Input::FeedWheel(100);
    RunFrames(1);
    EXPECT_EQ(list.Offset(), 0);
    Input::FeedWheel(-100);
    RunFrames(1);
    EXPECT_NEAR(list.Offset(), 1600, 0.5f);
    // The normalized position runs from 1 at the top to 0 at the bottom, so halfway is an offset
    // of 800 out of 1600.
    EXPECT_NEAR(list.scroll.NormalizedPosition().y, 0, 1e-4f);

    // Back to the top, and halfway, as a screen does when it opens.
    list.scroll.SetNormalizedPosition({0, 1});
    EXPECT_NEAR(list.Offset(), 0, 0.5f);
    list.scroll.SetNormalizedPosition({0, 0.5f});
    EXPECT_NEAR(list.Offset(), 800, 0.5f);
}

// A row scrolls as a list does: wheel down brings on what lies to the right.
TEST(ScrollRect, WheelDownMovesARowOnwards) {
    SceneObject& canvas = MakeCanvas();
    SceneObject& view = AddWidget(canvas, "Row", {0, 0}, {600, 400});
    view.Add<UiImage>();
    ScrollRect& scroll = view.Add<ScrollRect>();
    scroll.horizontal = true;
    scroll.vertical = false;
    scroll.inertia = false;
    RectTransform& rect = view.AddChild("Content").Add<RectTransform>();
    rect.anchorMin = {0, 0};
    rect.anchorMax = {0, 1};
    // Pivoted at its left edge, the content moves to negative x as later parts come into view. It
    // is 2000 wide in a view of 600, so there is room for two wheel steps and one back.
    rect.pivot = {0, 0.5f};
    rect.sizeDelta = {2000, 0};
    scroll.content = &rect;
    RunFrames(2);

    const Vec2 centre = CentreOf(view);
    Input::FeedHover(&centre);
    Input::FeedWheel(-2);
    RunFrames(1);
    EXPECT_NEAR(rect.AnchoredPosition().x, -2 * scroll.wheelUnits, 0.5f);
    Input::FeedWheel(1);
    RunFrames(1);
    EXPECT_NEAR(rect.AnchoredPosition().x, -scroll.wheelUnits, 0.5f);
}

// Inertia is left on here. The drag of 60 pixels moves the list by about 120 units, well short of
// its end at 1600, so there is room to glide on. After 360 frames the velocity must be exactly
// zero and not merely small, or the list would never count as at rest.
TEST(ScrollRect, AFlickGlidesOnAndSettles) {
    ListScene list;
    const Vec2 centre = CentreOf(list.view);
    Drag(centre, centre + Vec2{0, 60}, 2);
    const float released = list.Offset();
    RunFrames(360);
    EXPECT_GT(list.Offset(), released + 10);
    EXPECT_EQ(list.scroll.Velocity(), Vec2{});
}

TEST(ScrollRect, RowsOutsideTheViewportTakeNoPointers) {
    ListScene list;
    // Row 5 lies below the viewport; tapping where it would be hits nothing of the list.
    const Vec2 hidden = CentreOf(*list.rows[5]);
    // Guards the test itself: if the row were inside the view, the tap below would prove nothing.
    ASSERT_LT(hidden.y, list.view.Get<RectTransform>()->ScreenRect().y);
    Tap(hidden);
    EXPECT_EQ(list.clicks, 0);
    Tap(CentreOf(*list.rows[0]));
    EXPECT_EQ(list.clicks, 1);
}

TEST(LayoutGroup, PlacesChildrenInColumnsRowsAndGrids) {
    SceneObject& canvas = MakeCanvas();
    SceneObject& box = AddWidget(canvas, "Box", {0, 0}, {1000, 600});
    LayoutGroup& group = box.Add<LayoutGroup>();
    // Padding of 48 on each side leaves 904 by 504 units of the 1000 by 600 box for the children.
    group.SetPadding(48);
    group.spacing = 16;
    std::vector<Ref<RectTransform>> children;
    for (int i = 0; i < 5; ++i) {
        SceneObject& child = box.AddChild("Child" + std::to_string(i));
        RectTransform& rect = child.Add<RectTransform>();
        rect.sizeDelta = {200, 100};
        children.push_back(&rect);
    }
    // In reference units from the box's top left corner, which lies at (460, 540) of the canvas.
    const auto topLeft = [&](int i) {
        // Doubling turns window pixels into reference units. The box is centred on (960, 540), so
        // its left edge is at 960 - 500 = 460 and its top edge at 540 + 300 = 840. Subtracting
        // from the top makes y count downwards.
        const Rect rect = children[i]->ScreenRect();
        return Vec2{rect.x * 2 - 460, 840 - (rect.y + rect.height) * 2};
    };
    const auto layOut = [&] { RunFrames(1); };

    group.kind = LayoutGroup::Kind::Column;
    layOut();
    EXPECT_EQ(topLeft(0), (Vec2{48, 48}));
    // Each row takes its height of 100 and a gap of 16, so child 2 starts two steps of 116 down.
    EXPECT_EQ(topLeft(2), (Vec2{48, 48 + 2 * 116}));

    group.kind = LayoutGroup::Kind::Row;
    group.childAlignment = TextAlign::Top;
    layOut();
    // 5 x 200 + 4 x 16 is 1064, wider than the 904 inside: they overflow to the right from the left edge.
    EXPECT_EQ(topLeft(1), (Vec2{48 + 216, 48}));

    group.kind = LayoutGroup::Kind::Grid;
    group.cellSize = {200, 100};
    group.childAlignment = TextAlign::TopLeft;
    layOut();
    // 904 holds four cells of 200 with gaps of 16.
    EXPECT_EQ(topLeft(3), (Vec2{48 + 3 * 216, 48}));
    // Four cells need 4 x 200 + 3 x 16 = 848 units and a fifth would need 1064, so child 4 starts
    // the second line.
    EXPECT_EQ(topLeft(4), (Vec2{48, 48 + 116}));

    group.kind = LayoutGroup::Kind::Row;
    group.expandChildren = true;
    group.stretchAcross = true;
    // An inactive child takes up neither a share nor a gap, which leaves four children and three
    // gaps: (904 - 48) / 4 is 214.
    children[4]->Object().SetActive(false);
    layOut();
    // Four share the 904 less three gaps.
    EXPECT_NEAR(children[0]->Size().x, (904 - 48) / 4.0f, 0.01f);
    EXPECT_NEAR(children[0]->Size().y, 504, 0.01f);
}

TEST(InputField, TakesTypedTextUntilEnter) {
    SceneObject& canvas = MakeCanvas();
    SceneObject& object = AddWidget(canvas, "Name", {0, 0}, {600, 88});
    object.Add<UiImage>();
    SceneObject& label = object.AddChild("Text");
    label.Add<RectTransform>().Stretch(16, 0, 16, 0);
    Text& text = label.Add<Text>();
    InputField& field = object.Add<InputField>();
    field.textComponent = &text;
    field.characterLimit = 4;
    std::string submitted;
    field.onSubmit.AddListener([&](const std::string& value) { submitted = value; });
    RunFrames(1);

    // Text typed without focus is dropped and not saved up: it does not appear after the tap
    // either.
    Input::FeedText("Ab");
    RunFrames(1);
    EXPECT_EQ(field.Value(), "") << "it takes nothing before it has the keyboard";

    Tap(CentreOf(object));
    ASSERT_TRUE(field.IsFocused());
    Input::FeedText("Çağ");
    RunFrames(1);
    // Three characters are in already, so the limit of four lets the first of these in and drops
    // the other two.
    Input::FeedText("rıx");
    RunFrames(1);
    EXPECT_EQ(field.Value(), "Çağr") << "four characters, not four bytes";
    // The caret stands after the last character of the centred text.
    const Ref<SceneObject> caret = label.FindChild("Caret");
    ASSERT_TRUE(caret);
    EXPECT_TRUE(caret->IsActive());
    // The preferred width is in reference units, so half of it is halved again to get window
    // pixels from the label's centre.
    const float end = CentreOf(label).x + text.PreferredSize().x / 2 * 0.5f;
    EXPECT_NEAR(caret->Get<RectTransform>()->ScreenRect().x, end, 2);
    Input::FeedKey("backspace", true);
    RunFrames(1);
    Input::FeedKey("backspace", false);
    RunFrames(1);
    EXPECT_EQ(text.text, "Çağ");
    // Held down, it goes on deleting after a moment.
    Input::FeedKey("backspace", true);
    // The first deletion comes with the press, and after 0.4 seconds it is still the only one. The
    // repeat then starts and clears the other two characters within the next 0.2 seconds.
    RunSeconds(0.4);
    EXPECT_EQ(field.Value(), "Ça");
    RunSeconds(0.2);
    Input::FeedKey("backspace", false);
    RunFrames(1);
    EXPECT_EQ(field.Value(), "");
    Input::FeedText("Çağ");
    RunFrames(1);
    Input::FeedKey("return", true);
    // Enter submits the value and gives up the keyboard in the same frame.
    RunFrames(1);
    EXPECT_EQ(submitted, "Çağ");
    EXPECT_FALSE(field.IsFocused());

    // A press elsewhere ends the editing too.
    Tap(CentreOf(object));
    ASSERT_TRUE(field.IsFocused());
    Tap({5, 5});
    EXPECT_FALSE(field.IsFocused());
}

}  // namespace
}  // namespace dravelin::test
