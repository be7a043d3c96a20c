/*
 * Paints a control for its state: OnStart hooks the Selectable on the same object and applies its
 * present state once, and Show then sets colours and scale on each later change. Show reads the
 * public fields afresh, so a subclass may alter them and call it again.
 */
#include "content/screens/kit/state_look.h"

#include "content/screens/kit/theme.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"

namespace dravelin::kit {

void StateLook::OnStart() {
    const Ref<Selectable> control = Object().Get<Selectable>();
    if (!control) return;
    control->targetGraphic = nullptr;  // The look replaces the plain tint.
    control->stateChanged.AddPersistentListener(this, [this](Selectable::State state) { Show(state); });
    Show(control->CurrentState());
}

void StateLook::Show(Selectable::State state) {
    using State = Selectable::State;
    if (background) {
        background->color = state == State::Disabled      ? fill.disabled
                            : state == State::Pressed     ? fill.pressed
                            : state == State::Highlighted ? fill.hover
                                                          : fill.normal;
    }
    for (const Ref<Text>& label : labels) {
        if (label) label->color = state == State::Disabled ? labelDisabled : labelColor;
    }
    if (shrinkWhenPressed) {
        // The scale is written outright, so any other scale on the object is lost at the next
        // state change.
        const float scale = state == State::Pressed ? kPressedScale : 1;
        Object().SetLocalScale({scale, scale, 1});
    }
}

}  // namespace dravelin::kit
