/*
 * Puts trigger components on fresh scene objects, listens to their events and compares what ran
 * with what was expected. StepsThatRun walks an object through its life, while Wired pairs a
 * trigger with a counter for tests that call Trigger() by hand. What the triggers depend on is set
 * first: the virtual clock, the time scale, stored preferences or the simulated seconds that pass.
 */
#include <gtest/gtest.h>

#include "engine/core/clock.h"
#include "engine/core/time.h"
#include "engine/prefs/preference_store.h"
#include "engine/scene/scene_object.h"
#include "game/common/trigger_by_date_time.h"
#include "game/common/trigger_by_platform.h"
#include "game/common/trigger_by_possibility.h"
#include "game/common/trigger_flip_flop.h"
#include "game/common/trigger_if_equal.h"
#include "game/common/trigger_on_life_step.h"
#include "game/common/trigger_once_lifetime.h"
#include "game/common/trigger_over_time.h"
#include "game/record/database.h"
#include "support/harness.h"

namespace dravelin::test {
namespace {

// Runs an object through its life and notes the step at which the action ran.
template <class T>
std::vector<std::string> StepsThatRun(const std::function<void(T&)>& configure) {
    // The object is inactive before the trigger is added, so configure and the subscription are in
    // place when SetActive(true) brings the first step.
    SceneObject& object = SceneObject::Create("Trigger");
    object.SetActive(false);
    T& trigger = object.Add<T>();
    configure(trigger);
    std::string step;
    std::vector<std::string> ran;
    // The listener holds step by reference and records its value at the moment of the run. Each
    // label is therefore set before the call it names; set afterwards, a run would be noted under
    // the previous step.
    trigger.onTriggered.Subscribe([&] { ran.push_back(step); });
    step = "enable";
    object.SetActive(true);
    step = "start";
    RunFrames(1);
    step = "disable";
    object.SetActive(false);
    step = "destroy";
    object.Destroy();
    RunFrames(1);
    return ran;
}

TEST(TriggerBehaviour, RunsAtTheStepThatItsMethodNames) {
    const std::pair<TriggerMethod, std::vector<std::string>> cases[] = {
        {TriggerMethod::Manually, {}},
        {TriggerMethod::WhenEnabled, {"enable"}},
        {TriggerMethod::AtStart, {"start"}},
        {TriggerMethod::WhenDisabled, {"disable"}},
        {TriggerMethod::WhenDestroyed, {"destroy"}},
    };
    for (const auto& [method, expected] : cases) {
        EXPECT_EQ(StepsThatRun<TriggerByPossibility>([m = method](auto& trigger) { trigger.method = m; }), expected)
            << static_cast<int>(method);
    }
    EXPECT_EQ(StepsThatRun<TriggerOnEnable>([](auto&) {}), std::vector<std::string>{"enable"});
    EXPECT_EQ(StepsThatRun<TriggerOnStart>([](auto&) {}), std::vector<std::string>{"start"});
    EXPECT_EQ(StepsThatRun<TriggerOnDisable>([](auto&) {}), std::vector<std::string>{"disable"});
}

// A trigger on an object of its own, with a counter on its action.
template <class T>
struct Wired {
    T& trigger = SceneObject::Create("Trigger").Add<T>();
    int runs = 0;

    // The listener captures this, so a Wired must stay where it was constructed: a copy would
    // share the trigger while the counting went on in the first object.
    Wired() {
        trigger.onTriggered.Subscribe([this] { ++runs; });
    }
};

TEST(TriggerByDateTime, RunsOnlyStrictlyInsideTheWindow) {
    Wired<TriggerByDateTime> wired;
    TriggerByDateTime& window = wired.trigger;
    // The before fields give the window's opening and the after fields its end. Both bounds are
    // excluded: one second past the opening runs, the opening and the end themselves do not.
    window.beforeYear = 2024, window.beforeMonth = 1, window.beforeDay = 1, window.beforeHour = 0;
    window.afterYear = 2024, window.afterMonth = 1, window.afterDay = 2, window.afterHour = 0;
    const DateTime start = DateTime::FromFields({2024, 1, 1, 0, 0, 0});
    const std::pair<DateTime, bool> cases[] = {
        {start.AddSeconds(-1), false},
        {start, false},
        {start.AddSeconds(1), true},
        {start.AddHours(12), true},
        {start.AddDays(1).AddSeconds(-1), true},
        {start.AddDays(1), false},
    };
    for (const auto& [now, runs] : cases) {
        Clock::MakeVirtual(now);
        wired.runs = 0;
        window.Trigger();
        EXPECT_EQ(wired.runs, runs ? 1 : 0) << now.ToString();
    }

    LogCapture log;
    // There is no month 13, so the window has no valid end. The clock still stands at the last
    // case, 2024-01-02 00:00:00, and that is the time expected in the message.
    window.afterMonth = 13;
    window.Trigger();
    EXPECT_EQ(log.Count("TriggerByDateTime 2024-01-02 00:00:00"), 1);
    EXPECT_EQ(log.Count("does not exist"), 1);

    Wired<TriggerByDateTime> defaults;
    defaults.trigger.Trigger();
    EXPECT_EQ(defaults.runs, 0);
}

TEST(TriggerByPossibility, RunsWithItsChance) {
    // Half of 200 calls is 100, with a standard deviation of about 7, so 70 to 130 leaves some
    // four deviations on either side. At 0 and 1 the bounds are exact.
    for (const auto& [chance, low, high] : {std::tuple{0.0f, 0, 0}, {1.0f, 200, 200}, {0.5f, 70, 130}}) {
        Wired<TriggerByPossibility> wired;
        wired.trigger.triggerPossibility = chance;
        for (int i = 0; i < 200; ++i) wired.trigger.Trigger();
        EXPECT_GE(wired.runs, low) << chance;
        EXPECT_LE(wired.runs, high) << chance;
    }
}

std::vector<std::string> StoredKeys() {
    return Database::Instance().StoredCustomParams();
}

TEST(TriggerOnceLifetime, RunsOncePerInstall) {
    Wired<TriggerOnceLifetime> intro;
    intro.trigger.key = "Intro";
    intro.trigger.Trigger();
    EXPECT_EQ(intro.runs, 1);
    // The flag tells that the key was found already stored, so it is still false after the run
    // that stores it.
    EXPECT_FALSE(intro.trigger.triggeredBefore);
    ASSERT_TRUE(ProtectedPrefs().Save());

    // Another one of the same key, as a later run of the game would have.
    Wired<TriggerOnceLifetime> again;
    again.trigger.key = "Intro";
    again.trigger.Trigger();
    again.trigger.Trigger();
    EXPECT_EQ(again.runs, 0);
    EXPECT_TRUE(again.trigger.triggeredBefore);

    LogCapture log;
    Wired<TriggerOnceLifetime> unnamed;
    // Without a key the trigger logs at both calls but still runs once, since the bare prefix is
    // stored. The list compared below is in order of storing, not of the alphabet.
    unnamed.trigger.Trigger();
    unnamed.trigger.Trigger();
    EXPECT_EQ(unnamed.runs, 1);
    EXPECT_EQ(log.Count("TriggerOnceLifetime Key Empty !!!"), 2);
    EXPECT_EQ(StoredKeys(), (std::vector<std::string>{"OnceLifetimeIntro", "OnceLifetime"}));
}

TEST(TriggerOnceLifetime, KeepsKeysThatItsActionRemembers) {
    Wired<TriggerOnceLifetime> outer;
    Wired<TriggerOnceLifetime> inner;
    outer.trigger.key = "Outer";
    inner.trigger.key = "Inner";
    outer.trigger.onTriggered.Subscribe([&] { inner.trigger.Trigger(); });
    // The inner key is stored while the outer action runs, and the outer key after it. A list read
    // before the action and written back afterwards would lose the inner one.
    outer.trigger.Trigger();
    EXPECT_EQ(StoredKeys(), (std::vector<std::string>{"OnceLifetimeInner", "OnceLifetimeOuter"}));
}

TEST(TriggerOverTime, ACancelSkipsTheWaitUnderWayOnly) {
    Wired<TriggerOverTime> wired;
    wired.trigger.seconds = 1;
    wired.trigger.Trigger();
    RunSeconds(0.5);
    wired.trigger.Cancel();
    // This passes the point where the cancelled wait would have ended, 1.5 s against 1 s. The flag
    // is down again by then, so the next Trigger() waits its full second and runs.
    RunSeconds(1);
    EXPECT_EQ(wired.runs, 0);
    EXPECT_FALSE(wired.trigger.canceled);

    wired.trigger.Trigger();
    RunSeconds(0.9);
    EXPECT_EQ(wired.runs, 0);
    RunSeconds(0.2);
    EXPECT_EQ(wired.runs, 1);
}

TEST(TriggerOverTime, GameTimeStandsStillWhilePaused) {
    Wired<TriggerOverTime> game, real;
    game.trigger.realTime = false;
    game.trigger.Trigger();
    real.trigger.Trigger();
    // Both waits are already under way when the scale drops to 0. Only the one with realTime off
    // stops counting, and it goes on once the scale is back at 1.
    Time::SetScale(0);
    RunSeconds(5);
    EXPECT_EQ(game.runs, 0);
    EXPECT_EQ(real.runs, 1);
    Time::SetScale(1);
    RunSeconds(3.1);
    EXPECT_EQ(game.runs, 1);
}

TEST(TriggerFlipFlop, TakesTurns) {
    SceneObject& object = SceneObject::Create("FlipFlop");
    object.SetActive(false);
    TriggerFlipFlop& flipFlop = object.Add<TriggerFlipFlop>();
    std::string ran;
    // Wired before it comes to life, as a scene wires it: the listeners still see the side that ran.
    flipFlop.onFlip.Subscribe([&] { ran += flipFlop.isFlip ? "Flip " : "? "; });
    // A "?" in the text would mean that isFlip did not yet match the event being raised.
    flipFlop.onFlop.Subscribe([&] { ran += flipFlop.isFlip ? "? " : "Flop "; });
    object.SetActive(true);
    int never = 0;
    flipFlop.onTriggered.Subscribe([&] { ++never; });
    for (int i = 0; i < 3; ++i) flipFlop.Trigger();
    EXPECT_EQ(ran, "Flip Flop Flip ");
    EXPECT_EQ(never, 0);
}

TEST(TriggerIfEqual, ComparesTheStoredText) {
    Wired<TriggerIfEqual> wired;
    wired.trigger.key = "Mode";
    wired.trigger.Trigger();  // Never stored, and the value is empty.
    EXPECT_EQ(wired.runs, 1);
    wired.trigger.value = "Bomb";
    wired.trigger.Trigger();
    EXPECT_EQ(wired.runs, 1);
    // The stored text is read again at each Trigger(), so the same trigger now runs without being
    // touched.
    PlainPrefs().SetString("Mode", "Bomb");
    wired.trigger.Trigger();
    EXPECT_EQ(wired.runs, 2);
}

TEST(TriggerByPlatform, RunsTheActionOfThisPlatform) {
    TriggerByPlatform& trigger = SceneObject::Create("Platform").Add<TriggerByPlatform>();
    int android = 0, ios = 0;
    trigger.onAndroid.Subscribe([&] { ++android; });
    trigger.onIos.Subscribe([&] { ++ios; });
    trigger.Trigger();
    EXPECT_EQ(android, 1);
    EXPECT_EQ(ios, 0);
}

}  // namespace
}  // namespace dravelin::test
