#pragma once

#include <string_view>

namespace dravelin::KeyPress {

// True once a frame for a key that went down this frame: the first button to ask takes it and the rest of the frame's
// buttons see nothing. So the Esc that opens a panel cannot also press the way back on the panel it opened.
bool Take(std::string_view key);

}  // namespace dravelin::KeyPress
