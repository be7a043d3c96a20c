/*
 * Keeps a typed string and its editing state, and mirrors both into a text, a placeholder and a
 * blinking caret. While focused, each frame applies typed characters and backspace first, then
 * enter or escape, then the blink. Edits from the keyboard go through SetValue, so they notify
 * listeners just as a call from code does. Show is the one place that brings the visible widgets
 * in line with the state.
 */
#include "engine/ui/input_field.h"

#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/event_system.h"
#include "engine/ui/font.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"

namespace dravelin {
namespace {

constexpr float kCaretBlinkSeconds = 0.5f;
// A held backspace goes on deleting after this long, one character each period.
constexpr float kRepeatDelaySeconds = 0.5f;
constexpr float kRepeatPeriodSeconds = 0.05f;
constexpr float kCaretWidth = 3;

int CountCodepoints(std::string_view text) {
    int count = 0;
    for (std::size_t at = 0; at < text.size(); ++count) NextCodepoint(text, at);
    return count;
}

// Where the last UTF-8 character of the text begins.
std::size_t LastCharacterStart(std::string_view text) {
    // Continuation bytes have the form 10xxxxxx, so this steps back over them and then over the
    // lead byte. For "a" followed by a two-byte character the position goes from 3 to 2 and the
    // result is 1.
    std::size_t at = text.size();
    while (at > 0 && (static_cast<unsigned char>(text[at - 1]) & 0xC0) == 0x80) --at;
    return at > 0 ? at - 1 : 0;
}

}  // namespace

void InputField::SetValue(std::string text) {
    // Compared before the move below empties the argument.
    const bool changed = text != text_;
    SetValueWithoutNotify(std::move(text));
    if (changed) onValueChanged.Invoke(text_);
}

void InputField::SetValueWithoutNotify(std::string text) {
    text_ = std::move(text);
    Show();
}

void InputField::Focus() {
    if (!IsInteractable()) return;
    focused_ = true;
    blinkSeconds_ = 0;
    Show();
}

void InputField::EndEdit() {
    if (!focused_) return;
    // Cleared before the listeners run, so a listener that calls EndEdit again returns at once and
    // the event comes once per edit.
    focused_ = false;
    Show();
    onEndEdit.Invoke(text_);
}

void InputField::OnPointerClick(PointerEventData& /*event*/) {
    Focus();
}

void InputField::OnEnable() {
    Selectable::OnEnable();
    // The callback captures this, so OnDisable has to unsubscribe it. A press on the field or on
    // anything inside it keeps the focus.
    EventSystem::Pressed.Subscribe(this, [this](SceneObject* pressed) {
        if (focused_ && (!pressed || !pressed->IsInside(Object()))) EndEdit();
    });
    Show();
}

void InputField::OnDisable() {
    Selectable::OnDisable();
    EventSystem::Pressed.Unsubscribe(this);
    EndEdit();
}

void InputField::OnUpdate() {
    if (!focused_) return;
    if (!IsInteractable()) {
        EndEdit();
        return;
    }
    if (!Input::TypedText().empty()) Type(Input::TypedText());
    if (Input::GetKeyDown("backspace")) {
        Backspace();
        heldSeconds_ = 0;
    } else if (Input::GetKey("backspace")) {
        const float before = heldSeconds_;
        heldSeconds_ += Time::RealDelta();
        const auto repeats = [](float held) {
            // Counts the deletions due after a hold of this length; the difference between two
            // frames is what this frame owes. Going from 0.49 to 0.56 seconds gives 0 and then 2,
            // so a slow frame catches up with two deletions.
            return held < kRepeatDelaySeconds ? 0 : 1 + FloorToInt((held - kRepeatDelaySeconds) / kRepeatPeriodSeconds);
        };
        for (int i = repeats(before); i < repeats(heldSeconds_); ++i) Backspace();
    }
    if (Input::GetKeyDown("return") || Input::GetKeyDown("keypad enter")) {
        // Submit listeners hear the text first, then EndEdit sends onEndEdit as well.
        onSubmit.Invoke(text_);
        EndEdit();
        return;
    }
    if (Input::GetKeyDown("escape")) {
        EndEdit();
        return;
    }
    blinkSeconds_ += Time::RealDelta();
    Show();
}

void InputField::Type(std::string_view typed) {
    std::string grown = text_;
    for (std::size_t at = 0; at < typed.size();) {
        const std::size_t start = at;
        const char32_t codepoint = NextCodepoint(typed, at);
        if (codepoint < 0x20 || codepoint == 0x7F) continue;
        // Stops further typing only; a longer text set from code is not cut.
        if (characterLimit > 0 && CountCodepoints(grown) >= characterLimit) break;
        grown.append(typed.substr(start, at - start));
    }
    blinkSeconds_ = 0;
    SetValue(std::move(grown));
}

void InputField::Backspace() {
    if (text_.empty()) return;
    blinkSeconds_ = 0;
    SetValue(text_.substr(0, LastCharacterStart(text_)));
}

void InputField::Show() {
    if (textComponent) textComponent->text = text_;
    if (placeholder) placeholder->SetEnabled(text_.empty() && !focused_);
    if (!textComponent) return;
    // Lit in even half seconds: 0.3 gives 0 and shows the caret, 0.7 gives 1 and hides it. Typing
    // resets the clock, so the caret shows at once.
    const bool lit = focused_ && static_cast<int>(blinkSeconds_ / kCaretBlinkSeconds) % 2 == 0;
    if (!caret_ && lit) {
        // Made on first use: the text that it follows may be given after the field is added.
        SceneObject& caret = textComponent->Object().AddChild("Caret");
        caret_ = &caret.Add<UiImage>();
        caret_->raycastTarget = false;
    }
    if (!caret_) return;
    caret_->Object().SetActive(lit);
    if (!lit) return;
    const Rect caret = textComponent->EndCaret();
    caret_->color = textComponent->color;
    RectTransform& rect = caret_->GetRect();
    // Anchoring at the text's own pivot makes the caret's offset count from the origin of the
    // text's local space.
    rect.anchorMin = rect.anchorMax = textComponent->GetRect().pivot;
    rect.pivot = {0, 0};
    rect.sizeDelta = {kCaretWidth, caret.height};
    rect.SetAnchoredPosition({caret.x + 1, caret.y});
}

}  // namespace dravelin
