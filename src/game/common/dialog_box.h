#pragma once

#include <optional>
#include <string>

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/common/screen_action.h"

namespace dravelin::Tavrin {

class DialogBoxEvents;

// A question with yes, no and cancel, any of which the screen may leave out. Each showing brings its own answers:
// pressing a button runs its answer and then closes the dialog, and answers of an earlier showing never run.
class DialogBox : public Component {
public:
    Ref<Button> Yes, No, Cancel;
    Ref<Text> Message;

    // Without a message the text shown last stays.
    void Show(ScreenAction yes, ScreenAction no, ScreenAction cancel, std::optional<std::string> message = {});
    // Answers by raising the events' own Yes, No and Cancel.
    void Show(DialogBoxEvents& events);
    void Hide();
};

// Answers for a dialog that a scene wires to events rather than to code.
class DialogBoxEvents : public Component {
public:
    Ref<DialogBox> LinkedDialogBox;
    UiEvent<> Yes, No, Cancel;

    void Show();
};

}  // namespace dravelin::Tavrin
