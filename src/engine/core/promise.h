#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "engine/core/guard.h"

namespace dravelin {

// A result that may come later, or never. Copies share one state; the first Resolve or Reject settles it.
// Continuations belong to nobody and run even when the screen that asked is gone: capture Refs, never `this`.
template <class T>
class Promise {
public:
    void Resolve(T value) const {
        if (!IsPending()) return;
        state_->value = std::move(value);
        Flush();
    }

    template <class Error>
    void Reject(Error error) const {
        if (!IsPending()) return;
        state_->error = std::make_shared<Error>(std::move(error));
        Flush();
    }

    // Both run at once when the promise is settled already, and return the same promise.
    Promise Then(std::function<void(const T&)> continuation) const {
        return WhenSettled([continuation = std::move(continuation)](const State& state) {
            if (state.value) continuation(*state.value);
        });
    }

    Promise Catch(std::function<void(const std::exception&)> handler) const {
        return WhenSettled([handler = std::move(handler)](const State& state) {
            if (state.error) handler(*state.error);
        });
    }

    bool IsPending() const { return !state_->value && !state_->error; }

private:
    struct State {
        std::optional<T> value;
        std::shared_ptr<const std::exception> error;
        std::vector<std::function<void(const State&)>> waiting;
    };

    Promise WhenSettled(std::function<void(const State&)> callback) const {
        state_->waiting.push_back(std::move(callback));
        if (!IsPending()) Flush();
        return *this;
    }

    void Flush() const {
        const auto state = state_;  // A continuation may drop the last promise.
        for (const auto& callback : std::exchange(state->waiting, {})) Guarded("promise", [&] { callback(*state); });
    }

    std::shared_ptr<State> state_ = std::make_shared<State>();
};

}  // namespace dravelin
