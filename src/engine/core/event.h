#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/guard.h"
#include "engine/core/ref.h"

namespace dravelin {

using Action = std::function<void()>;

// The part of Event that does not depend on the argument types, compiled once.
class EventBase {
public:
    // Ends every subscription of that owner.
    void Unsubscribe(const Tracked* owner);
    void Clear();
    bool HasListeners() const;

protected:
    struct Subscription {
        Ref<const Tracked> owner;
        bool owned = false;
        bool ended = false;

        bool Live() const { return !ended && (!owned || owner); }
    };
    using Subscriptions = std::vector<std::shared_ptr<Subscription>>;

    void Add(const Tracked* owner, std::shared_ptr<Subscription> subscription);
    void ForEachLive(const std::function<void(Subscription&)>& call) const;

private:
    // Replaced, never changed, so a raise in progress keeps walking the list it began with.
    std::shared_ptr<const Subscriptions> subscriptions_;
};

// Calls its listeners in the order they subscribed. A listener may subscribe, unsubscribe, raise again or destroy the
// event; one that throws is logged and the others still run.
template <class... Args>
class Event : public EventBase {
public:
    using Listener = std::function<void(Args...)>;

    // Lasts until the owner is destroyed or unsubscribes.
    void Subscribe(const Tracked* owner, Listener listener) {
        Add(owner, std::make_shared<Entry>(Subscription{}, std::move(listener)));
    }

    template <class Owner, class Base, class... Params>
    void Subscribe(Owner* owner, void (Base::*method)(Params...)) {
        Subscribe(owner, [owner, method](Args... args) { (owner->*method)(args...); });
    }

    // Lasts as long as the event: for start-up wiring, and for listeners that hold only Refs.
    void Subscribe(Listener listener) { Subscribe(nullptr, std::move(listener)); }

    void Raise(Args... args) const {
        ForEachLive([&](Subscription& subscription) { static_cast<Entry&>(subscription).listener(args...); });
    }

private:
    struct Entry : Subscription {
        Listener listener;
    };
};

// Binds a method for later. The action does nothing once the target is gone.
template <class T, class Base, class Result, class... Params, class... Bound>
Action Bind(T* target, Result (Base::*method)(Params...), Bound... bound) {
    return [ref = Ref<T>(target), method, bound...] {
        if (ref) (ref.Get()->*method)(bound...);
    };
}

}  // namespace dravelin
