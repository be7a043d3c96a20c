#include "way_out.h"

#include <fmt/core.h>

#include "engine/scene/scenes.h"
#include "engine/ui/screen_reader.h"

namespace dravelin::random_player {
namespace {

// The showroom's turntable takes drags over the whole screen; it turns the camera and leads nowhere.
bool LeadsNowhere(const ScreenItem& item) {
    return item.name.find("Drag") != std::string::npos;
}

std::string ScreenNow() {
    std::string screen = Scenes::Active().Name();
    for (const ScreenItem& item : ScreenReader::Items()) {
        if (item.kind == ScreenItem::Kind::Text && item.onScreen) screen += "|" + item.label;
    }
    return screen;
}

}  // namespace

bool AnythingToPress() {
    for (const ScreenItem& item : ScreenReader::Items()) {
        if (item.kind == ScreenItem::Kind::Control && item.onScreen && !item.covered && item.interactable &&
            !LeadsNowhere(item)) {
            return true;
        }
    }
    return false;
}

void WayOut::Observe(double seconds) {
    if (Scenes::IsLoading() || AnythingToPress()) {
        stuckSeconds_ = 0;
        screen_.clear();
        return;
    }
    std::string screen = ScreenNow();
    if (screen != screen_) {
        screen_ = std::move(screen);
        // Counted from now: a screen that changes is on its way somewhere.
        stuckSeconds_ = 1e-9;
        return;
    }
    stuckSeconds_ += seconds;
}

std::string WayOut::Verdict() const {
    if (stuckSeconds_ <= kStuckSeconds) return {};
    return fmt::format("for {:.0f} s nothing could be pressed, the screen did not change and Esc led nowhere: {}",
                       stuckSeconds_, screen_);
}

}  // namespace dravelin::random_player
