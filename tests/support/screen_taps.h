#pragma once

#include <optional>
#include <string_view>

#include "engine/ui/screen_reader.h"

namespace dravelin::test {

// The text or control of that label or name, when it is on screen and nothing covers it.
std::optional<ScreenItem> Shown(std::string_view labelOrName);

// Presses the control through the pointer path, as the player does, then lets that many frames pass. Fails the test
// when the control cannot be pressed.
void Press(std::string_view labelOrName, int framesAfter = 1);

}  // namespace dravelin::test
