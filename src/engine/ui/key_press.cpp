/*
 * Remembers the last frame in which each key was taken, in a map that outlives the call, so a
 * second request in the same frame fails.
 */
#include "engine/ui/key_press.h"

#include <map>
#include <string>

#include "engine/core/time.h"
#include "engine/input/input.h"

namespace dravelin::KeyPress {

bool Take(std::string_view key) {
    if (!Input::GetKeyDown(key)) return false;
    static std::map<std::string, long, std::less<>> takenInFrame;
    const long frame = Time::FrameCount();
    const auto found = takenInFrame.find(key);
    if (found != takenInFrame.end()) {
        if (found->second == frame) return false;
        found->second = frame;
        return true;
    }
    takenInFrame.emplace(std::string(key), frame);
    return true;
}

}  // namespace dravelin::KeyPress
