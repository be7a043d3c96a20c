/*
 * Finds items through the screen reader and presses controls by feeding a mouse pointer at their
 * centre, so a press takes the route of real input.
 */
#include "support/screen_taps.h"

#include <gmock/gmock.h>

#include "engine/input/input.h"
#include "support/harness.h"

namespace dravelin::test {

std::optional<ScreenItem> Shown(std::string_view labelOrName) {
    std::optional<ScreenItem> item = ScreenReader::Find(labelOrName);
    return item && item->onScreen && !item->covered ? item : std::nullopt;
}

void Press(std::string_view labelOrName, int framesAfter) {
    const std::optional<ScreenItem> item = Shown(labelOrName);
    ASSERT_TRUE(item && item->kind == ScreenItem::Kind::Control && item->interactable) << labelOrName;
    Input::FeedPointer(Pointer::kMouseId, item->Center(), true);
    // A frame runs between down and up, so the UI updates once with the pointer held.
    RunFrames(1);
    Input::FeedPointer(Pointer::kMouseId, item->Center(), false);
    RunFrames(framesAfter);
}

}  // namespace dravelin::test
