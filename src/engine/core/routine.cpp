/*
 * Runs coroutines that pause on a Wait or on another routine. Awaiting stores the one or the other
 * in the promise and suspends; Resume then advances the innermost routine first, and CurrentWait
 * reports what that one waits for. Resume does not test the wait's condition, so its caller must
 * do that beforehand.
 */
#include "engine/core/routine.h"

#include "engine/core/time.h"

namespace dravelin {

Routine::~Routine() {
    if (handle_) handle_.destroy();
}

void Routine::Resume() {
    if (Done()) return;
    promise_type& promise = handle_.promise();
    if (promise.inner) {
        promise.inner->Resume();
        if (!promise.inner->Done()) return;
        promise.inner.reset();
    }
    handle_.resume();
    // A routine that awaits another runs that one at once, up to its first wait.
    while (promise.inner && !handle_.done()) {
        promise.inner->Resume();
        if (!promise.inner->Done()) break;
        promise.inner.reset();
        handle_.resume();
    }
    // Taking the error out of the promise means that it is thrown once.
    if (promise.error) std::rethrow_exception(std::exchange(promise.error, {}));
}

bool Routine::Done() const {
    return !handle_ || handle_.done();
}

// Needs a routine that holds a coroutine, as the handle is not checked here.
const Wait& Routine::CurrentWait() const {
    const promise_type& promise = handle_.promise();
    return promise.inner ? promise.inner->CurrentWait() : promise.wait;
}

std::suspend_always Routine::promise_type::await_transform(Wait next) {
    wait = std::move(next);
    return {};
}

std::suspend_always Routine::promise_type::await_transform(Routine next) {
    inner = std::make_unique<Routine>(std::move(next));
    wait = {};
    return {};
}

Wait Seconds(double seconds) {
    // The end is fixed when Seconds is called, not when its result is awaited.
    const double end = Time::Now() + seconds;
    return {Wait::Point::Frame, [end] { return Time::Now() >= end; }};
}

Wait RealSeconds(double seconds) {
    const double end = Time::RealNow() + seconds;
    return {Wait::Point::Frame, [end] { return Time::RealNow() >= end; }};
}

Wait NextFrame() {
    return {};
}

Wait PhysicsStep() {
    return {Wait::Point::PhysicsStep, {}};
}

Wait EndOfFrame() {
    return {Wait::Point::EndOfFrame, {}};
}

Wait Until(std::function<bool()> condition) {
    return {Wait::Point::Frame, std::move(condition)};
}

}  // namespace dravelin
