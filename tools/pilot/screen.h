#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/json.h"
#include "engine/ui/screen_reader.h"

namespace dravelin::pilot {

// The texts that lie on the screen, in drawing order, covered ones too.
std::vector<std::string> TextsOnScreen();
bool ShowsText(std::string_view text);

// The scene, the texts and the controls, for `print screen`.
Json DescribeScreen();

// The control (or failing that the text) of that label or name, if a finger could press it now. Throws a Failure
// saying why not: absent or hidden, off screen, covered, or not taking presses.
ScreenItem Pressable(std::string_view labelOrName);

}  // namespace dravelin::pilot
