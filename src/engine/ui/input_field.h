#pragma once

#include <string>

#include "engine/ui/selectable.h"

namespace dravelin {

class UiImage;
class Text;

// A line of typed text. A click gives it the keyboard; typing adds to the end, backspace takes the last character,
// enter submits and escape or a press elsewhere ends the editing.
class InputField : public Selectable, public PointerClickHandler {
public:
    Ref<Text> textComponent;
    Ref<Text> placeholder;
    int characterLimit = 0;  // Characters, not bytes; 0 is none.
    UiEvent<const std::string&> onValueChanged;
    UiEvent<const std::string&> onEndEdit;
    UiEvent<const std::string&> onSubmit;

    const std::string& Value() const { return text_; }
    void SetValue(std::string text);
    void SetValueWithoutNotify(std::string text);
    bool IsFocused() const { return focused_; }
    void Focus();
    void EndEdit();

    void OnPointerClick(PointerEventData& event) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnUpdate() override;
    void Show();
    void Type(std::string_view typed);
    void Backspace();

    std::string text_;
    bool focused_ = false;
    float blinkSeconds_ = 0;
    float heldSeconds_ = 0;  // Of the backspace key.
    Ref<UiImage> caret_;
};

}  // namespace dravelin
