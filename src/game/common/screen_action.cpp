/*
 * The action is checked before its owner, so an empty answer returns false silently and only a
 * dropped one is logged.
 */
#include "game/common/screen_action.h"

#include "engine/core/log.h"

namespace dravelin {

bool ScreenAction::Run() const {
    if (!action_) return false;
    if (!owner_) {
        Log::Warning("A popup's answer was dropped: the screen that asked is gone");
        return false;
    }
    action_();
    return true;
}

}  // namespace dravelin
