/*
 * Builds an input field with its typed text, its hint and an outline image, plus two helpers on
 * the same object: a StateLook for the fill and a FocusRing for the outline. The helpers work
 * apart, so a hover or a press leaves the outline alone.
 */
#include "content/screens/kit/text_field.h"

#include "content/screens/kit/parts.h"
#include "content/screens/kit/state_look.h"

namespace dravelin::kit {
namespace {

constexpr float kTextInset = 24;

// Shows the accent outline while the field has the keyboard.
class FocusRing : public Component {
public:
    Ref<InputField> field;
    Ref<UiImage> ring;

private:
    void OnLateUpdate() override {
        // Focus is polled each frame. The image alone is switched, and this component sits on the
        // field's object, so it keeps running while the outline is hidden.
        if (field && ring) ring->SetEnabled(field->IsFocused());
    }
};

}  // namespace

InputField& MakeTextField(SceneObject& parent, std::string name, std::string hint, Vec2 size) {
    SceneObject& object = AddBox(parent, std::move(name), size);
    UiImage& background = AddImage(object, kPanelRaised, kRadius);
    InputField& field = object.Add<InputField>();

    Text& text = AddLabel(object, "Text", "", kBodyText, kText, TextAlign::Left);
    text.GetRect().Stretch(kTextInset, 0, kTextInset, 0);
    field.textComponent = &text;
    Text& placeholder = AddLabel(object, "Hint", std::move(hint), kBodyText, kMuted, TextAlign::Left);
    placeholder.GetRect().Stretch(kTextInset, 0, kTextInset, 0);
    field.placeholder = &placeholder;

    SceneObject& outline = AddFill(object, "Focus");
    UiImage& ring = AddImage(outline, kAccent, kRadius);
    ring.border = kOutline;
    ring.raycastTarget = false;
    ring.SetEnabled(false);
    FocusRing& focus = object.Add<FocusRing>();
    focus.field = &field;
    focus.ring = &ring;

    StateLook& look = object.Add<StateLook>();
    look.background = &background;
    look.fill = {kPanelRaised, kPanelHover, kPanelRaised, kDisabled};
    // The hint is left out, so it keeps its muted colour in every state.
    look.labels = {&text};
    look.labelColor = kText;
    look.labelDisabled = kMuted;
    look.shrinkWhenPressed = false;
    return field;
}

}  // namespace dravelin::kit
