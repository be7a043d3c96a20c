/*
 * Drives the small interface components through simulated frames and checks what a player would
 * see or hear: slides, counts, fades, key presses, sounds and materials. Most tests build a few
 * scene objects, set the component's fields, step time, and then compare positions, texts or alpha
 * values. Components that act on being enabled are configured on an inactive object, or switched
 * off and on again, so that their fields are set before they act. Expected times follow from
 * distance and speed, with margins for the length of a frame.
 */
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/frame_loop.h"
#include "engine/scene/resources.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/tween.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_screen.h"
#include "game/common/fps.h"
#include "game/common/garage_material_loader.h"
#include "game/common/look_at_free_target.h"
#include "game/common/roadwisp_properties.h"
#include "game/common/sprite_endless_fade.h"
#include "game/common/ui_button_slide_animation.h"
#include "game/common/ui_button_sound.h"
#include "game/common/ui_count_animation.h"
#include "game/common/ui_fade.h"
#include "game/common/ui_key_enter.h"
#include "support/harness.h"

namespace dravelin {
namespace {

using Slide = ZD_UIButtonSlideAnimation;

// The given position is the resting place that a slide has to return to exactly.
SceneObject& Widget(SceneObject& parent, const char* name, Vec2 position) {
    SceneObject& object = parent.AddChild(name);
    object.Add<RectTransform>().Place({0.5f, 0.5f}, position, {200, 80});
    return object;
}

struct Results {
    SceneObject& canvas = SceneObject::Create("Results");
    // Members are initialised in the order of declaration, so canvas already exists when this
    // lambda uses it. Switching it off here keeps the slides from being enabled until a test has
    // set all their fields and activates the root.
    SceneObject& root = [this]() -> SceneObject& {
        canvas.SetActive(false);
        canvas.Add<Canvas>();
        return canvas;
    }();

    Slide& AddSlide(const char* name, Vec2 position, Slide::SlideFrom from) {
        Slide& slide = Widget(root, name, position).Add<Slide>();
        slide.slideFrom = from;
        return slide;
    }
};

TEST(SlideAnimation, ComesFromItsSideAndRestsExactlyInPlaceAfterTheOneBefore) {
    Results results;
    Slide& first = results.AddSlide("Distance", {10, 20}, Slide::SlideFrom::Top);
    Slide& second = results.AddSlide("Money", {-40, 0}, Slide::SlideFrom::Right);
    // Chains the two: Money stays at its starting point until Distance has ended.
    second.playWhenThisEnds = &first;
    results.root.SetActive(true);
    // A slide is displaced along one axis and keeps the other coordinate of its resting place: Top
    // starts at y = 1000 with x still 10, Right at x = 2000 with y still 0.
    EXPECT_EQ(first.getRect->AnchoredPosition(), (Vec2{10, 1000}));
    EXPECT_EQ(second.getRect->AnchoredPosition(), (Vec2{2000, 0}));

    results.root.BroadcastMessage("Animate");
    test::RunFrames(6);  // 980 units at 5000 a second take a little over 0.19 s.
    EXPECT_GT(first.getRect->AnchoredPosition().y, 20);
    EXPECT_EQ(second.getRect->AnchoredPosition(), (Vec2{2000, 0})) << "waits for the first";
    test::RunFrames(6);
    EXPECT_EQ(first.getRect->AnchoredPosition(), (Vec2{10, 20}));
    EXPECT_TRUE(first.endedAnimation);
    EXPECT_FALSE(first.Enabled()) << "a slide that is not replayed on enabling stops";
    // Money has 2040 units to cover, about 0.41 s at 5000 a second, so it gets a longer run than
    // Distance did.
    test::RunFrames(30);
    EXPECT_EQ(second.getRect->AnchoredPosition(), (Vec2{-40, 0}));
}

TEST(SlideAnimation, ANumberUnderItCountsUpOnArrivalAndEndsTheSlide) {
    Results results;
    Slide& slide = results.AddSlide("Total", {0, -100}, Slide::SlideFrom::Left);
    Text& label = Widget(slide.Object(), "Amount", {}).Add<Text>();
    // The surrounding spaces and the thousands comma must not disturb the reading, which has to
    // give 1250.
    label.text = " 1,250 ";
    ZD_UICountAnimation& number = label.Object().Add<ZD_UICountAnimation>();
    results.root.SetActive(true);

    results.root.BroadcastMessage("Animate");
    // The shown number is kept in originalValue while the label goes to 0, since the count needs
    // it as its goal.
    results.root.BroadcastMessage("GetNumber");
    EXPECT_EQ(label.text, "0");
    EXPECT_EQ(number.originalValue, 1250);
    test::RunSeconds(0.4);  // The slide of 2000 units takes 0.4 s, then the count about 0.42 s.
    // The slide has arrived and the count has begun. The slide does not report its end yet, so
    // anything chained to it would wait for the number too.
    EXPECT_TRUE(number.actNow);
    EXPECT_FALSE(slide.endedAnimation);
    test::RunSeconds(0.3);
    // At 0.7 s the count has run about 0.3 s of its 0.42 s. The next step reaches 0.9 s, past its
    // end, and the label then shows 1250 without the comma it began with.
    EXPECT_NE(label.text, "1250");
    EXPECT_FALSE(slide.endedAnimation);
    test::RunSeconds(0.2);
    EXPECT_EQ(label.text, "1250");
    EXPECT_TRUE(slide.endedAnimation);
    EXPECT_TRUE(number.endedAnimation);
}

TEST(CountAnimation, ReadsNumbersAsLabelsShowThem) {
    struct Case {
        const char* shown;
        float value;
    };
    // A minus sign counts on either side of the digits, so 30- reads as -30, and a label without
    // digits reads as 0.
    for (const Case& c : {Case{"1,250", 1250}, Case{" 465 ", 465}, Case{"-12.5", -12.5f}, Case{"30-", -30},
                          Case{"+7", 7}, Case{"Win!", 0}}) {
        EXPECT_FLOAT_EQ(ReadShownNumber(c.shown), c.value) << c.shown;
    }
}

TEST(UIFade, FadesInOverASecondAndStartsAgainFromNothing) {
    SceneObject& panel = SceneObject::Create("Panel");
    ZD_UIFade& fade = panel.Add<ZD_UIFade>();
    fade.canvasGroup = &panel.Add<CanvasGroup>();
    // The component was enabled on being added, before it had its canvas group. Switching the
    // panel off and on gives it a fresh start with the group set.
    panel.SetActive(false);
    panel.SetActive(true);
    EXPECT_EQ(fade.canvasGroup->alpha, 0);
    test::RunSeconds(0.5);
    const float halfway = fade.canvasGroup->alpha;
    // A linear fade would stand at 0.5 after half a second; the bound of 0.8 requires one that
    // rises quickly and then slows down.
    EXPECT_GT(halfway, 0.8f);
    EXPECT_LT(halfway, 1);
    panel.SetActive(false);
    panel.SetActive(true);
    // The fade was stopped partway, and the new showing must begin at 0 instead of going on from
    // the value reached.
    EXPECT_EQ(fade.canvasGroup->alpha, 0);
    test::RunSeconds(1.05);
    EXPECT_EQ(fade.canvasGroup->alpha, 1);
}

TEST(PanelTween, GrowsInEachTimeItIsShown) {
    SceneObject& panel = SceneObject::Create("Panel");
    // No CanvasGroup is added here, yet the checks below read one: the tween provides it.
    panel.Add<PanelTween>();
    for (int showing = 0; showing < 2; ++showing) {
        EXPECT_EQ(panel.Get<CanvasGroup>()->alpha, 0) << showing;
        test::RunFrames(2);
        EXPECT_LT(panel.LocalScale().x, 1) << showing;
        test::RunSeconds(0.3);
        EXPECT_EQ(panel.Get<CanvasGroup>()->alpha, 1) << showing;
        EXPECT_EQ(panel.LocalScale().x, 1) << showing;
        panel.SetActive(false);
        EXPECT_EQ(panel.Get<CanvasGroup>()->alpha, 1) << "whole again for the next showing";
        // Starts the next round of the loop, whose first check expects alpha 0 again. Hiding sets
        // alpha to 1 and showing sets it back to 0.
        panel.SetActive(true);
    }
}

TEST(FPS, SettlesOnTheFrameTime) {
    Text& label = SceneObject::Create("Counter").Add<Text>();
    label.Object().Add<FPS>().fpsText = &label;
    // Three hundred frames give the reading time to settle: 0.02 s is 20.0 ms, and 1 / 0.02 is 50
    // frames a second.
    for (int frame = 0; frame < 300; ++frame) FrameLoop::RunFrame(0.02);
    EXPECT_EQ(label.text, "20.0 ms (50 fps)");
}

TEST(UIKeyEnter, AKeyPressesTheButtonOnce) {
    SceneObject& object = SceneObject::Create("Buy");
    Button& button = object.Add<Button>();
    // Two key components share one button. The first keeps its default input and answers return,
    // the second answers escape through Cancel.
    object.Add<ZD_UIKeyEnter>();
    object.Add<ZD_UIKeyEnter>().inputName = "Cancel";
    int clicks = 0;
    button.onClick.AddListener([&] { ++clicks; });
    test::RunFrames(1);
    for (const char* key : {"return", "escape"}) {
        Input::FeedKey(key, true);
        // The key is held for three frames but must click once. The frame after the release lets
        // the next key count as a new press.
        test::RunFrames(3);
        Input::FeedKey(key, false);
        test::RunFrames(1);
    }
    EXPECT_EQ(clicks, 2);
}

// Esc opens the pause menu, whose own Esc button was started at an earlier showing: that same Esc must not close it.
TEST(UIKeyEnter, OneKeyPressReachesOneButton) {
    UiScreen::SetSize({960, 540});
    SceneObject& canvas = SceneObject::Create("Canvas");
    canvas.Add<Canvas>();
    // The menu's button lies over the pause button, as the pause menu covers the race's controls.
    const auto button = [&canvas](const char* name) -> Button& {
        SceneObject& object = canvas.AddChild(name);
        // Both buttons get the same place and size, and Resume is added second, so while it is
        // active it covers Pause.
        object.Add<RectTransform>().Place({0.5f, 0.5f}, {}, {200, 80});
        object.Add<UiImage>();
        object.Add<ZD_UIKeyEnter>().inputName = "Cancel";
        return object.Add<Button>();
    };
    Button& open = button("Pause");
    Button& resume = button("Resume");
    SceneObject& back = resume.Object();
    int opened = 0, resumed = 0;
    open.onClick.AddListener([&] {
        ++opened;
        back.SetActive(true);
    });
    resume.onClick.AddListener([&] {
        ++resumed;
        back.SetActive(false);
    });
    // One frame with both buttons active puts Resume's start behind it before it is hidden. Its
    // later showing is then not a first start, which is the situation under test.
    test::RunFrames(1);
    back.SetActive(false);
    // The first press opens the menu and the second closes it, giving opened = 1 and resumed = 1.
    // If a press reached both buttons, the sum would be 4.
    for (int press = 0; press < 2; ++press) {
        Input::FeedKey("escape", true);
        test::RunFrames(1);
        Input::FeedKey("escape", false);
        test::RunFrames(1);
    }
    EXPECT_EQ(opened + resumed, 2) << "each press is taken once";
    EXPECT_EQ(opened, resumed);
}

TEST(LookAtFreeTarget, FacesTheTargetOnTheFreeAxesOnly) {
    SceneObject& target = SceneObject::Create("Car");
    target.SetPosition({10, 5, 10});
    SceneObject& sign = SceneObject::Create("Sign");
    LookAtFreeTarget& look = sign.Add<LookAtFreeTarget>();
    look.Target = &target;
    // The target lies 5 units higher, in direction (10, 5, 10). With Y locked the sign faces along
    // (10, 0, 10), so its forward x and z are equal.
    look.LockY = true;
    test::RunFrames(1);
    EXPECT_NEAR(sign.Forward().y, 0, 1e-5f) << "stays upright";
    EXPECT_NEAR(sign.Forward().x, sign.Forward().z, 1e-5f);

    const Quat tilted = Quat::Euler(10, 20, 30);
    sign.SetRotation(tilted);
    // With all three axes locked nothing is left to turn, so the rotation must come back exactly
    // as it was set, not merely close to it.
    look.LockX = look.LockZ = true;
    test::RunFrames(1);
    EXPECT_EQ(sign.Rotation(), tilted);
}

TEST(UIButtonSound, EachClickMakesASoundAtTheCameraThatPlaysThroughPause) {
    // The clip is silent and lasts 0.1 s, short enough for the test to outlast it.
    const AudioClipPtr click = AudioClip::FromWave("Click", 0.1, [](double) { return 0.0f; });
    Resources::Register<const ZD_RoadwispProperties>("ZD_RoadwispProperties", [click] {
        auto settings = std::make_shared<ZD_RoadwispProperties>();
        settings->buttonClickAudioClip = click;
        return std::shared_ptr<const ZD_RoadwispProperties>(settings);
    });
    ZD_UIButtonSound& sound = SceneObject::Create("Buy").Add<ZD_UIButtonSound>();
    PointerEventData event;
    sound.OnPointerClick(event);
    EXPECT_FALSE(sound.clickSound) << "no camera, no sound";

    SceneObject& camera = SceneObject::Create("Main Camera");
    camera.Add<Camera>();
    sound.OnPointerClick(event);
    // The second click makes a source of its own instead of restarting the first, so the camera's
    // container ends up with two children, and clickSound refers to one that is still playing.
    sound.OnPointerClick(event);
    ASSERT_TRUE(sound.clickSound);
    EXPECT_EQ(sound.clickSound->Object().Name(), "Click");
    EXPECT_TRUE(sound.clickSound->Object().IsInside(camera));
    EXPECT_TRUE(sound.clickSound->IsPlaying());
    EXPECT_TRUE(sound.clickSound->ignoreListenerPause);
    EXPECT_EQ(camera.FindChild("All Audio Sources")->ChildCount(), 2);
    test::RunSeconds(0.2);
    EXPECT_FALSE(sound.clickSound) << "gone when the clip ends";
}

}  // namespace
}  // namespace dravelin

namespace dravelin {
namespace {

// Sixty steps take alpha from 1.0 to 0.4, which is 0.01 a step, and sixty more bring it back.
// Thirty further steps fall by 0.3 to 0.7. The tolerance of 0.011 leaves room for being one step
// off.
TEST(SpriteEndlessFade, FallsAndRisesBySixTenthsStepByStep) {
    SceneObject& sign = SceneObject::Create("Sign");
    SpriteRenderer& sprite = sign.Add<SpriteRenderer>();
    sign.Add<SpriteEndlessFade>();
    const auto runSteps = [](int steps) {
        // Time adds up in floating point, so the small margin keeps a rounding error from causing
        // one step too many.
        const double end = Time::Now() + steps * Time::kPhysicsStep;
        while (Time::Now() < end - 1e-6) FrameLoop::RunFrame(Time::kPhysicsStep);
    };
    runSteps(60);
    EXPECT_NEAR(sprite.color.a, 0.4f, 0.011f);
    runSteps(60);
    EXPECT_NEAR(sprite.color.a, 1.0f, 0.011f);
    runSteps(30);
    EXPECT_NEAR(sprite.color.a, 0.7f, 0.011f) << "and again";
}

TEST(GarageMaterialLoader, GivesTheMeshItsNamedMaterialAndTheUnloaderLetsItGo) {
    int made = 0;
    Resources::Register<Material>("Materials/Garage/Chrome", [&] {
        ++made;
        return Material::Make("Lit", "Chrome");
    });
    SceneObject& car = SceneObject::Create("Car");
    SceneObject& body = car.AddChild("Body");
    // The loader needs MaterialName when it is activated, so the body stays inactive until the
    // name is set.
    body.SetActive(false);
    MeshRenderer& mesh = body.Add<MeshRenderer>();
    body.Add<GarageMaterialLoader>().MaterialName = "Chrome";
    body.SetActive(true);
    ASSERT_TRUE(mesh.SharedMaterial());
    EXPECT_EQ(mesh.SharedMaterial()->Name(), "Chrome");

    TextureUnloader& unloader = car.Add<TextureUnloader>();
    unloader.Car = &car;
    test::LogCapture log;
    unloader.DestroyThisCar();
    EXPECT_EQ(log.Count("Material is --> Chrome"), 1);
    test::RunFrames(1);
    // The earlier load made the first material. This one calls the factory a second time, which it
    // would not do if that material were still cached.
    EXPECT_TRUE(Resources::Load<Material>("Materials/Garage/Chrome"));
    EXPECT_EQ(made, 2) << "made anew once let go";
}

}  // namespace
}  // namespace dravelin
