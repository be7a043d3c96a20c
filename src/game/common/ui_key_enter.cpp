#include "game/common/ui_key_enter.h"

#include "engine/input/input.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/graphic.h"
#include "engine/ui/key_press.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"

namespace dravelin {
namespace {

bool WentDown(std::string_view name) {
    if (name == "Submit") return Input::GetKeyDown("return") || Input::GetKeyDown("keypad enter");
    return name == "Cancel" && Input::GetKeyDown("escape");
}

// The key's press goes to one button of the frame, whichever of the two components asked first.
bool Take(std::string_view name) {
    if (name == "Submit") return KeyPress::Take("return") || KeyPress::Take("keypad enter");
    return name == "Cancel" && KeyPress::Take("escape");
}

}  // namespace

void ZD_UIKeyEnter::OnStart() {
    button = Object().Get<Button>();
}

// Only a button that a finger could press takes its key: one panel over another keeps the keys to itself, so that
// a single Esc closes only the panel in front.
bool ZD_UIKeyEnter::IsInFront() const {
    const Ref<RectTransform> rect = Object().Get<RectTransform>();
    if (!rect) return true;
    const Ref<Graphic> front = UiSystem::HitTest(rect->ScreenRect().Center());
    return front && front->Object().IsInside(Object());
}

void ZD_UIKeyEnter::OnUpdate() {
    if (button && WentDown(inputName) && IsInFront() && Take(inputName)) button->Press();
}

}  // namespace dravelin
