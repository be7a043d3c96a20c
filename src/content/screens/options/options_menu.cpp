/*
 * Builds the options menu in code and connects its controls to the ZD_UIOptionsManager that sits
 * on the cover. Two Column cursors stack the controls downwards, one on the left and one on the
 * right, while the helpers make a control, place it and add a listener that hands it to one of the
 * manager's handlers. MakeOptionsMenu also stores most of these controls in the manager's fields.
 * The steering tabs must exist before the tilt slider, which adds its own listeners to them. The
 * template builds the same menu under a canvas of its own.
 */
#include "content/screens/options/options_menu.h"

#include "content/screens/kit/button.h"
#include "content/screens/kit/parts.h"
#include "content/screens/kit/slider.h"
#include "content/screens/kit/switch.h"
#include "content/screens/kit/tab_strip.h"
#include "content/screens/popups/popup_parts.h"
#include "engine/prefs/preference_store.h"
#include "engine/scene/template.h"
#include "engine/ui/canvas.h"
#include "game/controls/gyro_sensivity_controller.h"

namespace dravelin::screens {

using namespace kit;

namespace {

constexpr Vec2 kPanelSize{1500, 820};
// Two columns take 1280 of the panel's 1500, which leaves 220 for both side margins and the space
// between the columns.
constexpr float kColumnWidth = 640;
constexpr float kTitleHeight = 64;
constexpr float kCaptionHeight = 36;
// The tilt sensitivity's range: from barely turning to a full turn at a slight tilt.
constexpr float kMinTiltSensitivity = 0.5f;
constexpr float kMaxTiltSensitivity = 5;
// Taken from the caption's end: the caption keeps 640 - 120 = 520 and the value stands in the
// rest.
constexpr float kTiltValueWidth = 120;
constexpr float kTabWidth = kColumnWidth / 3;
// Four steering tabs of 160 fill the column's 640, as three tabs of the default width do for the
// graphics.
constexpr float kSteeringTabWidth = kColumnWidth / 4;
constexpr Vec2 kButtonSize{300, kControlHeight};
constexpr float kMinDrawDistance = 150;
constexpr float kMaxDrawDistance = 1000;
// The stored control type of the steering wheel.
constexpr int kSteeringWheelType = 2;

namespace glyph {
constexpr const char* kExit = "\xEE\xA1\xB9";  // U+E879
}  // namespace glyph

// A cursor that moves down one column. Heights count upwards from the panel's top edge, so top
// starts negative and falls with each thing placed.
struct Column {
    SceneObject* panel;
    float x;
    float top;  // Next free height, from the panel's top.

    // Gives the object the full column width and the given height, then leaves a gap below it. The
    // object needs its RectTransform already.
    void Take(SceneObject& object, float height) {
        object.Get<RectTransform>()->Place({0, 1}, {x, top}, {kColumnWidth, height});
        top -= height + kGap;
    }
    // Moves down by the caption's 36 alone, without a gap, so the control taken next sits directly
    // under its caption.
    void Caption(const char* text) {
        Text& caption = AddLabel(*panel, std::string(text) + " Caption", text, kSmallText, kMuted, TextAlign::Left);
        caption.GetRect().Place({0, 1}, {x, top}, {kColumnWidth, kCaptionHeight});
        top -= kCaptionHeight;
    }
};

// Tabs of which the one turned on applies its choice; the others' turning off applies nothing.
TabStrip AddChoice(Column& column, const char* caption, const std::vector<std::string>& labels,
                   const std::vector<const char*>& names, ZD_UIOptionsManager& options,
                   void (ZD_UIOptionsManager::*handler)(Toggle&), float tabWidth = kTabWidth) {
    column.Caption(caption);
    TabStrip strip = MakeTabStrip(*column.panel, caption, labels, tabWidth);
    column.Take(*strip.root, kControlHeight);
    for (std::size_t i = 0; i < strip.tabs.size(); ++i) {
        Toggle& tab = *strip.tabs[i];
        // The object's name differs from the label shown: the tab "TILT" is named "Accelerometer".
        // The two lists pair up by index, so names needs an entry for each label.
        tab.Object().SetName(names[i]);
        tab.onValueChanged.AddPersistentListener(
            [manager = Ref<ZD_UIOptionsManager>(&options), handler, &tab](bool on) {
                if (on && manager) (manager.Get()->*handler)(tab);
            });
    }
    return strip;
}

// Unlike a choice's tab, a switch calls its handler when turned off as well as on. The handler
// receives the toggle itself, not the new value.
Toggle& AddSwitch(Column& column, const char* name, const char* label, ZD_UIOptionsManager& options,
                  void (ZD_UIOptionsManager::*handler)(Toggle&)) {
    Toggle& toggle = MakeSwitch(*column.panel, name, label, {kColumnWidth, kControlHeight});
    column.Take(toggle.Object(), kControlHeight);
    toggle.onValueChanged.AddPersistentListener([manager = Ref<ZD_UIOptionsManager>(&options), handler, &toggle](bool) {
        if (manager) (manager.Get()->*handler)(toggle);
    });
    return toggle;
}

Slider& AddSlider(Column& column, const char* name, const char* label, float min, float max,
                  ZD_UIOptionsManager& options, void (ZD_UIOptionsManager::*handler)(Slider&)) {
    Slider& slider = MakeSlider(*column.panel, name, label, {kColumnWidth, kControlHeight});
    column.Take(slider.Object(), kControlHeight);
    // The range is set before the listener is added, so setting it cannot call the handler.
    slider.minValue = min;
    slider.maxValue = max;
    slider.onValueChanged.AddPersistentListener(
        [manager = Ref<ZD_UIOptionsManager>(&options), handler, &slider](float) {
            if (manager) (manager.Get()->*handler)(slider);
        });
    return slider;
}

// With its value at the end of the caption; there only while tilt steers.
void AddTiltSensitivity(Column& column, SceneObject& cover, const TabStrip& steering) {
    // Made without AddSlider, because its changes go to the gyro controller and not to the options
    // manager.
    Slider& slider = MakeSlider(*column.panel, "Tilt Sensitivity", "TILT SENSITIVITY", {kColumnWidth, kControlHeight});
    column.Take(slider.Object(), kControlHeight);
    slider.minValue = kMinTiltSensitivity;
    slider.maxValue = kMaxTiltSensitivity;
    // The caption makes room for the value at its end.
    if (const Ref<SceneObject> caption = slider.Object().FindChild("Label"))
        caption->Get<RectTransform>()->SetSize({kColumnWidth - kTiltValueWidth, kCaptionHeight});
    Text& value = AddLabel(slider.Object(), "Value", {}, kSmallText, kText, TextAlign::Right);
    value.GetRect().Place({1, 1}, {0, 0}, {kTiltValueWidth, kCaptionHeight});
    // On the cover and not on the slider, so that the controller stays active with the open panel
    // even while the slider is hidden.
    GyroSensivityController& gyro = cover.Add<GyroSensivityController>();
    gyro.sensivitySlider = slider;
    gyro.valueText = value;
    slider.onValueChanged.AddPersistentListener([gyro = Ref<GyroSensivityController>(&gyro)](float sensitivity) {
        if (gyro) gyro->SetSensivityValue(sensitivity);
    });
    // After the steering's own handler, which switches the controller.
    for (const Ref<Toggle>& tab : steering.tabs) {
        // Check ignores the new state and so runs for a tab turning off as well as for one turning
        // on. On the tab turned on, SetControllerType was added first and has already run by then.
        tab->onValueChanged.AddPersistentListener([gyro = Ref<GyroSensivityController>(&gyro)](bool) {
            if (gyro) gyro->Check();
        });
    }
}

}  // namespace

// The returned manager sits on the cover, so activating the manager's object opens the menu. The
// root around it stays active.
ZD_UIOptionsManager& MakeOptionsMenu(SceneObject& canvas) {
    SceneObject& root = AddFill(canvas, "Options Menu");
    SceneObject& panel = AddPopupPanel(root, "Options", kPanelSize);
    // The cover under the panel is what opens and closes; the manager reads the settings each time it opens.
    SceneObject& cover = *panel.Parent();
    ZD_UIOptionsManager& options = cover.Add<ZD_UIOptionsManager>();
    using M = ZD_UIOptionsManager;

    Text& title = AddLabel(panel, "Title", "OPTIONS", kTitleText, kText, TextAlign::Left, kTitleFont);
    title.GetRect().Place({0, 1}, {kMargin, -kMargin}, {kPanelSize.x - 2 * kMargin, kTitleHeight});

    // Both columns start here, one gap below the title.
    const float top = -kMargin - kTitleHeight - kGap;
    Column left{&panel, kMargin, top};
    const TabStrip steering = AddChoice(left, "STEERING", {"TOUCH", "TILT", "WHEEL", "JOYSTICK"},
                                        {"Touchscreen", "Accelerometer", "SteeringWheel", "Joystick"}, options,
                                        &M::SetControllerType, kSteeringTabWidth);
    // The indexes follow the order of the labels above: 0 touch, 1 tilt, 2 wheel, 3 joystick. The
    // wheel's tab is not handed to the manager.
    options.touch = steering.tabs[0];
    options.tilt = steering.tabs[1];
    options.joystick = steering.tabs[3];
    // The panel shows the other three types as it opens; the wheel's tab is lit here, where the panel is made.
    if (PlainPrefs().GetInt(ZD_UIOptionsManager::kControllerTypeKey, 0) == kSteeringWheelType) {
        // Without notifying, so that lighting the tab does not call SetControllerType while the
        // panel is being built. A stored 2 turns tab 0 off and tab 2 on; with nothing stored the
        // default 0 leaves the tabs as they were made.
        steering.tabs[0]->SetIsOnWithoutNotify(false);
        steering.tabs[2]->SetIsOnWithoutNotify(true);
    }
    const TabStrip graphics =
        AddChoice(left, "GRAPHICS", {"LOW", "MEDIUM", "HIGH"}, {"Low", "Medium", "High"}, options, &M::SetQuality);
    options.low = graphics.tabs[0];
    options.med = graphics.tabs[1];
    options.high = graphics.tabs[2];
    // Take has already left one gap, so the switches stand two gaps below the graphics tabs.
    left.top -= kGap;
    options.antiAliasing = AddSwitch(left, "Anti-aliasing", "ANTI-ALIASING", options, &M::SetAntiAliasing);
    options.shadows = AddSwitch(left, "Shadows", "SHADOWS", options, &M::SetShadows);

    // A slider carries its caption inside its own height: its caption lines up with the first one on the left.
    Column right{&panel, kPanelSize.x - kMargin - kColumnWidth, top};
    options.drawDistance = AddSlider(right, "Draw Distance", "DRAW DISTANCE", kMinDrawDistance, kMaxDrawDistance,
                                     options, &M::SetDrawDistance);
    // The draw distance moves in whole steps between 150 and 1000, while the volumes take
    // fractions between 0 and 1.
    options.drawDistance->wholeNumbers = true;
    options.masterVolume = AddSlider(right, "Master Volume", "MASTER VOLUME", 0, 1, options, &M::SetMasterVolume);
    options.musicVolume = AddSlider(right, "Music Volume", "MUSIC VOLUME", 0, 1, options, &M::SetMusicVolume);
    AddTiltSensitivity(right, cover, steering);

    Button& back = AddPopupButton(panel, "Back", "BACK", ButtonStyle::Main, icon::kBack, kButtonSize, "Cancel");
    back.Object().Get<RectTransform>()->Place({1, 0}, {-kMargin, kMargin}, kButtonSize);
    // Closing only hides the cover; the controls and their listeners stay for the next opening.
    back.onClick.AddPersistentListener([cover = Ref<SceneObject>(&cover)] {
        if (cover) cover->SetActive(false);
    });
    Button& quit = AddPopupButton(panel, "Quit", "QUIT GAME", ButtonStyle::Secondary, glyph::kExit, kButtonSize);
    // To the left of "Back", by that button's width and a gap.
    quit.Object().Get<RectTransform>()->Place({1, 0}, {-kMargin - kButtonSize.x - kGap, kMargin}, kButtonSize);
    quit.onClick.AddPersistentListener(Bind(&options, &ZD_UIOptionsManager::QuitGame));

    // The menu starts closed. A search for the manager must therefore include inactive objects, as
    // OpenOptionsMenu does.
    cover.SetActive(false);
    return options;
}

// The canvas is added to the root before the menu is built under it, with the order that puts it
// over the race's panels.
void RegisterOptionsMenuTemplate() {
    Template::Register(std::string(kOptionsMenuTemplate), [](SceneObject& root) {
        root.Add<Canvas>().sortingOrder = kOptionsSortingOrder;
        MakeOptionsMenu(root);
    });
}

}  // namespace dravelin::screens
