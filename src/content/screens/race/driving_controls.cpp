#include <array>
#include <string_view>
#include <tuple>

#include "content/screens/kit/parts.h"
#include "content/screens/kit/theme.h"
#include "content/screens/race/layout_editor.h"
#include "content/screens/race/race_screens.h"
#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "engine/ui/slider.h"
#include "engine/ui/ui_image.h"
#include "game/controls/race_controls.h"
#include "game/controls/ui_horn.h"
#include "vehicle/car_controller.h"
#include "vehicle/mobile_controls.h"
#include "vehicle/vehicle_settings.h"

namespace dravelin::screens {

using namespace kit;

namespace {

// Beside the speed readout at the bottom right, which is this wide.
constexpr float kSpeedReadoutWidth = 300;
constexpr float kSpeedReadoutHeight = 150;
constexpr Vec2 kPedalSize{190, 250};
constexpr Vec2 kButtonSize{150, 150};
constexpr float kWheelDiameter = 330;
constexpr float kWheelRim = 34;
constexpr Vec2 kSpokeSize{kWheelDiameter - 2 * kWheelRim, 30};
constexpr Vec2 kJoystickTrack{420, 150};
constexpr Vec2 kKnobSize{130, 130};
constexpr float kJoystickKeyWidth = 48;
constexpr float kJoystickKeyInset = 36;  // From the track's end to the key's near edge.
constexpr Vec2 kViewSize{120, 120};
constexpr float kNitrousLevelInset = 14;
constexpr float kNitrousLevelWidth = 10;
constexpr float kKeyCaptionBottom = 12, kKeyCaptionHeight = 34;
constexpr float kKeyCaptionTop = kKeyCaptionBottom + kKeyCaptionHeight + 4;
constexpr Vec2 kTiltHintSize{460, 64};
// The pedals and arrows stand low on the screen, where the views from above and behind show the car: it shows
// through them.
constexpr float kDrivingFaceAlpha = 0.6f;
// The keys that do what each held control does.
constexpr std::array<std::string_view, 2> kGasKeys{"up", "w"}, kBrakeKeys{"down", "s"}, kLeftKeys{"left", "a"},
    kRightKeys{"right", "d"}, kNitrousKeys{"left shift", "right shift"};

namespace glyph {
constexpr const char* kUp = "\xEE\x8C\x96";     // U+E316
constexpr const char* kDown = "\xEE\x8C\x93";   // U+E313
constexpr const char* kLeft = "\xEE\x8C\x94";   // U+E314
constexpr const char* kRight = "\xEE\x8C\x95";  // U+E315
// A lamp with its beam: the lightning bolt of a camera flash read as nitrous.
constexpr const char* kFlash = "\xEE\x89\x9F";  // U+E25F
constexpr const char* kFlame = "\xEE\xA0\x8E";  // U+E80E
}  // namespace glyph

// Tilt steering with no sensor to tilt falls back on the steering keys, and nothing else on screen says so.
class TiltKeysHint : public Component {
public:
    Ref<SceneObject> hint;

private:
    void OnUpdate() override {
        if (!hint) return;
        const bool keysSteer = VehicleSettings::Controller() == MobileController::Gyro && !Input::HasAccelerometer();
        if (hint->IsActiveSelf() != keysSteer) hint->SetActive(keysSteer);
    }
};

SceneObject& AddTiltKeysHint(SceneObject& panel) {
    SceneObject& hint = AddBox(panel, "Tilt Keys Hint", kTiltHintSize);
    hint.Get<RectTransform>()->Place({0, 0}, {kMargin, kMargin}, kTiltHintSize);
    AddImage(hint, kPanel, kRadius).raycastTarget = false;
    Text& text = AddLabel(hint, "Text", "A / D or arrow keys to steer", kBodyText, kText);
    text.GetRect().Stretch(kGap, 0, kGap, 0);
    text.raycastTarget = false;
    hint.SetActive(false);
    panel.Add<TiltKeysHint>().hint = hint;
    return hint;
}

// The flash button lights up as a lamp does while it is held; its sign and key darken on the lit face so that they
// still read. Only the face is the button's own, so the button's pressed look colours the face alone.
class FlashLook : public Component {
public:
    Ref<ZD_UIHorn> face;
    std::vector<Ref<Text>> marks;
    std::vector<Color> colours;  // Of the marks at rest; their opacity is the layout's to set.

private:
    void OnLateUpdate() override {
        if (!face) return;
        const bool lit = face->isPressing;
        for (std::size_t i = 0; i < marks.size(); ++i) {
            if (!marks[i]) continue;
            const Color rest = colours[i];
            marks[i]->color = (lit ? kPanel : rest).WithAlpha(marks[i]->color.a);
        }
    }
};

// A dark rounded control with an icon and, under it, the key that does the same.
SceneObject& AddControl(SceneObject& parent, std::string name, Vec2 anchor, Vec2 position, Vec2 size, const char* glyph,
                        std::string key, Color iconColor = kText) {
    SceneObject& control = parent.AddChild(std::move(name));
    control.Add<RectTransform>().Place(anchor, position, size);
    AddImage(control, kPanelRaised.WithAlpha(kDrivingFaceAlpha), kRadius);
    Text& icon = AddIcon(control, glyph, size.x * 0.45f, iconColor);
    icon.GetRect().Place({0.5f, 0.5f}, {0, 18}, {size.x, size.x * 0.5f});
    icon.raycastTarget = false;
    Text& caption = AddLabel(control, "Key", std::move(key), kSmallText, kMuted);
    caption.GetRect().Place({0.5f, 0}, {0, kKeyCaptionBottom}, {size.x - kGap, kKeyCaptionHeight});
    caption.raycastTarget = false;
    return control;
}

SceneObject& AddFlash(SceneObject& parent, Vec2 anchor, Vec2 position, RaceControls& race) {
    SceneObject& control = parent.AddChild("Flash");
    control.Add<RectTransform>().Place(anchor, position, kButtonSize);
    SceneObject& face = AddFill(control, "Face");
    AddImage(face, kPanelRaised, kRadius);
    race.flash = face.Add<ZD_UIHorn>();
    Text& icon = AddIcon(control, glyph::kFlash, kButtonSize.x * 0.45f, kGold);
    icon.GetRect().Place({0.5f, 0.5f}, {0, 18}, {kButtonSize.x, kButtonSize.x * 0.5f});
    Text& key = AddLabel(control, "Key", "H", kSmallText, kMuted);
    key.GetRect().Place({0.5f, 0}, {0, kKeyCaptionBottom}, {kButtonSize.x - kGap, kKeyCaptionHeight});
    FlashLook& look = control.Add<FlashLook>();
    look.face = race.flash;
    look.marks = {&icon, &key};
    look.colours = {icon.color, key.color};
    return control;
}

// A held control looks held, whether a finger or one of its keys holds it: its face lightens. Its size and opacity
// are the layout's, so only the face's shade changes.
class HeldLook : public Component {
public:
    Ref<HeldButton> button;
    Ref<UiImage> face;
    std::array<std::string_view, 2> keys;

private:
    void OnLateUpdate() override {
        if (!button || !face) return;
        const bool held = button->Held() || Input::GetKey(keys[0]) || Input::GetKey(keys[1]);
        face->color = (held ? kPanelHover : kPanelRaised).WithAlpha(face->color.a);
    }
};

SceneObject& AddHeld(SceneObject& parent, std::string name, Vec2 anchor, Vec2 position, Vec2 size, const char* glyph,
                     std::string key, bool MobileInputs::*input, std::array<std::string_view, 2> keys,
                     Color iconColor = kText) {
    SceneObject& control =
        AddControl(parent, std::move(name), anchor, position, size, glyph, std::move(key), iconColor);
    HeldButton& button = control.Add<HeldButton>();
    button.input = input;
    HeldLook& look = control.Add<HeldLook>();
    look.button = button;
    look.face = control.Get<UiImage>();
    look.keys = keys;
    return control;
}

// What is left in the bottle, as a thin upright bar along the right edge of a nitrous button, clear of its icon and
// key; it takes no pointer from the button.
Slider& AddNitrousLevel(SceneObject& button, Vec2 buttonSize) {
    const Vec2 size{kNitrousLevelWidth, buttonSize.y - kNitrousLevelInset - kKeyCaptionTop};
    SceneObject& track = AddBox(button, "Nitrous Level", size);
    track.Get<RectTransform>()->Place({1, 1}, {-kNitrousLevelInset, -kNitrousLevelInset}, size);
    AddImage(track, kTrack, kNitrousLevelWidth / 2).raycastTarget = false;
    SceneObject& fill = AddFill(track, "Fill");
    AddImage(fill, kAccent, kNitrousLevelWidth / 2).raycastTarget = false;
    Slider& level = track.Add<Slider>();
    level.fillRect = fill.Get<RectTransform>();
    level.direction = Slider::Direction::BottomToTop;
    level.interactable = false;
    level.minValue = 0;
    level.maxValue = CarController::kNitrousFull;
    level.SetValueWithoutNotify(CarController::kNitrousFull);
    return level;
}

SceneObject& AddSteeringWheel(SceneObject& parent) {
    SceneObject& wheel = parent.AddChild("Steering Wheel");
    wheel.Add<RectTransform>().Place({0, 0}, {kMargin, kMargin}, {kWheelDiameter, kWheelDiameter});
    UiImage& rim = AddImage(wheel, kPanelRaised, kWheelDiameter / 2);
    rim.border = kWheelRim;
    // The rim alone would let a press through its middle; a faint disc takes it.
    UiImage& hub = AddImage(AddFill(wheel, "Hub", kWheelRim), Color::Hex(0x0C0F14, 0.35f), kWheelDiameter / 2);
    hub.raycastTarget = true;
    SceneObject& spoke = AddBox(wheel, "Spoke", kSpokeSize);
    AddImage(spoke, kPanelRaised, kSpokeSize.y / 2).raycastTarget = false;
    SceneObject& top = AddBox(wheel, "Top Mark", {kWheelRim, kWheelRim});
    top.Get<RectTransform>()->Place({0.5f, 1}, {0, 0}, {kWheelRim, kWheelRim});
    AddImage(top, kAccent, kWheelRim / 2).raycastTarget = false;
    Text& keys = AddLabel(wheel, "Key", "A  D", kSmallText, kMuted);
    keys.GetRect().Place({0.5f, 0.5f}, {0, -60}, {200, 34});
    keys.raycastTarget = false;
    wheel.Add<SteeringWheelControl>();
    return wheel;
}

SceneObject& AddJoystick(SceneObject& parent) {
    SceneObject& stick = parent.AddChild("Joystick");
    stick.Add<RectTransform>().Place({0, 0}, {kMargin, kMargin}, kJoystickTrack);
    AddImage(stick, kPanel, kJoystickTrack.y / 2);
    // At the two ends of the track, where the knob at rest never covers them.
    for (const auto& [name, key, anchor] : {std::tuple{"Key Left", "A", 0.0f}, {"Key Right", "D", 1.0f}}) {
        Text& caption = AddLabel(stick, name, key, kSmallText, kMuted);
        const float inward = anchor == 0 ? kJoystickKeyInset : -kJoystickKeyInset;
        caption.GetRect().Place({anchor, 0.5f}, {inward, 0}, {kJoystickKeyWidth, kJoystickTrack.y});
        caption.raycastTarget = false;
    }
    SceneObject& knob = AddBox(stick, "Knob", kKnobSize);
    AddImage(knob, kPanelRaised, kKnobSize.x / 2).raycastTarget = false;
    SceneObject& mark = AddBox(knob, "Mark", {kKnobSize.x - 40, kKnobSize.y - 40});
    AddImage(mark, kAccent, (kKnobSize.x - 40) / 2).raycastTarget = false;
    JoystickControl& control = stick.Add<JoystickControl>();
    control.radius = (kJoystickTrack.x - kKnobSize.x) / 2;
    control.knob = knob;
    return stick;
}

}  // namespace

MobileControls& MakeDrivingControls(SceneObject& canvas) {
    SceneObject& root = AddFill(canvas, "Driving Controls");
    MobileControls& controls = root.Add<MobileControls>();
    RaceControls& race = root.Add<RaceControls>();
    SceneObject& panel = AddFill(root, "Controls");
    panel.SetActive(false);
    controls.panel = panel;

    const float pedalsRight = -kMargin - kSpeedReadoutWidth - kGap;
    controls.gas = AddHeld(panel, "Gas", {1, 0}, {pedalsRight, kMargin}, kPedalSize, glyph::kUp, "W",
                           &MobileInputs::gas, kGasKeys);
    controls.brake = AddHeld(panel, "Brake", {1, 0}, {pedalsRight - kPedalSize.x - kGap, kMargin}, kPedalSize,
                             glyph::kDown, "S", &MobileInputs::brake, kBrakeKeys);
    const Vec2 aboveGas{pedalsRight, kMargin + kPedalSize.y + kGap};
    controls.nitrous = AddHeld(panel, "Nitrous", {1, 0}, aboveGas, kButtonSize, glyph::kFlame, "SHIFT",
                               &MobileInputs::nitrous, kNitrousKeys, kAccent);
    // Over the speed readout, clear of the countdown in the middle.
    SceneObject& flash = AddFlash(panel, {1, 0}, {-kMargin, kMargin + kSpeedReadoutHeight + kGap}, race);

    controls.left = AddHeld(panel, "Left", {0, 0}, {kMargin, kMargin}, kPedalSize, glyph::kLeft, "A",
                            &MobileInputs::left, kLeftKeys);
    controls.right = AddHeld(panel, "Right", {0, 0}, {kMargin + kPedalSize.x + kGap, kMargin}, kPedalSize,
                             glyph::kRight, "D", &MobileInputs::right, kRightKeys);
    controls.steeringWheel = AddSteeringWheel(panel);
    controls.wheelNitrous = AddHeld(panel, "Wheel Nitrous", {0, 0}, {kMargin + kWheelDiameter + kGap, kMargin},
                                    kButtonSize, glyph::kFlame, "SHIFT", &MobileInputs::nitrous, kNitrousKeys, kAccent);
    controls.joystick = AddJoystick(panel);
    AddTiltKeysHint(panel);
    controls.nitrousLevels = {&AddNitrousLevel(*controls.nitrous, kButtonSize),
                              &AddNitrousLevel(*controls.wheelNitrous, kButtonSize)};
    for (const Ref<SceneObject>& hidden : {controls.steeringWheel, controls.wheelNitrous, controls.joystick}) {
        hidden->SetActive(false);
    }

    // The view changes from here as well as from the pause menu.
    // Left of the pause button, which is as large.
    SceneObject& view =
        AddControl(panel, "View", {1, 1}, {-kMargin - kViewSize.x - kGap, -kMargin}, kViewSize, icon::kCamera, "C");
    view.Add<Button>().onClick.AddPersistentListener([] { RaceControls::ChangeView(); });

    const std::pair<Ref<SceneObject>, const char*> arrangeable[] = {
        {controls.gas, "Gas"},
        {controls.brake, "Brake"},
        {controls.nitrous, "Nitrous"},
        {flash, "Flash"},
        {controls.left, "Left"},
        {controls.right, "Right"},
        {controls.steeringWheel, UIProperty::kSteeringWheelKey.data()},
        {controls.wheelNitrous, "WheelNitrous"},
        {controls.joystick, "Joystick"},
        {view, "View"},
    };
    for (const auto& [control, key] : arrangeable) MakeArrangeable(*control, key);
    return controls;
}

}  // namespace dravelin::screens
