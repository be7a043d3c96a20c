/*
 * Shows a dialog whose buttons are rewired on each showing. Answers come either directly as
 * actions or from a DialogBoxEvents, which wraps its events as actions and passes them to the same
 * Show.
 */
#include "game/common/dialog_box.h"

#include "engine/scene/scene_object.h"

namespace dravelin::Tavrin {
namespace {

void Wire(const Ref<Button>& button, ScreenAction answer, DialogBox& dialog) {
    if (!button) return;
    // The wiring of the scene stays; what earlier showings added goes.
    button->onClick.RemoveAllListeners();
    // An unset answer leaves a button that only closes the dialog.
    if (answer.IsSet()) button->onClick.AddListener([answer = std::move(answer)] { answer.Run(); });
    // Added after the answer so that it runs second; the reference is checked because the answer
    // may have destroyed the dialog.
    button->onClick.AddListener([dialog = Ref<DialogBox>(dialog)] {
        if (dialog) dialog->Hide();
    });
}

}  // namespace

void DialogBox::Show(ScreenAction yes, ScreenAction no, ScreenAction cancel, std::optional<std::string> message) {
    Object().SetActive(true);
    if (message && Message) Message->text = std::move(*message);
    Wire(Yes, std::move(yes), *this);
    Wire(No, std::move(no), *this);
    Wire(Cancel, std::move(cancel), *this);
}

void DialogBox::Show(DialogBoxEvents& events) {
    // The link must be set first, since events.Show() comes back to this dialog through it and
    // does nothing without one.
    events.LinkedDialogBox = this;
    events.Show();
}

void DialogBox::Hide() {
    Object().SetActive(false);
}

void DialogBoxEvents::Show() {
    if (!LinkedDialogBox) return;
    const auto raise = [this](UiEvent<> DialogBoxEvents::*event) {
        return ScreenAction(*this, [this, event] { (this->*event).Invoke(); });
    };
    LinkedDialogBox->Show(raise(&DialogBoxEvents::Yes), raise(&DialogBoxEvents::No), raise(&DialogBoxEvents::Cancel));
}

}  // namespace dravelin::Tavrin
