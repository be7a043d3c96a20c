#include "content/screens/kit/parts.h"
#include "content/screens/options/options_menu.h"
#include "content/screens/popups/popup_parts.h"
#include "content/screens/race/layout_editor.h"
#include "content/screens/race/race_screens.h"
#include "engine/scene/lookup.h"
#include "engine/ui/layout_group.h"

namespace dravelin::screens {

using namespace kit;

namespace {

constexpr Vec2 kPanelSize{640, 804};
constexpr Vec2 kButtonSize{440, kControlHeight};
constexpr float kTitleHeight = 64;

namespace glyph {
constexpr const char* kPlay = "\xEE\x80\xB7";    // U+E037
constexpr const char* kReplay = "\xEE\x81\x82";  // U+E042
constexpr const char* kCamera = "\xEE\x90\x92";  // U+E412
constexpr const char* kHome = "\xEE\xA2\x8A";    // U+E88A
constexpr const char* kLayout = "\xEE\x8F\x89";  // U+E3C9
}  // namespace glyph

// Brings the pause menu back when the options panel in front of it closes; the two see-through panels would
// otherwise show each other's texts.
class ShowWhenClosed : public Component {
public:
    Ref<SceneObject> target;

protected:
    void OnDisable() override {
        if (target) target->SetActive(true);
        target = nullptr;
    }
};

void OpenOptionsOverPause(const Ref<SceneObject>& pausedMenu) {
    const Ref<ZD_UIOptionsManager> options = FindFirst<ZD_UIOptionsManager>(Search::WithInactive);
    if (!options) return;
    if (pausedMenu) pausedMenu->SetActive(false);
    options->Object().GetOrAdd<ShowWhenClosed>().target = pausedMenu;
    options->Object().SetActive(true);
}

}  // namespace

ZD_UIOptionsHandler& MakePauseMenu(SceneObject& canvas) {
    SceneObject& root = AddFill(canvas, "Pause Menu");
    ZD_UIOptionsHandler& handler = root.Add<ZD_UIOptionsHandler>();
    SceneObject& panel = AddPopupPanel(root, "Paused", kPanelSize);
    handler.pausedMenu = panel.Parent();

    Text& title = AddLabel(panel, "Title", "PAUSED", kTitleText, kText, TextAlign::Center, kTitleFont);
    title.GetRect().Place({0.5f, 1}, {0, -kMargin + 8}, {kPanelSize.x - 2 * kMargin, kTitleHeight});

    SceneObject& buttons = panel.AddChild("Buttons");
    buttons.Add<RectTransform>().Place({0.5f, 0}, {0, kMargin}, {kButtonSize.x, 6 * kControlHeight + 5 * kGap});
    LayoutGroup& column = buttons.Add<LayoutGroup>();
    column.kind = LayoutGroup::Kind::Column;
    column.spacing = kGap;
    handler.pausedButtons = buttons;

    AddPopupButton(buttons, "Resume", "RESUME", ButtonStyle::Main, glyph::kPlay, kButtonSize, "Cancel")
        .onClick.AddPersistentListener(Bind(&handler, &ZD_UIOptionsHandler::ResumeGame));
    Button& restart =
        AddPopupButton(buttons, "Restart", "RESTART", ButtonStyle::Secondary, glyph::kReplay, kButtonSize);
    restart.onClick.AddPersistentListener(Bind(&handler, &ZD_UIOptionsHandler::RestartGame));
    handler.restartButton = restart.Object();
    AddPopupButton(buttons, "Camera", "CAMERA VIEW", ButtonStyle::Secondary, glyph::kCamera, kButtonSize)
        .onClick.AddPersistentListener(Bind(&handler, &ZD_UIOptionsHandler::ChangeCamera));
    AddPopupButton(buttons, "Options", "OPTIONS", ButtonStyle::Secondary, icon::kSettings, kButtonSize)
        .onClick.AddPersistentListener([pausedMenu = handler.pausedMenu] { OpenOptionsOverPause(pausedMenu); });
    AddPopupButton(buttons, "Edit Controls", "EDIT CONTROLS", ButtonStyle::Secondary, glyph::kLayout, kButtonSize)
        .onClick.AddPersistentListener(OpenLayoutEditor);
    AddPopupButton(buttons, "Main Menu", "MAIN MENU", ButtonStyle::Secondary, glyph::kHome, kButtonSize)
        .onClick.AddPersistentListener(Bind(&handler, &ZD_UIOptionsHandler::MainMenu));

    handler.pausedMenu->SetActive(false);
    return handler;
}

}  // namespace dravelin::screens
