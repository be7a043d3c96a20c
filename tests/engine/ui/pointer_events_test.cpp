/*
 * Drives buttons, pointer events, toggles and the screen reader with fed pointer input and checks
 * who receives it. Input goes in through Tap or the Input feeds, a frame runs, and the tests then
 * read counters, logs or widget states filled by listeners. Most scenes come from ButtonScene,
 * whose counter is raised by the button's own click event. Screen reader results are compared with
 * what the pointer can reach, so that both agree on what is covered. A direct feed has to be
 * followed by a frame before its effect is checked, while Tap runs its own two frames.
 */
#include "engine/ui/pointer_events.h"
#include "engine/ui/button.h"
#include "engine/ui/screen_reader.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_image.h"
#include "ui_fixture.h"

namespace dravelin::test {
namespace {

// At the fixture's half scale the 400 x 120 button covers 200 x 60 pixels round the window's
// middle: x 380..580, y 240..300. The members are initialised in the order they stand, and each of
// the first three needs the one before it, so they must not be reordered.
struct ButtonScene {
    SceneObject& canvas = MakeCanvas();
    SceneObject& object = AddWidget(canvas, "Play", {0, 0}, {400, 120});
    Button& button = object.Add<Button>();
    int clicks = 0;

    ButtonScene() {
        button.targetGraphic = &object.Add<UiImage>();
        // The listener keeps this scene's address, so the scene must stay where it was built: a
        // copy would leave the button counting into the first one.
        button.onClick.AddListener([this] { ++clicks; });
        RunFrames(1);
    }
};

TEST(PointerEvents, AClickThroughThePointerPathFiresOnce) {
    ButtonScene scene;
    Tap(CentreOf(scene.object));
    // Tap has already run the press and release frames; three more show that the click is not
    // repeated while nothing new is fed.
    RunFrames(3);
    EXPECT_EQ(scene.clicks, 1);

    // Pressed on the button, let go outside it: no click.
    Input::FeedPointer(Pointer::kMouseId, CentreOf(scene.object), true);
    // The press gets a frame of its own, so that the release at (5, 5) arrives as a later step,
    // well outside the button.
    RunFrames(1);
    Input::FeedPointer(Pointer::kMouseId, {5, 5}, false);
    RunFrames(1);
    EXPECT_EQ(scene.clicks, 1);
}

TEST(PointerEvents, RemovingListenersKeepsTheWiredOnes) {
    ButtonScene scene;
    int wired = 0;
    scene.button.onClick.AddPersistentListener([&] { ++wired; });
    // The counter from ButtonScene was added with AddListener and goes here; the persistent one
    // stays. Hence the next tap raises wired to 1 and leaves clicks at 0.
    scene.button.onClick.RemoveAllListeners();
    Tap(CentreOf(scene.object));
    EXPECT_EQ(wired, 1);
    EXPECT_EQ(scene.clicks, 0);

    // One that belongs to a component ends with it.
    SceneObject& screen = SceneObject::Create("Screen");
    int owned = 0;
    // The listener is tied to the screen object, not to the button that raises the event. Of the
    // two taps below only the first finds it alive, so owned ends at 1, while wired counts both on
    // top of its earlier tap: 1 + 2 = 3.
    scene.button.onClick.AddPersistentListener(&screen, [&] { ++owned; });
    Tap(CentreOf(scene.object));
    screen.Destroy();
    RunFrames(1);
    Tap(CentreOf(scene.object));
    EXPECT_EQ(owned, 1);
    EXPECT_EQ(wired, 3);
}

// What lies over the button, and whether the button still gets the click.
struct Cover {
    const char* what;
    float alpha;
    // Set on the panel's CanvasGroup, whereas the next field is set on its image. Either one being
    // false is enough to let the click through.
    bool blocksRaycasts;
    bool coverRaycastTarget;
    bool expectClick;
};

class CoveredButton : public testing::TestWithParam<Cover> {};

TEST_P(CoveredButton, TakesTheClickOnlyWhenNothingInFrontTakesIt) {
    const Cover cover = GetParam();
    ButtonScene scene;
    // Added after the button under the same canvas, so it lies in front. Its 800 x 600 units are
    // 400 x 300 pixels about the same centre, which hides the button entirely.
    SceneObject& panel = AddWidget(scene.canvas, "Dialog", {0, 0}, {800, 600});
    panel.Add<UiImage>().raycastTarget = cover.coverRaycastTarget;
    CanvasGroup& group = panel.Add<CanvasGroup>();
    group.alpha = cover.alpha;
    group.blocksRaycasts = cover.blocksRaycasts;
    RunFrames(1);

    Tap(CentreOf(scene.object));
    EXPECT_EQ(scene.clicks, cover.expectClick ? 1 : 0) << cover.what;
    const auto play = ScreenReader::Find("Play");
    ASSERT_TRUE(play);
    // The screen reader has to agree with the pointer: the button is reported as covered exactly
    // when the tap does not reach it.
    EXPECT_EQ(play->covered, !cover.expectClick) << cover.what;
}

// The first row is the blocking case and each later row changes one value of it. Alpha 0 lets the
// click through even with blocksRaycasts set, but 0.5 still blocks.
INSTANTIATE_TEST_SUITE_P(Covers, CoveredButton,
                         testing::Values(Cover{"an opaque panel", 1, true, true, false},
                                         Cover{"a panel that lets pointers through", 1, false, true, true},
                                         Cover{"a faded-out panel", 0, true, true, true},
                                         Cover{"a half-faded panel", 0.5f, true, true, false},
                                         Cover{"a panel that is only a picture", 1, true, false, true}));

TEST(PointerEvents, AGroupThatIsNotInteractableTakesNoClicksButStillCovers) {
    ButtonScene scene;
    // The group sits on the button's own object, so its flag disables the button without the
    // button's own settings being touched.
    CanvasGroup& group = scene.object.Add<CanvasGroup>();
    group.interactable = false;
    RunFrames(1);
    EXPECT_EQ(scene.button.CurrentState(), Selectable::State::Disabled);
    // The disabled state must also show: the graphic is tinted away from plain white.
    EXPECT_NE(scene.button.targetGraphic->Tint(), kWhite);
    Tap(CentreOf(scene.object));
    EXPECT_EQ(scene.clicks, 0);

    group.interactable = true;
    RunFrames(1);
    EXPECT_EQ(scene.button.CurrentState(), Selectable::State::Normal);
    Tap(CentreOf(scene.object));
    EXPECT_EQ(scene.clicks, 1);
}

TEST(PointerEvents, AHigherSortingOrderCoversAnEarlierCanvas) {
    ButtonScene scene;
    SceneObject& front = MakeCanvas("Front", 5);
    AddWidget(front, "Blocker", {0, 0}, {1000, 1000}).Add<UiImage>();
    // MakeCanvas gave this canvas order 0; it becomes 1, still below the front canvas at 5. The
    // blocker spans 500 x 500 pixels there, so it takes the tap.
    scene.canvas.GetOrAdd<Canvas>().sortingOrder = 1;
    RunFrames(1);
    Tap(CentreOf(scene.object));
    EXPECT_EQ(scene.clicks, 0);

    // Now 0 lies below 1, so the front canvas falls behind although it was created later. No
    // separate frame is run: the new order must count by the time the tap is handled.
    front.Get<Canvas>()->sortingOrder = 0;
    Tap(CentreOf(scene.object));
    EXPECT_EQ(scene.clicks, 1);
}

TEST(PointerEvents, HoverAndPressShowTheirLooks) {
    ButtonScene scene;
    std::vector<Selectable::State> seen;
    scene.button.stateChanged.AddListener([&](Selectable::State state) { seen.push_back(state); });
    const Vec2 centre = CentreOf(scene.object);
    Input::FeedHover(&centre);
    RunFrames(1);
    EXPECT_EQ(scene.button.CurrentState(), Selectable::State::Highlighted);
    // The hover is withdrawn before the press, so the release below ends in Normal with no hover
    // left to show.
    Input::FeedHover(nullptr);
    Input::FeedPointer(Pointer::kMouseId, centre, true);
    RunFrames(1);
    EXPECT_EQ(scene.button.CurrentState(), Selectable::State::Pressed);
    Input::FeedPointer(Pointer::kMouseId, centre, false);
    RunFrames(1);
    EXPECT_EQ(scene.button.CurrentState(), Selectable::State::Normal);
    // Only the visit to Pressed and the final state are fixed; the steps in between are left open.
    EXPECT_THAT(seen, testing::Contains(Selectable::State::Pressed));
    EXPECT_EQ(seen.back(), Selectable::State::Normal);
}

// Pointers 0 and 1 are separate fingers. The pedals' centres lie at (780, 120) and (180, 120) in
// window pixels, each 100 pixels square, so neither finger can touch both.
TEST(PointerEvents, TwoFingersHoldTwoControlsApart) {
    SceneObject& canvas = MakeCanvas();
    SceneObject& gas = AddWidget(canvas, "Gas", {600, -300}, {200, 200});
    SceneObject& brake = AddWidget(canvas, "Brake", {-600, -300}, {200, 200});
    std::vector<std::string> log;
    for (SceneObject* pedal : {&gas, &brake}) {
        pedal->Add<UiImage>();
        auto& events = pedal->Add<PointerEvents>();
        // Copied into each listener, since this local ends with its turn of the loop while the
        // listeners run later.
        const std::string name = pedal->Name();
        events.down.AddListener([&log, name](PointerEventData&) { log.push_back(name + " down"); });
        events.up.AddListener([&log, name](PointerEventData&) { log.push_back(name + " up"); });
        events.exit.AddListener([&log, name](PointerEventData&) { log.push_back(name + " exit"); });
    }
    RunFrames(1);
    Input::FeedPointer(0, CentreOf(gas), true);
    RunFrames(1);
    Input::FeedPointer(1, CentreOf(brake), true);
    RunFrames(10);
    Input::FeedPointer(1, CentreOf(brake), false);
    RunFrames(1);
    // Ten frames with both held add no entries, and lifting finger 1 logs an up and then an exit
    // for the brake alone. The gas stays held by finger 0.
    EXPECT_EQ(log, (std::vector<std::string>{"Gas down", "Brake down", "Brake up", "Brake exit"}));

    // The pilot finds held controls by their names too.
    ASSERT_TRUE(ScreenReader::Find("Brake"));
    EXPECT_EQ(ScreenReader::Find("Brake")->kind, ScreenItem::Kind::Control);

    // Sliding the finger off the pedal lets it go, as a held horn wants.
    Input::FeedPointer(0, {5, 5}, true);
    RunFrames(1);
    EXPECT_EQ(log.back(), "Gas exit");
}

TEST(PointerEvents, OneToggleOfAGroupIsOn) {
    SceneObject& canvas = MakeCanvas();
    ToggleGroup& group = canvas.Add<ToggleGroup>();
    std::vector<Ref<Toggle>> toggles;
    for (int i = 0; i < 3; ++i) {
        // Centres 400 units apart and widths of 300 leave gaps, so a tap reaches one toggle.
        SceneObject& object = AddWidget(canvas, "Tab" + std::to_string(i), {-400.0f + 400.0f * i, 0}, {300, 100});
        object.Add<UiImage>();
        Toggle& toggle = object.Add<Toggle>();
        // The state is set before the toggle joins the group, so the group starts with exactly
        // Tab0 on.
        toggle.SetIsOnWithoutNotify(i == 0);
        toggle.SetGroup(&group);
        toggles.push_back(&toggle);
    }
    RunFrames(1);
    int changes = 0;
    toggles[2]->onValueChanged.AddListener([&](bool) { ++changes; });
    Tap(CentreOf(toggles[2]->Object()));
    EXPECT_FALSE(toggles[0]->IsOn());
    EXPECT_FALSE(toggles[1]->IsOn());
    EXPECT_TRUE(toggles[2]->IsOn());
    // The one that is on stays on when clicked again.
    Tap(CentreOf(toggles[2]->Object()));
    EXPECT_TRUE(toggles[2]->IsOn());
    // The first tap turned the toggle on and counted once; the second left it on and must not
    // report a change.
    EXPECT_EQ(changes, 1);
}

TEST(ScreenReader, ListsShownTextsAndControlsWithTheirPlaces) {
    ButtonScene scene;
    SceneObject& label = scene.object.AddChild("Label");
    label.Add<RectTransform>().Stretch();
    label.Add<Text>().text = "PLAY";
    SceneObject& hidden = AddWidget(scene.canvas, "Hidden", {0, 300}, {200, 50});
    hidden.Add<Text>().text = "Secret";
    hidden.SetActive(false);
    // 3000 units are 1500 pixels, which puts its centre at x 1980, far past the window's 960. It
    // stays findable but is marked as off screen.
    SceneObject& away = AddWidget(scene.canvas, "Away", {3000, 0}, {200, 50});
    away.Add<Text>().text = "Far";
    RunFrames(1);

    const auto play = ScreenReader::Find("PLAY");
    ASSERT_TRUE(play);
    // Searching for the label's text yields the button that holds it, under the object's name
    // "Play" rather than the text "PLAY".
    EXPECT_EQ(play->kind, ScreenItem::Kind::Control);
    EXPECT_EQ(play->name, "Play");
    EXPECT_FALSE(play->covered);
    EXPECT_NEAR(play->rect.width, 200, 0.01f);  // 400 reference units at half scale.
    EXPECT_EQ(play->Center(), (Vec2{480, 270}));
    EXPECT_FALSE(ScreenReader::Find("Secret"));
    ASSERT_TRUE(ScreenReader::Find("Far"));
    EXPECT_FALSE(ScreenReader::Find("Far")->onScreen);
    // The texts alone, as a check before each frame asks for them: neither the hidden one nor the one off the screen.
    EXPECT_THAT(ScreenReader::Texts(), testing::ElementsAre("PLAY"));

    // A tap by label goes where a finger would.
    Tap(play->Center());
    EXPECT_EQ(scene.clicks, 1);
}

}  // namespace
}  // namespace dravelin::test
