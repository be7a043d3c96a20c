/*
 * Turns a key press into a button press when a hit test at the button's centre finds the button
 * itself or something inside it.
 */
#include "engine/ui/key_shortcut.h"

#include "engine/input/input.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "engine/ui/key_press.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"

namespace dravelin {

void KeyShortcut::OnUpdate() {
    if (key.empty() || !Input::GetKeyDown(key)) return;
    const Ref<Button> button = Object().Get<Button>();
    const Ref<RectTransform> rect = Object().Get<RectTransform>();
    if (!button || !rect || !button->IsRunning()) return;
    const Ref<Graphic> front = UiSystem::HitTest(rect->ScreenRect().Center());
    // Take comes last, so a covered button does not use up the key.
    if (front && front->Object().IsInside(Object()) && KeyPress::Take(key)) button->Press();
}

}  // namespace dravelin
