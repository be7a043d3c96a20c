#include "engine/core/event.h"

#include <algorithm>

namespace dravelin {

void EventBase::Unsubscribe(const Tracked* owner) {
    if (!subscriptions_ || !owner) return;
    auto kept = std::make_shared<Subscriptions>();
    for (const auto& subscription : *subscriptions_) {
        if (subscription->owned && subscription->owner.Get() == owner) {
            subscription->ended = true;
        } else {
            kept->push_back(subscription);
        }
    }
    subscriptions_ = std::move(kept);
}

void EventBase::Clear() {
    if (!subscriptions_) return;
    for (const auto& subscription : *subscriptions_) subscription->ended = true;
    subscriptions_.reset();
}

bool EventBase::HasListeners() const {
    return subscriptions_ && std::any_of(subscriptions_->begin(), subscriptions_->end(),
                                         [](const auto& subscription) { return subscription->Live(); });
}

void EventBase::Add(const Tracked* owner, std::shared_ptr<Subscription> subscription) {
    subscription->owner = owner;
    subscription->owned = owner != nullptr;
    // Dead entries are dropped here, so a list that many short-lived owners joined does not grow for ever.
    auto grown = std::make_shared<Subscriptions>();
    if (subscriptions_) {
        grown->reserve(subscriptions_->size() + 1);
        for (const auto& existing : *subscriptions_) {
            if (existing->Live()) grown->push_back(existing);
        }
    }
    grown->push_back(std::move(subscription));
    subscriptions_ = std::move(grown);
}

void EventBase::ForEachLive(const std::function<void(Subscription&)>& call) const {
    // The list as it was when the raise began: it stays alive, whatever the listeners do to the event.
    const std::shared_ptr<const Subscriptions> list = subscriptions_;
    if (!list) return;
    for (const auto& subscription : *list) {
        if (subscription->Live()) Guarded("event listener", [&] { call(*subscription); });
    }
}

}  // namespace dravelin
