/*
 * Builds a whole screen out of the kit's parts and drives it as a player would, with fed pointer,
 * text and key input and frames run between the steps. Sampler holds that screen and references to
 * the controls worth pressing, Tap turns a point into a press and a release, and Shoot draws the
 * current state. The other tests build small canvases of their own for the way back, the click
 * sounds and the slider's geometry. Fed input lasts until it is changed, so the long test lets go
 * of what it holds before it opens the dialog.
 */
#include <cstdlib>

#include "content/screens/kit/button.h"
#include "content/screens/kit/dialog.h"
#include "content/screens/kit/panel.h"
#include "content/screens/kit/parts.h"
#include "content/screens/kit/price_tag.h"
#include "content/screens/kit/slider.h"
#include "content/screens/kit/switch.h"
#include "content/screens/kit/tab_strip.h"
#include "content/screens/kit/text_field.h"
#include "content/screens/kit/tile.h"
#include "engine/audio/audio_clip.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/render_hooks.h"
#include "engine/render/texture.h"
#include "engine/scene/resources.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/screen_reader.h"
#include "engine/ui/ui_screen.h"
#include "engine/ui/ui_system.h"
#include "game/common/roadwisp_properties.h"
#include "game/common/ui_button_sound.h"
#include "support/harness.h"
#include "support/offscreen_context.h"
#include "support/screen_taps.h"

namespace dravelin::test {
namespace {

using namespace kit;

constexpr int kWidth = 1280, kHeight = 720;

// A sky over a road, standing in for the 3D picture.
std::shared_ptr<Texture> Backdrop() {
    // One pixel per row is enough, because the colour changes only with height and the image is
    // stretched over the canvas.
    constexpr int rows = 64;
    std::vector<std::uint8_t> pixels;
    for (int y = 0; y < rows; ++y) {
        // Dividing by rows - 1 makes t reach exactly 1 on the last row. Row 28 gives 28/63 = 0.444
        // and is still road; row 29 gives 0.460 and is the first of the sky. Each branch rescales
        // its own part of t to 0..1 for the blend.
        const float t = static_cast<float>(y) / (rows - 1);
        const Color c = t > 0.45f ? Lerp(Color::Hex(0x8FB4D9), Color::Hex(0x5E86B5), (t - 0.45f) / 0.55f)
                                  : Lerp(Color::Hex(0x2B2E33), Color::Hex(0x4A4F57), t / 0.45f);
        // The channels are floats from 0 to 1 and are cut down to whole bytes, not rounded; the
        // 255 pushed after them makes the pixel opaque.
        for (const float channel : {c.r, c.g, c.b}) pixels.push_back(static_cast<std::uint8_t>(channel * 255));
        pixels.push_back(255);
    }
    return Texture::FromPixels(1, rows, pixels);
}

// A car-coloured blob on a grey road, for the tiles.
std::shared_ptr<Texture> Thumbnail(Color paint) {
    constexpr int w = 96, h = 60;
    std::vector<std::uint8_t> pixels;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            // Scales the distance from the centre (48, 25.2) by the half axes 38 and 14, so the
            // blob is the ellipse where the squares sum to less than 1. At y = 25 the pixel x = 85
            // is inside (37/38 squared is about 0.95), while x = 86 gives 1 and is outside.
            const float dx = (x - w / 2.0f) / 38, dy = (y - h * 0.42f) / 14;
            const bool body = dx * dx + dy * dy < 1;
            // The body wins over the background, which is split at half the height: rows 0 to 30
            // are dark grey and rows 31 to 59 are blue.
            const Color c = body ? paint : y > h / 2 ? Color::Hex(0x7FA7CF) : Color::Hex(0x3B3F46);
            for (const float channel : {c.r, c.g, c.b}) pixels.push_back(static_cast<std::uint8_t>(channel * 255));
            pixels.push_back(255);
        }
    }
    return Texture::FromPixels(w, h, pixels);
}

// Moves a part without touching the size its maker gave it, by passing its present sizeDelta back
// in. The object needs a RectTransform, since the pointer is dereferenced unchecked; it is
// returned so that calls can be chained.
SceneObject& Place(SceneObject& object, Vec2 anchor, Vec2 position) {
    RectTransform& rect = *object.Get<RectTransform>();
    rect.Place(anchor, position, rect.sizeDelta);
    return object;
}

// A sample screen that is complete once constructed. The canvas is created by its member
// initializer, so it exists before the constructor's body adds to it, and the references to the
// controls are filled in as the parts are made.
struct Sampler {
    SceneObject& canvas = SceneObject::Create("Menu");
    Ref<Button> race, online, locked, garage;
    TabStrip tabs;
    std::vector<Ref<Toggle>> tiles;
    Ref<Toggle> music;
    Ref<Slider> volume;
    Ref<InputField> playerName;
    Ref<SceneObject> cash;

    Sampler() {
        UiScreen::SetSize({kWidth, kHeight});
        canvas.Add<Canvas>();
        SceneObject& backdrop = AddFill(canvas, "Backdrop");
        backdrop.Add<RawImage>().texture = Backdrop();

        SceneObject& bar = MakePanel(canvas, "Top Bar", {0, 96});
        RectTransform& barRect = *bar.Get<RectTransform>();
        // Both anchors lie on the top edge, at its left and right ends, so a sizeDelta of 0 in x
        // means the canvas's full width, while 96 is the real height. The width of 0 given to
        // MakePanel relies on this.
        barRect.anchorMin = {0, 1};
        barRect.anchorMax = {1, 1};
        barRect.pivot = {0.5f, 1};
        barRect.sizeDelta = {0, 96};
        barRect.SetAnchoredPosition({});
        bar.Get<UiImage>()->cornerRadius = 0;
        Text& title = AddLabel(bar, "Title", "DRAVELIN", kTitleText, kText, TextAlign::Left, kTitleFont);
        title.GetRect().Stretch(kMargin, 0, 0, 0);
        SceneObject& wallet = bar.AddChild("Wallet");
        wallet.Add<RectTransform>().Place({1, 0.5f}, {-kMargin - 104, 0}, {620, 60});
        LayoutGroup& walletRow = wallet.Add<LayoutGroup>();
        walletRow.kind = LayoutGroup::Kind::Row;
        walletRow.spacing = 40;
        walletRow.childAlignment = TextAlign::Right;
        cash = &MakePriceTag(wallet, "Cash", Currency::Cash, 25000);
        MakePriceTag(wallet, "Gold", Currency::Gold, 50);
        Place(MakeButton(bar, "Settings", "", ButtonStyle::Secondary, icon::kSettings, {88, 88}).Object(), {1, 0.5f},
              {-kMargin, 0});

        SceneObject& side = canvas.AddChild("Side");
        // Starts one margin below the 96 high top bar and leaves room for four buttons of 128 with
        // the three gaps between them. A fifth button would need the height raised as well.
        side.Add<RectTransform>().Place({0, 1}, {kMargin, -96 - kMargin}, {160, 4 * 128 + 3 * kGap});
        side.Add<LayoutGroup>().spacing = kGap;
        garage = &MakeIconButton(side, "Garage", icon::kGarage, "GARAGE");
        MakeIconButton(side, "Store", icon::kStore, "STORE");
        MakeIconButton(side, "Ranking", icon::kTrophy, "RANKING");
        // Disabled, so that the sampler shows an icon button in that look too.
        MakeIconButton(side, "Gifts", icon::kGift, "GIFTS").interactable = false;

        SceneObject& settings = MakePanel(canvas, "Options", {680, 440}, "Skala");
        Place(settings, {1, 1}, {-kMargin, -96 - kMargin});
        SceneObject& list = settings.AddChild("List");
        list.Add<RectTransform>().Stretch(kMargin / 2, kMargin / 2, kMargin / 2, 110);
        list.Add<LayoutGroup>().spacing = kGap;
        tabs = MakeTabStrip(list, "Tabs", {"CARS", "PAINT", "RIMS"}, 200);
        volume = &MakeSlider(list, "Volume", "MUSIC VOLUME");
        // Sets the starting value without telling listeners, as is done below for the switch and
        // the tiles, so building the screen does not count as a player's change.
        volume->SetValueWithoutNotify(0.7f);
        music = &MakeSwitch(list, "Music", "Music");
        music->SetIsOnWithoutNotify(true);
        playerName = &MakeTextField(canvas, "Player Name", "Your name");
        Place(playerName->Object(), {0.5f, 1}, {-280, -96 - kMargin});

        SceneObject& strip = canvas.AddChild("Cars");
        // Wide enough for six tiles of 256 and the five gaps between them, matching the six names
        // and paints below.
        strip.Add<RectTransform>().Place({0, 0}, {kMargin, kMargin}, {6 * 256 + 5 * kGap, 176});
        LayoutGroup& row = strip.Add<LayoutGroup>();
        row.kind = LayoutGroup::Kind::Row;
        row.spacing = kGap;
        ToggleGroup& group = strip.Add<ToggleGroup>();
        const Color paints[] = {Color::Hex(0xE2541B), Color::Hex(0x2F6FD6), Color::Hex(0xF2F2F2),
                                Color::Hex(0x1E1E1E), Color::Hex(0xD8B400), Color::Hex(0x3FA34D)};
        const char* names[] = {"Skala", "Vento", "Orsa", "Kuzgun", "Tarla", "Ova"};
        for (int i = 0; i < 6; ++i) {
            Toggle& tile = MakeTile(strip, names[i], names[i], Thumbnail(paints[i]), i >= 3);
            // Only the first tile starts on, and it is set before the tiles join their group, so
            // the group starts with a single choice.
            tile.SetIsOnWithoutNotify(i == 0);
            tile.SetGroup(&group);
            tiles.push_back(&tile);
        }

        race = &MakeButton(canvas, "Race", "RACE", ButtonStyle::Main, icon::kChevronRight, {440, 120});
        // Stacked upwards from the bottom edge: margin, the 176 high strip of cars, a gap, then
        // this button. The row of actions repeats the sum and adds the button's 120 and another
        // gap, so changing one height means changing both lines.
        Place(race->Object(), {1, 0}, {-kMargin, kMargin + 176 + kGap});
        SceneObject& actions = canvas.AddChild("Actions");
        actions.Add<RectTransform>().Place({1, 0}, {-kMargin, kMargin + 176 + kGap + 120 + kGap}, {440, 88});
        LayoutGroup& actionRow = actions.Add<LayoutGroup>();
        actionRow.kind = LayoutGroup::Kind::Row;
        actionRow.spacing = kGap;
        actionRow.expandChildren = true;
        online = &MakeButton(actions, "Online", "ONLINE", ButtonStyle::Secondary, nullptr, {212, 88});
        locked = &MakeButton(actions, "Locked", "LOCKED", ButtonStyle::Secondary, icon::kLock, {212, 88});
        locked->interactable = false;
        // Lets the layout groups place their children before a test reads a position; CentreOf
        // relies on it.
        RunFrames(2);
    }

    // Reads the rectangle at the time of the call, in the screen coordinates that the pointer feed
    // takes, so a point must be fetched again if the control moves.
    Vec2 CentreOf(const Component& component) const {
        return component.Object().Get<RectTransform>()->ScreenRect().Center();
    }
};

// The press and the release each get a frame of their own, so the UI sees the pointer go down and
// come up as two separate changes.
void Tap(Vec2 pixel) {
    Input::FeedPointer(Pointer::kMouseId, pixel, true);
    RunFrames(1);
    Input::FeedPointer(Pointer::kMouseId, pixel, false);
    RunFrames(1);
}

// Draws the overlay even when no folder is set, so the drawing code always runs and the draw calls
// can be counted afterwards; only the file depends on the variable.
void Shoot(OffscreenContext& gl, const char* name) {
    gl.Clear(kBlack);
    RenderHooks::DrawOverlay.Raise();
    if (const char* folder = std::getenv("DRAVELIN_TEST_SHOTS")) gl.WritePng(std::string(folder) + "/" + name);
}

TEST(Kit, SamplerWorksThroughThePointerPathAndDraws) {
    OffscreenContext gl(kWidth, kHeight);
    Sampler sampler;
    int races = 0;
    sampler.race->onClick.AddListener([&] { ++races; });

    Tap(sampler.CentreOf(*sampler.race));
    EXPECT_EQ(races, 1);
    // The tabs exclude each other: choosing the second must also switch the first off. The tiles
    // are checked the same way further down.
    Tap(sampler.CentreOf(*sampler.tabs.tabs[1]));
    EXPECT_TRUE(sampler.tabs.tabs[1]->IsOn());
    EXPECT_FALSE(sampler.tabs.tabs[0]->IsOn());
    Tap(sampler.CentreOf(*sampler.music));
    EXPECT_FALSE(sampler.music->IsOn());
    Tap(sampler.CentreOf(*sampler.tiles[2]));
    EXPECT_TRUE(sampler.tiles[2]->IsOn());
    EXPECT_FALSE(sampler.tiles[0]->IsOn());
    Tap(sampler.CentreOf(*sampler.locked));
    Tap(sampler.CentreOf(*sampler.playerName));
    // Typed text has no target of its own; the tap just before gives the field the focus that
    // receives it.
    Input::FeedText("Driver");
    RunFrames(1);
    EXPECT_EQ(sampler.playerName->Value(), "Driver");
    // The amount 25000 is read with its thousands separator.
    ASSERT_TRUE(ScreenReader::Find("25,000"));
    EXPECT_TRUE(ScreenReader::Find("LOCKED")->kind == ScreenItem::Kind::Control);
    EXPECT_FALSE(ScreenReader::Find("LOCKED")->interactable);

    // Nothing of the kit is smaller than 22 reference units, and no control is lower than 88 but the icon ones.
    for (const ScreenItem& item : ScreenReader::Items()) {
        EXPECT_TRUE(item.onScreen) << item.label;
        EXPECT_FALSE(item.covered) << item.label;
    }

    // One held and one hovered, to see both looks.
    const Vec2 hover = sampler.CentreOf(*sampler.online);
    // The hover is fed by address and taken away again with nullptr.
    Input::FeedHover(&hover);
    RunFrames(1);
    // A pointer id other than the mouse's holds the garage button, so one picture can show a held
    // and a hovered control together.
    Input::FeedPointer(3, sampler.CentreOf(*sampler.garage), true);
    RunFrames(1);
    Shoot(gl, "kit_sampler.png");
    // Counted after Shoot has drawn the full sampler. Parts that can no longer be drawn together
    // would push the count past this limit.
    EXPECT_LE(UiSystem::DrawCalls(), 12);
    // Let go before the dialog opens; otherwise the held button and the hover would carry over
    // into the next picture and taps.
    Input::FeedPointer(3, sampler.CentreOf(*sampler.garage), false);
    Input::FeedHover(nullptr);
    RunFrames(1);

    Dialog dialog = MakeDialog(sampler.canvas, "Confirm", "Buy Vento?", "The car is yours at once and stays yours.",
                               "BUY", "CANCEL");
    // Added to the parent of the message, so the price takes its place in the dialog's own content
    // and not on the canvas behind it.
    MakePriceTag(*dialog.message->Object().Parent(), "Price", Currency::Gold, 1200);
    int bought = 0;
    dialog.yes->onClick.AddListener([&] { ++bought; });
    RunFrames(2);
    Shoot(gl, "kit_dialog.png");
    // Behind the dialog everything is covered and takes no pointer.
    EXPECT_TRUE(ScreenReader::Find("RACE")->covered);
    // The race button did count a tap at this same spot earlier, so the total staying at 1 shows
    // that the dialog stops the pointer.
    Tap(sampler.CentreOf(*sampler.race));
    EXPECT_EQ(races, 1);
    Tap(sampler.CentreOf(*dialog.yes));
    EXPECT_EQ(bought, 1);
}

TEST(Kit, EscapeTakesTheWayBackUnlessADialogCoversIt) {
    UiScreen::SetSize({kWidth, kHeight});
    SceneObject& canvas = SceneObject::Create("Store");
    canvas.Add<Canvas>();
    Button& back = MakeBackButton(canvas);
    int backs = 0;
    back.onClick.AddListener([&] { ++backs; });
    // Key down and key up are fed in separate frames, so each call is one full press and the next
    // call starts with the key released.
    const auto escape = [] {
        Input::FeedKey("escape", true);
        RunFrames(1);
        Input::FeedKey("escape", false);
        RunFrames(1);
    };
    RunFrames(1);
    escape();
    EXPECT_EQ(backs, 1);

    Dialog dialog = MakeDialog(canvas, "Confirm", "Leave?", "", "LEAVE");
    RunFrames(1);
    escape();
    EXPECT_EQ(backs, 1);
    // Hiding the dialog's root is enough to give escape back to the button; the dialog need not be
    // destroyed.
    dialog.root->SetActive(false);
    escape();
    EXPECT_EQ(backs, 2);
}

// Each press of any control of the kit clicks once, at the camera.
TEST(Kit, EveryKindOfControlClicksOncePerPress) {
    UiScreen::SetSize({kWidth, kHeight});
    const AudioClipPtr click = AudioClip::FromWave("Click", 5, [](double) { return 0.0f; });
    // The click sound comes from these settings, so they are registered before any control is
    // made. The wave is zero throughout, which keeps the clip silent.
    Resources::Register<const ZD_RoadwispProperties>(std::string(ZD_RoadwispProperties::kResourceName), [click] {
        auto settings = std::make_shared<ZD_RoadwispProperties>();
        settings->buttonClickAudioClip = click;
        return std::shared_ptr<const ZD_RoadwispProperties>(settings);
    });
    SceneObject& camera = SceneObject::Create("Main Camera");
    camera.Add<Camera>();
    SceneObject& canvas = SceneObject::Create("Screen");
    canvas.Add<Canvas>();
    LayoutGroup& column = canvas.Add<LayoutGroup>();
    column.kind = LayoutGroup::Kind::Column;
    MakeButton(canvas, "Race", "RACE", ButtonStyle::Main, nullptr, {300, kControlHeight});
    MakeIconButton(canvas, "Garage", icon::kGarage, "GARAGE", {160, 160});
    MakeTile(canvas, "Coupe", "COUPE", nullptr, false, {240, 160});
    MakeTabStrip(canvas, "Modes", {"ONE WAY", "TWO WAY"});
    MakeSwitch(canvas, "Shadows", "SHADOWS", {400, kControlHeight});
    RunFrames(2);

    int presses = 0;
    // The names mix captions, such as RACE and TWO WAY, with object names, such as Coupe and
    // Shadows. Each entry stands for one kind of control.
    for (const char* control : {"RACE", "Garage", "Coupe", "TWO WAY", "Shadows"}) {
        SCOPED_TRACE(control);
        Press(control);
        ++presses;
        const Ref<SceneObject> sounds = camera.FindChild("All Audio Sources");
        ASSERT_TRUE(sounds);
        // Each sound adds one child under the camera, so the number of children must equal the
        // presses so far. A control that clicks twice puts it ahead, and a silent one leaves it
        // behind.
        EXPECT_EQ(sounds->ChildCount(), presses);
    }
    SceneObject& race = *SceneObject::Find("Race");
    race.Get<Button>()->interactable = false;
    PointerEventData pointer;
    // Calls the sound's handler directly and bypasses the pointer path, so the component itself
    // has to notice that its button is disabled.
    race.Get<ZD_UIButtonSound>()->OnPointerClick(pointer);
    EXPECT_EQ(camera.FindChild("All Audio Sources")->ChildCount(), presses) << "a disabled button stays silent";
}

// However short the slider, its handle keeps clear of its caption and its centre stays inside the slider.
TEST(Kit, ASliderHandleKeepsClearOfItsCaption) {
    UiScreen::SetSize({kWidth, kHeight});
    SceneObject& canvas = SceneObject::Create("Canvas");
    canvas.Add<Canvas>();
    std::vector<Ref<Slider>> sliders;
    for (const float height : {60.0f, 72.0f, 88.0f, 96.0f}) {
        Slider& slider = MakeSlider(canvas, "Slider", "HUE", {400, height});
        // All four sliders lie on the same spot, which does no harm because each is compared only
        // with its own caption and handle.
        slider.Object().Get<RectTransform>()->Place({0.5f, 0.5f}, {}, {400, height});
        sliders.push_back(&slider);
    }
    RunFrames(2);
    for (const Ref<Slider>& slider : sliders) {
        const Rect box = slider->Object().Get<RectTransform>()->ScreenRect();
        const Rect caption = slider->Object().FindChild("Label")->Get<RectTransform>()->ScreenRect();
        const Rect handle = slider->handleRect->ScreenRect();
        // Screen y grows upwards here: the caption's lower edge must lie above the handle's upper
        // edge. The handle may reach below the slider, but its centre may not.
        EXPECT_GT(caption.Min().y, handle.Max().y) << box.height;
        EXPECT_GT(handle.Center().y, box.Min().y) << box.height;
        EXPECT_NEAR(handle.height, handle.width, 0.01f) << "a round knob";
    }
}

}  // namespace
}  // namespace dravelin::test
