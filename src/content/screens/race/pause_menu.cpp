/*
 * Builds the pause menu: a column of buttons, with rows for the graphics level and the steering
 * above it. The buttons are bound to one ZD_UIOptionsHandler on the root, except Options and Edit
 * Controls, which look up their panels in the scene when pressed. The root stays active and just
 * the popup inside it is hidden, so the handler is there to raise the menu. Sizes and positions
 * are all derived from the constants at the top, which must agree with the number of buttons and
 * rows actually added.
 */
#include "content/screens/kit/parts.h"
#include "content/screens/options/options_menu.h"
#include "content/screens/popups/popup_parts.h"
#include "content/screens/race/layout_editor.h"
#include "content/screens/race/race_screens.h"
#include "engine/scene/lookup.h"
#include "engine/ui/button.h"
#include "engine/ui/layout_group.h"
#include "game/common/ui_button_sound.h"
#include "game/controls/ui_controller_type.h"
#include "game/graphics/ui_graphics_button.h"
#include "game/hud/pause_when_hidden.h"

namespace dravelin::screens {

using namespace kit;

namespace {

constexpr Vec2 kButtonSize{440, kControlHeight};
constexpr float kTitleHeight = 64;
// Must equal the number of buttons MakePauseMenu adds to the column, as the panel's height and the
// place of the choice rows follow from it.
constexpr int kMenuButtons = 6;
constexpr float kMenuGap = 12;
constexpr float kLevelGap = 8;
constexpr float kCaptionWidth = 128;
// Two rows of choices over the buttons: the graphics level and the steering.
constexpr int kChoiceRows = 2;
// Six buttons have five gaps between them: 6 * kControlHeight + 5 * 12, that is 60 more than the
// buttons alone.
constexpr float kMenuHeight = kMenuButtons * kControlHeight + (kMenuButtons - 1) * kMenuGap;
// From the bottom: margin, buttons, two rows each with a gap below it, title, margin. The fixed
// parts add up to 60 + 2 * 12 + 64 = 148, on top of 2 * kMargin and 8 * kControlHeight.
constexpr Vec2 kPanelSize{640, 2 * kMargin + kMenuHeight + kChoiceRows*(kControlHeight + kMenuGap) + kTitleHeight};
constexpr float kLevelsWidth = kPanelSize.x - 2 * kMargin;
// The caption and three buttons make four items with three gaps, so the buttons share kLevelsWidth
// - 128 - 24.
constexpr Vec2 kLevelSize{(kLevelsWidth - kCaptionWidth - 3 * kLevelGap) / 3, kControlHeight};
// One button fewer means one gap fewer: two buttons share kLevelsWidth - 128 - 16 and end flush
// with the row above.
constexpr Vec2 kSteeringSize{(kLevelsWidth - kCaptionWidth - 2 * kLevelGap) / 2, kControlHeight};

namespace glyph {
constexpr const char* kPlay = "\xEE\x80\xB7";    // U+E037
constexpr const char* kReplay = "\xEE\x81\x82";  // U+E042
constexpr const char* kHome = "\xEE\xA2\x8A";    // U+E88A
constexpr const char* kLayout = "\xEE\x8F\x89";  // U+E3C9
}  // namespace glyph

// Brings the pause menu back when the options panel in front of it closes; the two see-through panels would
// otherwise show each other's texts.
class ShowWhenClosed : public Component {
public:
    // The object to show at the next close; null when nothing waits for it.
    Ref<SceneObject> target;

protected:
    // Works once for each opening. Clearing the target keeps a later close of the options, opened
    // from somewhere else, from raising the pause menu.
    void OnDisable() override {
        if (target) target->SetActive(true);
        target = nullptr;
    }
};

// Without an options panel it returns before hiding anything, so the player is not left with no
// menu. GetOrAdd keeps a single ShowWhenClosed on the panel however often it is opened, and the
// target is set before the panel is shown.
void OpenOptionsOverPause(const Ref<SceneObject>& pausedMenu) {
    const Ref<ZD_UIOptionsManager> options = FindFirst<ZD_UIOptionsManager>(Search::WithInactive);
    if (!options) return;
    if (pausedMenu) pausedMenu->SetActive(false);
    options->Object().GetOrAdd<ShowWhenClosed>().target = pausedMenu;
    options->Object().SetActive(true);
}

// A captioned row of choices, the `index`-th over the menu's buttons.
SceneObject& AddChoiceRow(SceneObject& panel, const char* name, const char* caption, int index) {
    SceneObject& row = panel.AddChild(name);
    // Row 0 starts one gap above the buttons, and row 1 another kControlHeight + 12 higher. With
    // index 1 the row's top edge is at kMargin + 8 * kControlHeight + 84, which is 8 below the
    // title.
    const float bottom = kMargin + kMenuHeight + kMenuGap + static_cast<float>(index) * (kControlHeight + kMenuGap);
    row.Add<RectTransform>().Place({0.5f, 0}, {0, bottom}, {kLevelsWidth, kControlHeight});
    LayoutGroup& layout = row.Add<LayoutGroup>();
    layout.kind = LayoutGroup::Kind::Row;
    layout.spacing = kLevelGap;
    Text& text = AddLabel(row, "Caption", caption, kSmallText, kMuted, TextAlign::Left, kFont);
    text.GetRect().SetSize({kCaptionWidth, kControlHeight});
    return row;
}

// A choice that wears a ring in the accent when it is the one in force; its component lights the ring.
Button& AddChoice(SceneObject& row, std::string name, const char* label, Vec2 size) {
    SceneObject& box = AddBox(row, std::move(name), size);
    // Invisible until its component colors it, yet it still receives the press for the whole box,
    // since the fill above it is no raycast target.
    UiImage& ring = AddImage(box, kTransparent, kRadius);
    ring.border = kOutline;
    // Inset by 2 more than the ring's width, which leaves a thin space between the ring and the
    // fill.
    SceneObject& fill = AddFill(box, "Fill", kOutline + 2);
    AddImage(fill, kPanelRaised, kRadius - 2).raycastTarget = false;
    AddLabel(box, "Label", label, kSmallText, kText, TextAlign::Center, kFont);
    box.Add<ZD_UIButtonSound>();
    return box.Add<Button>();
}

// One button a graphics level; the saved level's button wears the highlight ring.
void AddGraphicsLevels(SceneObject& panel) {
    SceneObject& row = AddChoiceRow(panel, "Graphics", "GRAPHICS", 0);
    using Level = ZD_UIGraphicsButton::graphicsLevel;
    constexpr std::array<std::pair<Level, const char*>, 3> kLevels{
        {{Level::Low, "LOW"}, {Level::Medium, "MEDIUM"}, {Level::High, "HIGH"}}};
    for (const auto& [level, label] : kLevels) {
        Button& button = AddChoice(row, std::string("Graphics ") + label, label, kLevelSize);
        ZD_UIGraphicsButton& graphics = button.Object().Add<ZD_UIGraphicsButton>();
        graphics._graphicsLevel = level;
        // A level that is not in force gets a transparent ring, which makes the ring disappear
        // without changing the layout.
        graphics.defButtonColor = kTransparent;
        graphics.activeColor = kAccent;
        button.onClick.AddPersistentListener(Bind(&graphics, &ZD_UIGraphicsButton::OnClick));
    }
}

// Touch or tilt steering, at hand in the race; the other types are chosen in the options.
void AddSteering(SceneObject& panel) {
    SceneObject& row = AddChoiceRow(panel, "Steering", "STEERING", 1);
    using Type = ZD_UIController_Type::controllerType;
    constexpr std::array<std::pair<Type, const char*>, 2> kTypes{
        {{Type::keypad, "TOUCH"}, {Type::accelerometer, "TILT"}}};
    for (const auto& [type, label] : kTypes) {
        Button& button = AddChoice(row, std::string("Steering ") + label, label, kSteeringSize);
        ZD_UIController_Type& choice = button.Object().Add<ZD_UIController_Type>();
        choice._controllerType = type;
        choice.activeColor = kAccent;
        button.onClick.AddPersistentListener(Bind(&choice, &ZD_UIController_Type::OnClick));
    }
}

}  // namespace

// The handler's pausedMenu is set early because the Options listener copies it, and
// MakeLayoutEditor reads it from the returned handler. The caller therefore has to build this menu
// before the layout editor.
ZD_UIOptionsHandler& MakePauseMenu(SceneObject& canvas) {
    SceneObject& root = AddFill(canvas, "Pause Menu");
    ZD_UIOptionsHandler& handler = root.Add<ZD_UIOptionsHandler>();
    root.Add<PauseWhenHidden>();
    SceneObject& panel = AddPopupPanel(root, "Paused", kPanelSize);
    // The popup's parent is stored, not the panel itself, so that everything the popup brings is
    // shown and hidden together.
    handler.pausedMenu = panel.Parent();

    Text& title = AddLabel(panel, "Title", "PAUSED", kTitleText, kText, TextAlign::Center, kTitleFont);
    // Raised 8 into the top margin, which opens the same 8 between the title and the steering row.
    title.GetRect().Place({0.5f, 1}, {0, -kMargin + 8}, {kPanelSize.x - 2 * kMargin, kTitleHeight});

    SceneObject& buttons = panel.AddChild("Buttons");
    buttons.Add<RectTransform>().Place({0.5f, 0}, {0, kMargin}, {kButtonSize.x, kMenuHeight});
    LayoutGroup& column = buttons.Add<LayoutGroup>();
    column.kind = LayoutGroup::Kind::Column;
    column.spacing = kMenuGap;
    // Covers the six buttons alone; the two choice rows hang on the panel beside it.
    handler.pausedButtons = buttons;
    AddGraphicsLevels(panel);
    AddSteering(panel);

    AddPopupButton(buttons, "Resume", "RESUME", ButtonStyle::Main, glyph::kPlay, kButtonSize, "Cancel")
        .onClick.AddPersistentListener(Bind(&handler, &ZD_UIOptionsHandler::ResumeGame));
    Button& restart =
        AddPopupButton(buttons, "Restart", "RESTART", ButtonStyle::Secondary, glyph::kReplay, kButtonSize);
    restart.onClick.AddPersistentListener(Bind(&handler, &ZD_UIOptionsHandler::RestartGame));
    handler.restartButton = restart.Object();
    AddPopupButton(buttons, "Camera", "CAMERA VIEW", ButtonStyle::Secondary, icon::kCamera, kButtonSize)
        .onClick.AddPersistentListener(Bind(&handler, &ZD_UIOptionsHandler::ChangeCamera));
    // Captures the Ref by value, so the listener does not depend on the handler still being there.
    AddPopupButton(buttons, "Options", "OPTIONS", ButtonStyle::Secondary, icon::kSettings, kButtonSize)
        .onClick.AddPersistentListener([pausedMenu = handler.pausedMenu] { OpenOptionsOverPause(pausedMenu); });
    // A free function instead of a bound editor, because the editor is built after this menu and
    // needs its handler.
    AddPopupButton(buttons, "Edit Controls", "EDIT CONTROLS", ButtonStyle::Secondary, glyph::kLayout, kButtonSize)
        .onClick.AddPersistentListener(OpenLayoutEditor);
    AddPopupButton(buttons, "Main Menu", "MAIN MENU", ButtonStyle::Secondary, glyph::kHome, kButtonSize)
        .onClick.AddPersistentListener(Bind(&handler, &ZD_UIOptionsHandler::MainMenu));

    // Hidden last, and without the root, so that the handler and PauseWhenHidden stay on an active
    // object.
    handler.pausedMenu->SetActive(false);
    return handler;
}

}  // namespace dravelin::screens
