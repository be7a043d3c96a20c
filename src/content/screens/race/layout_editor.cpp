/*
 * Builds the panel on which the driving controls are moved, sized and faded during a race, and
 * prepares each control for it. MakeArrangeable has to run on the controls first, because
 * MakeLayoutEditor gathers the UIProperty components below `controls` once, while it builds, and
 * files them under their keys. The sliders and the Undo, Reset and Save buttons act on the shared
 * UIPropertiesSystem. Opening and Done go through LayoutEditorView instead, which also takes the
 * pause menu and the readouts away and brings them back.
 */
#include "content/screens/race/layout_editor.h"

#include "content/screens/kit/parts.h"
#include "content/screens/kit/slider.h"
#include "content/screens/popups/popup_parts.h"
#include "engine/scene/lookup.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/slider.h"

namespace dravelin::screens {

using namespace kit;

namespace {

constexpr Vec2 kPanelSize{1160, 330};
// Two of these stand side by side in the panel: 1160 - 2 * 500 leaves 160 for both margins and the
// space between.
constexpr Vec2 kSliderSize{500, 88};
constexpr Vec2 kButtonSize{250, kControlHeight};
constexpr float kTitleHeight = 56;
constexpr float kOutlineSpread = 8;
constexpr float kOutlineWidth = 4;
constexpr float kSelectTint = 0.1f;
constexpr float kSelectEdgeAlpha = 0.55f;
constexpr float kSelectEdgeWidth = 3;
constexpr float kMinSizePercent = 50;
constexpr float kMaxSizePercent = 160;

namespace glyph {
constexpr const char* kUndo = "\xEE\x85\xA6";     // U+E166
constexpr const char* kRestore = "\xEE\xA2\xBA";  // U+E8BA

}  // namespace glyph

// Lets the outline and the tint follow the control's own shape. A control that carries no UiImage
// itself gets kRadius.
float CornerRadius(const SceneObject& control) {
    const Ref<UiImage> face = control.Get<UiImage>();
    return face ? face->cornerRadius : kRadius;
}

// What the race hides while its layout is edited: the pause menu, and the readouts under the editor's panel.
class LayoutEditorView : public Component {
public:
    Ref<UIPropertiesSystem> editor;
    Ref<SceneObject> pausedMenu, hud;

    // Without an editor, or with one already open, nothing is touched, so a second call cannot
    // start the system twice.
    void Open() {
        if (!editor || editor->IsOpen()) return;
        for (const Ref<SceneObject>& hidden : {pausedMenu, hud}) {
            if (hidden) hidden->SetActive(false);
        }
        // Runs before the system starts, so that the controls of the chosen type are already up
        // when editing begins.
        for (const Ref<MobileControls>& controls : FindAll<MobileControls>()) controls->ShowChosenControls();
        editor->StartUIPropertySystem();
    }

    // Both objects are set active whatever their state was before Open, and they come back even if
    // the editor is gone.
    void Close() {
        if (editor) editor->StopUIPropertySystem();
        for (const Ref<SceneObject>& shown : {pausedMenu, hud}) {
            if (shown) shown->SetActive(true);
        }
    }
};

}  // namespace

UIProperty& MakeArrangeable(SceneObject& control, std::string key) {
    UIProperty& property = control.Add<UIProperty>();
    // Copied, because the key itself is moved into the reference below. After that move `key` must
    // not be read, which is why the select button's name is made from reference.key.
    property.key = key;
    UIPropertyReference& reference = property.reference;
    reference.key = std::move(key);
    // What the player sees of the control fades; the editor's own outline and button do not.
    for (const Ref<Graphic>& graphic : control.GetAllInChildren<Graphic>(Search::WithInactive)) {
        // The outline and the select button stay out of this list because they are added further
        // down; moving the loop below them would make them fade too. Each graphic is also stored
        // with the color it has at this moment.
        reference.uiTransparentImage.push_back(graphic);
        property.defaultTransparentImage.emplace_back(graphic, graphic->color);
    }
    const float radius = CornerRadius(control);

    // The negative inset makes the outline larger than the control by 8 on each side, so a control
    // 100 wide gets a ring 116 wide. The radius grows by the same 8 to keep both curves parallel.
    SceneObject& outline = AddFill(control, std::string(UIProperty::kBorderName), -kOutlineSpread);
    UiImage& ring = AddImage(outline, kAccent, radius + kOutlineSpread);
    ring.border = kOutlineWidth;
    ring.raycastTarget = false;
    outline.SetActive(false);

    // Named for its control, so that each can be told apart.
    SceneObject& select = AddFill(control, "Move " + reference.key);
    // The tint remains a raycast target while its edge does not, so a press on the control lands
    // on the object that holds the select button.
    AddImage(select, kWhite.WithAlpha(kSelectTint), radius);
    UiImage& dashes = AddImage(AddFill(select, "Edge"), kText.WithAlpha(kSelectEdgeAlpha), radius);
    dashes.border = kSelectEdgeWidth;
    dashes.raycastTarget = false;
    select.Add<UIPropertySelectButton>().property = &property;
    select.SetActive(false);

    reference.uiParent = control.Get<RectTransform>();
    reference.borderObject = outline;
    reference.uiPropertyButton = select;
    return property;
}

UIPropertiesSystem& MakeLayoutEditor(SceneObject& canvas, MobileControls& controls, ZD_UIOptionsHandler& pause,
                                     SceneObject& hud) {
    SceneObject& root = canvas.AddChild("Layout Editor");
    root.Add<RectTransform>().Stretch();
    UIPropertiesSystem& editor = root.Add<UIPropertiesSystem>();
    editor.canvas = root.Get<RectTransform>();
    // Inactive controls are included, since those of the types not chosen may be hidden now. Keys
    // must be unique: a second control with the same key would take the first one's place.
    for (const Ref<UIProperty>& property : controls.Object().GetAllInChildren<UIProperty>(Search::WithInactive)) {
        editor.uireference[property->reference.key] = property;
    }
    if (controls.panel) editor.uiAllActiveButtons.emplace_back(controls.panel, false);

    SceneObject& panel = root.AddChild("Layout Panel");
    panel.Add<RectTransform>().Place({0.5f, 1}, {0, -kMargin}, kPanelSize);
    AddImage(panel, kPanel, kRadius);
    editor.uiPropertyPanel = panel;

    Text& title = AddLabel(panel, "Title", "EDIT CONTROLS", kTitleText, kText, TextAlign::Left, kTitleFont);
    title.GetRect().Place({0, 1}, {kMargin, -kGap}, {460, kTitleHeight});
    Text& hint = AddLabel(panel, "Hint", "Drag a control to move it; pick one to size and fade it", kSmallText, kMuted,
                          TextAlign::Right);
    // The title is 460 wide, so taking off 480 leaves 20 between it and the hint.
    hint.GetRect().Place({1, 1}, {-kMargin, -kGap - 12}, {kPanelSize.x - 2 * kMargin - 480, 34});
    hint.bestFit = true;
    hint.minFontSize = 22;

    Slider& size = MakeSlider(panel, "Size", "SIZE", kSliderSize);
    size.Object().Get<RectTransform>()->Place({0, 0.5f}, {kMargin, 0}, kSliderSize);
    size.minValue = kMinSizePercent;
    size.maxValue = kMaxSizePercent;
    // Sets the starting position without calling the listeners, so building the panel scales no
    // control.
    size.SetValueWithoutNotify(100);
    // The listener holds a Ref and tests it, so a change that arrives after the editor is gone
    // does nothing.
    size.onValueChanged.AddPersistentListener([editor = Ref<UIPropertiesSystem>(editor)](float percent) {
        if (editor) editor->SetCurrentUIScale(percent);
    });
    editor.scaleSlider = size;
    Slider& opacity = MakeSlider(panel, "Opacity", "OPACITY", kSliderSize);
    opacity.Object().Get<RectTransform>()->Place({1, 0.5f}, {-kMargin, 0}, kSliderSize);
    // Shares UIProperty's own limit, so the slider cannot ask for less opacity than that.
    opacity.minValue = UIProperty::kMinimumOpacity;
    opacity.maxValue = 1;
    opacity.SetValueWithoutNotify(1);
    opacity.onValueChanged.AddPersistentListener([editor = Ref<UIPropertiesSystem>(editor)](float alpha) {
        if (editor) editor->SetCurrentUIColorTransparent(alpha);
    });
    editor.transparentSlider = opacity;

    SceneObject& buttons = panel.AddChild("Buttons");
    buttons.Add<RectTransform>().Place({0.5f, 0}, {0, kGap + 8}, {kPanelSize.x - 2 * kMargin, kControlHeight});
    LayoutGroup& row = buttons.Add<LayoutGroup>();
    row.kind = LayoutGroup::Kind::Row;
    row.spacing = kGap;
    AddPopupButton(buttons, "Undo", "UNDO", ButtonStyle::Secondary, glyph::kUndo, kButtonSize)
        .onClick.AddPersistentListener(Bind(&editor, &UIPropertiesSystem::BackProperty));
    AddPopupButton(buttons, "Reset", "RESET", ButtonStyle::Secondary, glyph::kRestore, kButtonSize)
        .onClick.AddPersistentListener(Bind(&editor, &UIPropertiesSystem::Reset));
    AddPopupButton(buttons, "Save", "SAVE", ButtonStyle::Main, icon::kCheck, kButtonSize, "Submit")
        .onClick.AddPersistentListener(Bind(&editor, &UIPropertiesSystem::Save));
    LayoutEditorView& view = root.Add<LayoutEditorView>();
    view.editor = editor;
    view.pausedMenu = pause.pausedMenu;
    view.hud = hud;
    // Bound to the view and not to the editor: stopping the system alone would leave the pause
    // menu and the readouts hidden.
    AddPopupButton(buttons, "Done", "DONE", ButtonStyle::Secondary, icon::kBack, kButtonSize, "Cancel")
        .onClick.AddPersistentListener(Bind(&view, &LayoutEditorView::Close));
    // Hides the panel but not the root. The view sits on the root, and the search in
    // OpenLayoutEditor does not ask for inactive objects.
    panel.SetActive(false);
    return editor;
}

// The view is looked up at each call, so the pause menu can be built before the editor exists. In
// a scene without one the call does nothing.
void OpenLayoutEditor() {
    if (const Ref<LayoutEditorView> view = FindFirst<LayoutEditorView>()) view->Open();
}

}  // namespace dravelin::screens
