#include "game/common/ui_key_enter.h"

#include "engine/input/input.h"
#include "engine/scene/scene_object.h"

namespace dravelin {
namespace {

bool WentDown(std::string_view name) {
    if (name == "Submit") return Input::GetKeyDown("return") || Input::GetKeyDown("keypad enter");
    if (name == "Cancel") return Input::GetKeyDown("escape");
    return Input::GetButtonDown(name);
}

}  // namespace

void ZD_UIKeyEnter::OnStart() {
    button = Object().Get<Button>();
}

void ZD_UIKeyEnter::OnUpdate() {
    if (button && WentDown(inputName)) button->Press();
}

}  // namespace dravelin
