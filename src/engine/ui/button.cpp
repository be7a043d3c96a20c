/*
 * Invokes onClick for a pointer click or a direct Press, but only while the button runs and is
 * interactable.
 */
#include "engine/ui/button.h"

namespace dravelin {

void Button::Press() {
    if (IsRunning() && IsInteractable()) onClick.Invoke();
}

void Button::OnPointerClick(PointerEventData& /*event*/) {
    Press();
}

}  // namespace dravelin
