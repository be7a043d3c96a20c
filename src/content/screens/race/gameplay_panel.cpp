/*
 * Builds what a driver reads during a race: the panel of readouts, badges, bomb gauge and pause
 * button, the pop-up scores and the countdown. Each maker adds a game component to a root object,
 * builds the labels under it and stores references to them in the component, which holds the
 * changing values from then on. The panel's content and the countdown's label start hidden, while
 * the components on the roots stay active. Places are computed from the sizes of neighbouring
 * boxes, so changing one size shifts those that build on it.
 */
#include <algorithm>

#include "content/screens/kit/button.h"
#include "content/screens/kit/parts.h"
#include "content/screens/kit/slider.h"
#include "content/screens/lobby/lobby_screen.h"
#include "content/screens/popups/popup_parts.h"
#include "content/screens/race/race_screens.h"
#include "content/sound/sound_names.h"
#include "engine/scene/resources.h"
#include "engine/scene/template.h"
#include "engine/ui/canvas.h"
#include "game/common/ui_key_enter.h"
#include "game/race/gameplay_handler.h"

namespace dravelin::screens {

using namespace kit;

namespace {

constexpr Vec2 kScoreBox{420, 150};
// The driving controls keep their own copy of this size, kSpeedReadoutWidth and
// kSpeedReadoutHeight, to set the pedals beside the speed box and the flash button above it.
// Change them together, or the controls and the box overlap or drift apart.
constexpr Vec2 kSpeedBox{300, 150};
constexpr Vec2 kBadgeSize{360, 96};
constexpr float kBadgeCaptionWidth = 190;
constexpr float kBadgeValueWidth = 120;
constexpr Vec2 kBombSize{360, 96};
// The driving controls' view button stands to the left of this one and offsets itself by its own
// kViewSize, also 120, so the two must stay equal.
constexpr Vec2 kPauseSize{120, 120};
constexpr Vec2 kPopupSize{400, 100};
// On the road ahead near the horizon, where the cars just passed are left behind; above the countdown.
constexpr Vec2 kPopupPlace{0, 180};

namespace glyph {
constexpr const char* kPause = "\xEE\x80\xB4";  // U+E034
}  // namespace glyph

// The bomb's bar turns red when little of the bomb's health is left.
class BombGaugeLook : public Component {
public:
    static constexpr float kLowShare = 0.3f;
    static constexpr Color kLow = Color::Hex(0xE5484D);

    Ref<Slider> gauge;
    Ref<UiImage> fill;

private:
    void OnLateUpdate() override {
        // Compares the slider's value as it stands, which is a share only while the slider runs
        // from 0 to 1. At exactly 0.3 the bar is already red, and it goes back to the accent
        // colour when the value rises above that.
        if (gauge && fill) fill->color = gauge->Value() <= kLowShare ? kLow : kAccent;
    }
};

// A dark box at a corner of the screen with a big number and a caption under it.
Text& AddReadout(SceneObject& parent, std::string name, Vec2 anchor, Vec2 position, Vec2 size, std::string caption,
                 Color color) {
    SceneObject& box = parent.AddChild(std::move(name));
    box.Add<RectTransform>().Place(anchor, position, size);
    AddImage(box, kPanel, kRadius).raycastTarget = false;
    Text& value = AddLabel(box, "Value", "0", kBigNumber, color, TextAlign::Center, kTitleFont);
    // The rows need 8 + 90 + 34 + 10 = 142 of the box's height, so both box sizes, at 150, leave 8
    // between number and caption. A box lower than 142 would make them overlap.
    value.GetRect().Place({0.5f, 1}, {0, -8}, {size.x - 2 * kGap, 90});
    Text& label = AddLabel(box, "Caption", std::move(caption), kSmallText, kMuted);
    label.GetRect().Place({0.5f, 0}, {0, 10}, {size.x - 2 * kGap, 34});
    return value;
}

// A badge that slides in from the side while it means something: a caption and a number.
Text& AddBadgeLine(SceneObject& parent, std::string name, Vec2 anchor, Vec2 position, std::string caption,
                   Color color) {
    // The name is still needed for the number's label, so it is copied here and moved only further
    // down: "Combo" gives a box "Combo Badge" holding a text "Combo".
    SceneObject& badge = parent.AddChild(name + " Badge");
    badge.Add<RectTransform>().Place(anchor, position, kBadgeSize);
    AddImage(badge, kPanel, kRadius).raycastTarget = false;
    Text& label = AddLabel(badge, "Caption", std::move(caption), kSmallText, kMuted, TextAlign::Left);
    label.GetRect().Place({0, 0.5f}, {kGap + 4, 0}, {kBadgeCaptionWidth, 40});
    // Caption and number take 190 + 120 = 310 of the badge's 360, leaving 50 for the side insets
    // and the space between. Longer texts shrink rather than run into each other.
    label.bestFit = true;
    Text& value = AddLabel(badge, std::move(name), "0", kTitleText, color, TextAlign::Right, kTitleFont);
    value.GetRect().Place({1, 0.5f}, {-kGap - 4, 0}, {kBadgeValueWidth, 64});
    value.bestFit = true;
    return value;
}

}  // namespace

ZD_UIGameplayPanel& MakeGameplayPanel(SceneObject& canvas) {
    SceneObject& root = AddFill(canvas, "Gameplay Panel");
    ZD_UIGameplayPanel& panel = root.Add<ZD_UIGameplayPanel>();
    SceneObject& content = AddFill(root, "Content");
    content.SetActive(false);
    panel.content = content;

    panel.score = AddReadout(content, "Score", {0, 1}, {kMargin, -kMargin}, kScoreBox, "SCORE", kText);
    panel.distance =
        AddReadout(content, "Distance", {0, 1}, {kMargin + kScoreBox.x + kGap, -kMargin}, kSpeedBox, "KM", kText);
    panel.speed = AddReadout(content, "Speed", {1, 0}, {-kMargin, kMargin}, kSpeedBox, "KM/H", kAccent);
    // At the top, as near the middle as the score and distance beside it leave room for on the narrowest screen.
    const float timeLeftEdge = kMargin + kScoreBox.x + kGap + kSpeedBox.x + kGap;
    // An offset from the middle of the screen, never to the left of it. If kMargin were 40, kGap
    // 20 and the reference width 1920, the left edge would be 40 + 420 + 20 + 300 + 20 = 800 and
    // the centre 800 + 180 = 980, so the badge would sit 20 right of the middle. On a wider
    // reference the sum turns negative and the badge stays centred.
    const float timeCentre = std::max(0.0f, timeLeftEdge + kBadgeSize.x / 2 - Canvas::kReferenceWidth / 2);
    panel.timeLeft = AddBadgeLine(content, "Time Left", {0.5f, 1}, {timeCentre, -kMargin}, "TIME", kGold);

    // The left column hangs from here in steps of kBadgeSize.y + kGap: combo, wrong way, then the
    // bomb two steps down. The places are fixed, so a hidden badge leaves its slot empty.
    const float badgesTop = -kMargin - kScoreBox.y - kGap;
    panel.combo = AddBadgeLine(content, "Combo", {0, 1}, {kMargin, badgesTop}, "COMBO", kGold);
    panel.oppositeDirection = AddBadgeLine(content, "Opposite Direction", {0, 1},
                                           {kMargin, badgesTop - kBadgeSize.y - kGap}, "WRONG WAY", kCash);
    panel.highSpeed =
        AddBadgeLine(content, "Overspeed", {1, 1}, {-kMargin, -kMargin - kPauseSize.y - kGap}, "OVERSPEED", kCash);

    // A gauge, not a control: a dark box behind the bar, and no handle.
    Slider& bomb = MakeSlider(content, "Bomb", "BOMB", kBombSize);
    bomb.interactable = false;
    bomb.Object().Get<UiImage>()->color = kPanel;
    bomb.Object().Get<UiImage>()->cornerRadius = kRadius;
    if (const Ref<Text> caption = bomb.Object().FindChild("Label")->Get<Text>()) {
        caption->GetRect().Place({0, 1}, {kGap, -6}, {kBombSize.x / 2, 34});
    }
    // The child paths must match the names MakeSlider gives its parts. If "Track/Fill" is not
    // found, BombGaugeLook has no fill and leaves the colour alone.
    if (const Ref<SceneObject> handle = bomb.Object().FindChild("Track/Handle")) handle->SetActive(false);
    bomb.Object().Get<RectTransform>()->Place({0, 1}, {kMargin, badgesTop - 2 * (kBadgeSize.y + kGap)}, kBombSize);
    // Starts full, which also keeps the bar from opening in red, and tells no listener.
    bomb.SetValueWithoutNotify(1);
    BombGaugeLook& bombLook = bomb.Object().Add<BombGaugeLook>();
    bombLook.gauge = bomb;
    if (const Ref<SceneObject> fill = bomb.Object().FindChild("Track/Fill")) bombLook.fill = fill->Get<UiImage>();
    panel.bombSlider = bomb;
    panel.multiplayerPanel = MakeOnlineRacePanel(content);

    // With its key under it, as the view button beside it has.
    Button& pause = MakeIconButton(content, "Pause", glyph::kPause, "ESC", kPauseSize);
    pause.Object().Add<ZD_UIKeyEnter>().inputName = "Cancel";
    pause.Object().Get<RectTransform>()->Place({1, 1}, {-kMargin, -kMargin}, kPauseSize);
    pause.onClick.AddPersistentListener([] {
        // The race is looked up at each press, not captured, so the button works with whichever
        // race is current. A press does nothing without a race, before it has started, or when it
        // is already paused, so Paused is not called twice over.
        const Ref<ZD_GamePlayHandler> race = ZD_GamePlayHandler::Instance();
        if (race && race->gameStarted && !race->paused) race->Paused();
    });
    return panel;
}

ZD_UIDynamicScoreDisplayer& MakeScorePopups(SceneObject& canvas) {
    SceneObject& root = AddBox(canvas, "Score Popups", kPopupSize);
    // The box is 100 high about a point 180 above the middle, so it spans 130 to 230. The
    // countdown, 260 high at the middle, ends at 130, and the two just touch. Making either taller
    // needs kPopupPlace raised.
    root.Get<RectTransform>()->Place({0.5f, 0.5f}, kPopupPlace, kPopupSize);
    ZD_UIDynamicScoreDisplayer& popups = root.Add<ZD_UIDynamicScoreDisplayer>();
    popups.popup = Resources::Load<const Template>(kScorePopupTemplate);
    popups.lifeTime = 0.8f;
    popups.useImage = true;
    return popups;
}

ZD_UICountDown& MakeCountDown(SceneObject& canvas) {
    SceneObject& root = AddBox(canvas, "Count Down", {600, 260});
    ZD_UICountDown& countdown = root.Add<ZD_UICountDown>();
    Text& label = AddLabel(root, "Count", {}, 200, kAccent, TextAlign::Center, kTitleFont);
    label.GetRect().Stretch();
    // Only the label is hidden. The component sits on the root, so it stays active and can show
    // the label when the count begins.
    label.Object().SetActive(false);
    countdown.label = label;
    countdown.sound = Resources::Load<const AudioClip>(SoundNames::kCountdown);
    return countdown;
}

}  // namespace dravelin::screens
