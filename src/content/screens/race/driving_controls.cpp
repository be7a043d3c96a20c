#include <tuple>

#include "content/screens/kit/parts.h"
#include "content/screens/race/layout_editor.h"
#include "content/screens/race/race_screens.h"
#include "engine/ui/button.h"
#include "game/controls/race_controls.h"
#include "game/controls/ui_horn.h"
#include "vehicle/mobile_controls.h"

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
constexpr float kJoystickKeyInset = 28;
constexpr Vec2 kViewSize{120, 120};

namespace glyph {
constexpr const char* kUp = "\xEE\x8C\x96";     // U+E316
constexpr const char* kDown = "\xEE\x8C\x93";   // U+E313
constexpr const char* kLeft = "\xEE\x8C\x94";   // U+E314
constexpr const char* kRight = "\xEE\x8C\x95";  // U+E315
// A lamp with its beam: the lightning bolt of a camera flash read as nitrous.
constexpr const char* kFlash = "\xEE\x89\x9F";   // U+E25F
constexpr const char* kCamera = "\xEE\x81\x8B";  // U+E04B
constexpr const char* kFlame = "\xEE\xA0\x8E";   // U+E80E
}  // namespace glyph

// A dark rounded control with an icon and, under it, the key that does the same.
SceneObject& AddControl(SceneObject& parent, std::string name, Vec2 anchor, Vec2 position, Vec2 size, const char* glyph,
                        std::string key, Color iconColor = kText) {
    SceneObject& control = parent.AddChild(std::move(name));
    control.Add<RectTransform>().Place(anchor, position, size);
    AddImage(control, kPanelRaised, kRadius);
    Text& icon = AddIcon(control, glyph, size.x * 0.45f, iconColor);
    icon.GetRect().Place({0.5f, 0.5f}, {0, 18}, {size.x, size.x * 0.5f});
    icon.raycastTarget = false;
    Text& caption = AddLabel(control, "Key", std::move(key), kSmallText, kMuted);
    caption.GetRect().Place({0.5f, 0}, {0, 12}, {size.x - kGap, 34});
    caption.raycastTarget = false;
    return control;
}

SceneObject& AddHeld(SceneObject& parent, std::string name, Vec2 anchor, Vec2 position, Vec2 size, const char* glyph,
                     std::string key, bool MobileInputs::*input, Color iconColor = kText) {
    SceneObject& control =
        AddControl(parent, std::move(name), anchor, position, size, glyph, std::move(key), iconColor);
    control.Add<HeldButton>().input = input;
    return control;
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
    // Each key at its own end, beyond the knob resting in the middle.
    for (const auto& [name, key, align] :
         {std::tuple{"Key Left", "A", TextAlign::Left}, std::tuple{"Key Right", "D", TextAlign::Right}}) {
        Text& label = AddLabel(stick, name, key, kSmallText, kMuted, align);
        label.GetRect().Stretch(kJoystickKeyInset, 0, kJoystickKeyInset, 0);
        label.raycastTarget = false;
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
    controls.gas =
        AddHeld(panel, "Gas", {1, 0}, {pedalsRight, kMargin}, kPedalSize, glyph::kUp, "W", &MobileInputs::gas);
    controls.brake = AddHeld(panel, "Brake", {1, 0}, {pedalsRight - kPedalSize.x - kGap, kMargin}, kPedalSize,
                             glyph::kDown, "S", &MobileInputs::brake);
    const Vec2 aboveGas{pedalsRight, kMargin + kPedalSize.y + kGap};
    controls.nitrous = AddHeld(panel, "Nitrous", {1, 0}, aboveGas, kButtonSize, glyph::kFlame, "SHIFT",
                               &MobileInputs::nitrous, kAccent);
    // Over the speed readout, clear of the countdown in the middle.
    SceneObject& flash = AddControl(panel, "Flash", {1, 0}, {-kMargin, kMargin + kSpeedReadoutHeight + kGap},
                                    kButtonSize, glyph::kFlash, "H", kGold);
    race.flash = flash.Add<ZD_UIHorn>();

    controls.left =
        AddHeld(panel, "Left", {0, 0}, {kMargin, kMargin}, kPedalSize, glyph::kLeft, "A", &MobileInputs::left);
    controls.right = AddHeld(panel, "Right", {0, 0}, {kMargin + kPedalSize.x + kGap, kMargin}, kPedalSize,
                             glyph::kRight, "D", &MobileInputs::right);
    controls.steeringWheel = AddSteeringWheel(panel);
    controls.wheelNitrous = AddHeld(panel, "Wheel Nitrous", {0, 0}, {kMargin + kWheelDiameter + kGap, kMargin},
                                    kButtonSize, glyph::kFlame, "SHIFT", &MobileInputs::nitrous, kAccent);
    controls.joystick = AddJoystick(panel);
    for (const Ref<SceneObject>& hidden : {controls.steeringWheel, controls.wheelNitrous, controls.joystick}) {
        hidden->SetActive(false);
    }

    // The view changes from here as well as from the pause menu.
    // Left of the pause button, which is as large.
    SceneObject& view =
        AddControl(panel, "View", {1, 1}, {-kMargin - kViewSize.x - kGap, -kMargin}, kViewSize, glyph::kCamera, "C");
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
