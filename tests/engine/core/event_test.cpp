/*
 * Checks events, weak references and promises where lifetimes and order are awkward: owners that
 * die, listeners that change or destroy the event that calls them, and promises settled twice.
 * Listeners and continuations write into local variables, and the tests compare what was recorded.
 * The rule behind many of them is that a callback may pull down the object calling it without harm
 * to the rest of the call.
 */
#include <gmock/gmock.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/guard.h"
#include "engine/core/promise.h"

namespace dravelin {
namespace {

// Subscriptions and references can follow this type because it derives from Tracked, which lets
// them notice its end.
struct Owner : Tracked {};

TEST(Event, CallsListenersInOrderAndSkipsThoseWhoseOwnerIsGone) {
    Event<int> event;
    std::vector<std::string> heard;
    auto first = std::make_unique<Owner>();
    Owner second;
    event.Subscribe(first.get(), [&](int value) { heard.push_back("first " + std::to_string(value)); });
    event.Subscribe(&second, [&](int value) { heard.push_back("second " + std::to_string(value)); });
    event.Raise(1);
    // The owner goes without unsubscribing first; its listener must then be skipped, since what it
    // captured may be gone too.
    first.reset();
    event.Raise(2);
    EXPECT_THAT(heard, testing::ElementsAre("first 1", "second 1", "second 2"));
}

TEST(Event, ListenersMayChangeTheEventWhileItIsRaised) {
    Event<> event;
    Owner a, b, late;
    std::vector<std::string> heard;
    // The first removes the second and adds a third: the raise in progress keeps to the list it began with, except
    // that an ended subscription is no longer called.
    event.Subscribe(&a, [&] {
        heard.push_back("a");
        event.Unsubscribe(&b);
        event.Subscribe(&late, [&] { heard.push_back("late"); });
    });
    event.Subscribe(&b, [&] { heard.push_back("b"); });
    event.Raise();
    EXPECT_THAT(heard, testing::ElementsAre("a"));
    heard.clear();
    // Were the first listener left in, the next raise would run it again and subscribe another
    // "late".
    event.Unsubscribe(&a);
    event.Raise();
    EXPECT_THAT(heard, testing::ElementsAre("late"));
}

TEST(Event, AListenerThatThrowsIsReportedAndTheOthersStillRun) {
    Event<> event;
    int calls = 0;
    event.Subscribe([] { throw std::runtime_error("listener failed"); });
    event.Subscribe([&] { ++calls; });
    event.Raise();
    EXPECT_EQ(calls, 1);
    // The exception does not leave Raise but is counted. The count is shared state, so it is
    // cleared afterwards to keep it from showing up in later tests.
    EXPECT_EQ(CaughtCount(), 1);
    ForgetCaught();
}

TEST(Event, AListenerMayDestroyTheEvent) {
    auto event = std::make_unique<Event<>>();
    int calls = 0;
    // Destroys the event in the middle of its own Raise. The second listener still has to run, so
    // the raise must keep its listeners alive by itself and not touch the event afterwards.
    event->Subscribe([&] { event.reset(); });
    event->Subscribe([&] { ++calls; });
    event->Raise();
    EXPECT_EQ(event, nullptr);
    EXPECT_EQ(calls, 1);
}

TEST(Ref, ReadsAsEmptyOnceItsTargetIsGoneAndThrowsWhenUsed) {
    auto owner = std::make_unique<Owner>();
    const Ref<Owner> ref(owner.get());
    EXPECT_EQ(ref.Get(), owner.get());
    owner.reset();
    // A new object may take the same slot; the old reference must not see it.
    Owner successor;
    // Get is the quiet way to ask and gives null, while using the reference throws.
    EXPECT_EQ(ref.Get(), nullptr);
    EXPECT_THROW(*ref, std::logic_error);
}

TEST(Promise, SettlesOnceAndRunsContinuationsAddedBeforeOrAfter) {
    Promise<int> promise;
    std::vector<int> seen;
    promise.Then([&](int value) { seen.push_back(value); });
    // The first outcome stands: 8 and the rejection are dropped without an error. The continuation
    // added later runs at once with the kept value, giving 7 * 10 = 70.
    promise.Resolve(7);
    promise.Resolve(8);
    promise.Reject(std::runtime_error("too late"));
    promise.Then([&](int value) { seen.push_back(value * 10); });
    EXPECT_THAT(seen, testing::ElementsAre(7, 70));
    EXPECT_FALSE(promise.IsPending());
}

TEST(Promise, ARejectionReachesCatchAndNotThen) {
    Promise<int> promise;
    std::string message;
    bool resolved = false;
    // Catch hangs on what Then returns, so a rejection must pass through the skipped step to reach
    // it.
    promise.Then([&](int) { resolved = true; }).Catch([&](const std::exception& error) { message = error.what(); });
    promise.Reject(std::runtime_error("Socket is not Available"));
    EXPECT_FALSE(resolved);
    EXPECT_EQ(message, "Socket is not Available");
}

TEST(Promise, AContinuationMayDropTheLastCopy) {
    auto promise = std::make_unique<Promise<int>>();
    int value = 0;
    promise->Then([&](int resolved) {
        // This drops the last handle while the continuation is still running. The assignment after
        // it uses a captured reference, so the promise must keep the function alive until it
        // returns.
        promise.reset();
        value = resolved;
    });
    promise->Resolve(3);
    EXPECT_EQ(value, 3);
}

}  // namespace
}  // namespace dravelin
