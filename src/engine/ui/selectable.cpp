/*
 * Keeps two sets of pointer ids, those over the control and those that went down on it, and
 * derives one state from them and the interactable flags. Pointer events, enabling, disabling and
 * the late update all end in RefreshLook, which tints the graphic and raises stateChanged only
 * when the state differs from the last one shown.
 */
#include "engine/ui/selectable.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/graphic.h"
#include "engine/ui/ui_system.h"

namespace dravelin {

bool Selectable::IsInteractable() const {
    return interactable && UiSystem::IsInteractable(Object());
}

Selectable::State Selectable::CurrentState() const {
    if (!IsInteractable()) return State::Disabled;
    bool pressedInside = false;
    // The same pointer must be in both sets: one held down but slid off, with another hovering,
    // gives Highlighted.
    for (const int id : down_) pressedInside = pressedInside || inside_.contains(id);
    if (pressedInside) return State::Pressed;
    return inside_.empty() ? State::Normal : State::Highlighted;
}

void Selectable::OnPointerEnter(PointerEventData& event) {
    inside_.insert(event.pointerId);
    RefreshLook();
}

void Selectable::OnPointerExit(PointerEventData& event) {
    inside_.erase(event.pointerId);
    RefreshLook();
}

void Selectable::OnPointerDown(PointerEventData& event) {
    if (IsInteractable()) down_.insert(event.pointerId);
    RefreshLook();
}

void Selectable::OnPointerUp(PointerEventData& event) {
    down_.erase(event.pointerId);
    RefreshLook();
}

void Selectable::OnEnable() {
    // Lets the refresh through even if the state is the same as before.
    hasShown_ = false;
    RefreshLook();
}

void Selectable::OnDisable() {
    inside_.clear();
    down_.clear();
    RefreshLook();
}

void Selectable::OnLateUpdate() {
    // Catches a change of `interactable` or of a group above.
    RefreshLook();
}

void Selectable::RefreshLook() {
    const State state = CurrentState();
    if (hasShown_ && state == shown_) return;
    // Stored before the event goes out, so a listener that comes back here in the same state
    // returns at once.
    shown_ = state;
    hasShown_ = true;
    if (targetGraphic) {
        const Color tint = state == State::Disabled      ? tints.disabled
                           : state == State::Pressed     ? tints.pressed
                           : state == State::Highlighted ? tints.highlighted
                                                         : tints.normal;
        targetGraphic->SetTint(tint);
    }
    stateChanged.Invoke(state);
}

}  // namespace dravelin
