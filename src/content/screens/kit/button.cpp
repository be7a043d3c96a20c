/*
 * Assembles the kit's buttons from a box, a background image, a Button, its sound and a StateLook
 * that holds the colours for each state. Labelled buttons put icon and text in a centred row,
 * where the order of adding decides the order on screen. The back button is a labelled button
 * moved to a corner and given a key, while the icon button skips the row and places its two texts
 * by hand.
 */
#include "content/screens/kit/button.h"

#include "content/screens/kit/parts.h"
#include "content/screens/kit/state_look.h"
#include "engine/ui/key_shortcut.h"
#include "engine/ui/layout_group.h"
#include "game/common/ui_button_sound.h"

namespace dravelin::kit {
namespace {

// The values run normal, hover, pressed, disabled; both styles share the disabled fill.
StateLook::Fill FillOf(ButtonStyle style) {
    if (style == ButtonStyle::Main) return {kAccent, kAccentHover, kAccentPressed, kDisabled};
    return {kPanelRaised, kPanelHover, kPanelPressed, kDisabled};
}

}  // namespace

Button& MakeButton(SceneObject& parent, std::string name, std::string label, ButtonStyle style, const char* icon,
                   Vec2 size) {
    SceneObject& object = AddBox(parent, std::move(name), size);
    // Starts in the normal fill, the same one the look is given below.
    UiImage& background = AddImage(object, FillOf(style).normal, kRadius);
    Button& button = object.Add<Button>();
    object.Add<ZD_UIButtonSound>();

    const bool main = style == ButtonStyle::Main;
    SceneObject& row = AddFill(object, "Content");
    LayoutGroup& layout = row.Add<LayoutGroup>();
    layout.kind = LayoutGroup::Kind::Row;
    layout.childAlignment = TextAlign::Center;
    layout.spacing = kGap;

    StateLook& look = object.Add<StateLook>();
    look.background = &background;
    look.fill = FillOf(style);
    look.labelColor = kText;
    look.labelDisabled = kMuted;

    // Only a main button at least 120 high gets the large text; at the default height of 88 both
    // styles use the same size.
    const float textSize = main && size.y >= 120 ? kBigNumber * 0.8f : kButtonText;
    // The main action's icon points onwards, after its label; others lead with theirs, as does a way back.
    const bool iconAfter = main && icon && std::string_view(icon) != icon::kBack;
    if (icon && !iconAfter) look.labels.push_back(&AddIcon(row, icon, textSize * 1.1f));
    if (!label.empty()) {
        Text& text =
            AddLabel(row, "Label", std::move(label), textSize, kText, TextAlign::Center, main ? kTitleFont : kFont);
        // A long label shrinks to fit, down to the smallest size of the look.
        const float room = size.x - 2 * kGap - (icon ? textSize * 1.1f + kGap : 0);
        // Measured before bestFit is turned on, so the width is that of the full-size text. A
        // short label takes only its own width plus 4, which keeps it centred together with the
        // icon; a long one is held to the room.
        text.GetRect().Place({0.5f, 0.5f}, {}, {std::min(text.PreferredSize().x + 4, room), size.y});
        text.bestFit = true;
        text.minFontSize = kSmallText;
        look.labels.push_back(&text);
    }
    if (icon && iconAfter) look.labels.push_back(&AddIcon(row, icon, textSize * 1.1f));
    return button;
}

Button& MakeBackButton(SceneObject& parent, std::string label) {
    Button& button =
        MakeButton(parent, "Back", std::move(label), ButtonStyle::Secondary, icon::kBack, {220, kControlHeight});
    // MakeButton centres its box, so it is moved to the top left here. The size must match the one
    // passed above, from which the label's room was worked out.
    button.Object().Get<RectTransform>()->Place({0, 1}, {kMargin, -kMargin}, {220, kControlHeight});
    button.Object().Add<KeyShortcut>().key = "escape";
    return button;
}

Button& MakeIconButton(SceneObject& parent, std::string name, const char* icon, std::string caption, Vec2 size) {
    SceneObject& object = AddBox(parent, std::move(name), size);
    UiImage& background = AddImage(object, kPanel, kRadius);
    Button& button = object.Add<Button>();
    object.Add<ZD_UIButtonSound>();
    StateLook& look = object.Add<StateLook>();
    look.background = &background;
    look.fill = {kPanel, kPanelHover, kPanelPressed, kDisabled};
    look.labelColor = kText;
    look.labelDisabled = kMuted;

    Text& glyph = AddIcon(object, icon, 56);
    // At the default height of 128 the glyph spans 54 to 110 from the bottom and the caption 14 to
    // 44, which leaves 10 between them.
    glyph.GetRect().SetAnchoredPosition({0, 18});
    Text& text = AddLabel(object, "Label", std::move(caption), kSmallText, kMuted);
    text.GetRect().Place({0.5f, 0}, {0, 14}, {size.x, 30});
    // The caption is left out, so it stays muted in every state.
    look.labels = {&glyph};
    return button;
}

}  // namespace dravelin::kit
