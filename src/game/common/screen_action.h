#pragma once

#include <cstddef>

#include "engine/core/event.h"

namespace dravelin {

// An answer that a screen leaves with a shared popup, for the player to give later. It belongs to the screen that
// asked: once that is gone the action is dropped, so a late press never reaches a destroyed screen.
class ScreenAction {
public:
    ScreenAction() = default;
    ScreenAction(std::nullptr_t) {}
    ScreenAction(const Tracked& owner, Action action) : owner_(&owner), action_(std::move(action)) {}
    template <class T, class Base>
    ScreenAction(T* owner, void (Base::*method)()) : ScreenAction(*owner, [owner, method] { (owner->*method)(); }) {}

    // Something to run, whether or not its screen is still there.
    bool IsSet() const { return static_cast<bool>(action_); }
    bool IsLive() const { return action_ && owner_; }

    // True when it ran; an action whose screen is gone is logged and skipped.
    bool Run() const;

private:
    Ref<const Tracked> owner_;
    Action action_;
};

}  // namespace dravelin
