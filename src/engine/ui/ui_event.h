#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/guard.h"
#include "engine/core/ref.h"

namespace dravelin {

// A control's event, such as a button's click. Listeners wired by a scene's recipe are persistent; those added while
// the game runs can be removed all at once, which leaves the wiring in place. Calls go in the order of adding,
// persistent ones first; a listener may add or remove listeners while it runs. A listener added with an owner ends
// with it.
template <class... Args>
class UiEvent {
public:
    using Listener = std::function<void(Args...)>;

    void AddPersistentListener(Listener listener) { Push(persistent_, {nullptr, false, std::move(listener)}); }
    void AddPersistentListener(const Tracked* owner, Listener listener) {
        Push(persistent_, {owner, true, std::move(listener)});
    }
    void AddListener(Listener listener) { Push(runtime_, {nullptr, false, std::move(listener)}); }
    void AddListener(const Tracked* owner, Listener listener) { Push(runtime_, {owner, true, std::move(listener)}); }
    // The run-time ones only.
    void RemoveAllListeners() { runtime_ = std::make_shared<const List>(); }

    void Invoke(Args... args) const {
        // Copies of the lists, so that changes take effect from the next call.
        const std::shared_ptr<const List> persistent = persistent_, runtime = runtime_;
        for (const List* list : {persistent.get(), runtime.get()}) {
            for (const Entry& entry : *list) {
                if (entry.owned && !entry.owner) continue;
                Guarded("UI listener", [&] { entry.listener(args...); });
            }
        }
    }

private:
    struct Entry {
        Ref<const Tracked> owner;
        bool owned;
        Listener listener;
    };
    using List = std::vector<Entry>;

    static void Push(std::shared_ptr<const List>& list, Entry entry) {
        auto grown = std::make_shared<List>(*list);
        std::erase_if(*grown, [](const Entry& old) { return old.owned && !old.owner; });
        grown->push_back(std::move(entry));
        list = std::move(grown);
    }

    std::shared_ptr<const List> persistent_ = std::make_shared<const List>();
    std::shared_ptr<const List> runtime_ = std::make_shared<const List>();
};

}  // namespace dravelin
