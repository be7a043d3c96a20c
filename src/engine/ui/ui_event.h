#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/guard.h"

namespace dravelin {

// A control's event, such as a button's click. Listeners wired by a scene's recipe are persistent; those added while
// the game runs can be removed all at once, which leaves the wiring in place. Calls go in the order of adding,
// persistent ones first; a listener may add or remove listeners while it runs.
template <class... Args>
class UiEvent {
public:
    using Listener = std::function<void(Args...)>;

    void AddPersistentListener(Listener listener) { Push(persistent_, std::move(listener)); }
    void AddListener(Listener listener) { Push(runtime_, std::move(listener)); }
    // The run-time ones only.
    void RemoveAllListeners() { runtime_ = std::make_shared<const List>(); }
    int ListenerCount() const { return static_cast<int>(persistent_->size() + runtime_->size()); }

    void Invoke(Args... args) const {
        // Copies of the lists, so that changes take effect from the next call.
        const std::shared_ptr<const List> persistent = persistent_, runtime = runtime_;
        for (const Listener& listener : *persistent) Guarded("UI listener", [&] { listener(args...); });
        for (const Listener& listener : *runtime) Guarded("UI listener", [&] { listener(args...); });
    }

private:
    using List = std::vector<Listener>;

    static void Push(std::shared_ptr<const List>& list, Listener listener) {
        auto grown = std::make_shared<List>(*list);
        grown->push_back(std::move(listener));
        list = std::move(grown);
    }

    std::shared_ptr<const List> persistent_ = std::make_shared<const List>();
    std::shared_ptr<const List> runtime_ = std::make_shared<const List>();
};

}  // namespace dravelin
