/*
 * Drives the frame loop by hand with chosen frame lengths and checks what runs, in which order and
 * on which clock. Components and coroutines write to a shared journal, and a test takes the
 * journal after some frames and compares it whole, so an extra entry fails as surely as a lost
 * one. Routines and timed calls belong to a component, which decides when they end. The loop's
 * subscriptions and the time scale are static state, so the fixture puts them back after a test.
 */
#include <gmock/gmock.h>

#include <utility>

#include "engine/core/time.h"
#include "engine/scene/frame_loop.h"
#include "engine/scene/scene_object.h"
#include "probe.h"
#include "support/harness.h"

namespace dravelin::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Frames : public testing::Test {
protected:
    void SetUp() override { TakeJournal(); }
    void TearDown() override {
        FrameLoop::DestroyEverything();
        // Subscribers sit in the static loop and not on a scene object, so destroying the scene
        // leaves them; without this they would write into later tests' journals.
        for (int phase = 0; phase < static_cast<int>(Phase::Count); ++phase) FrameLoop::At(Phase(phase)).Clear();
        Time::SetScale(1);
    }
};

// Notes the points of the frame that a component can reach.
class FrameWatcher : public Component {
protected:
    void OnStart() override {
        Note("start");
        StartRoutine(Watch(Wait::Point::Frame));
        StartRoutine(Watch(Wait::Point::EndOfFrame));
        StartRoutine(Watch(Wait::Point::PhysicsStep));
        // With both times zero the call comes once a frame instead of repeating without end inside
        // one, as the single "timed call" in OneFrameRunsInItsOrder shows.
        CallRepeating("tick", 0, 0, [] { Note("timed call"); });
    }

private:
    void OnPhysicsStep() override { Note("physics step"); }
    void OnUpdate() override { Note("update"); }
    void OnLateUpdate() override { Note("late update"); }

    static Routine Watch(Wait::Point point) {
        const char* name = point == Wait::Point::Frame        ? "routine"
                           : point == Wait::Point::EndOfFrame ? "end-of-frame routine"
                                                              : "physics routine";
        // The loop has no exit of its own; the routine stays suspended at its wait until its
        // component or object ends it.
        for (;;) {
            co_await Wait{point};
            Note(name);
        }
    }
};

class LateDestroyer : public Component {
    // Asks for destruction before the present and draw phases, so the journal can show that the
    // request is carried out after both, at the very end of the frame.
    void OnLateUpdate() override { Object().Destroy(); }
    void OnDestroy() override { Note("destruction"); }
};

TEST_F(Frames, OneFrameRunsInItsOrder) {
    const std::pair<Phase, const char*> phases[] = {
        {Phase::Input, "input"},
        {Phase::Network, "network"},
        {Phase::BeforePhysics, "before physics"},
        {Phase::Simulate, "simulate"},
        {Phase::AfterPhysics, "after physics"},
        {Phase::Pointer, "pointer"},
        {Phase::Present, "present"},
        {Phase::Draw, "draw"},
    };
    // The subscriber copies the pointer to the literal, which stays valid after this loop's
    // bindings are gone.
    for (const auto& [phase, name] : phases) FrameLoop::At(phase).Subscribe([name = name] { Note(name); });
    SceneObject::Create("Watcher").Add<FrameWatcher>();
    // These frames take the watcher past its start and bring its three routines into their steady
    // rhythm; their entries are then dropped.
    RunFrames(2);
    TakeJournal();

    SceneObject::Create("Doomed").Add<LateDestroyer>();
    // A frame exactly one physics step long makes one step due, so the physics entries appear
    // once.
    FrameLoop::RunFrame(Time::kPhysicsStep);
    EXPECT_THAT(TakeJournal(),
                ElementsAre("input", "network", "before physics", "physics step", "simulate", "physics routine",
                            "after physics", "pointer", "update", "timed call", "routine", "late update", "present",
                            "draw", "end-of-frame routine", "destruction"));
}

TEST_F(Frames, PhysicsStepsKeepFiftyASecondAtAnyFrameRate) {
    for (const int framesPerSecond : {30, 60, 144, 20}) {
        SceneObject& object = SceneObject::Create("Counter");
        Probe& probe = object.Add<Probe>("counter");
        FrameLoop::RunFrame(1.0 / framesPerSecond);  // Starts the probe.
        const int before = probe.physicsSteps;
        // Two seconds of frames should give 2 * 50 = 100 steps at any rate. At 20 frames a second
        // that is 2.5 steps a frame on average, at 144 about one step in three frames, so the
        // remainder has to carry over between frames.
        for (int frame = 0; frame < 2 * framesPerSecond; ++frame) FrameLoop::RunFrame(1.0 / framesPerSecond);
        EXPECT_EQ(probe.physicsSteps - before, 100) << framesPerSecond << " frames a second";
        object.Destroy();
        // Destruction waits for the end of a frame, so this one removes the counter before the
        // next rate is tried.
        RunFrames(1);
    }
}

TEST_F(Frames, AStallIsNotOneGiantStep) {
    Probe& probe = SceneObject::Create("Counter").Add<Probe>("counter");
    RunFrames(1);
    const double realBefore = Time::RealNow();
    const double gameBefore = Time::Now();
    // Ten seconds at fifty steps a second would be 500 steps. The loop must cut the game time it
    // makes up for, while the real clock still takes in the full ten seconds.
    FrameLoop::RunFrame(10);
    EXPECT_LE(probe.physicsSteps, 20);
    EXPECT_LT(Time::Now() - gameBefore, 0.5);
    EXPECT_NEAR(Time::RealNow() - realBefore, 10, 1e-9);
}

// Writes where it got to; `inner` runs as part of it.
Routine Inner(std::string name) {
    Note(name + " in");
    co_await NextFrame();
    Note(name + " out");
}

Routine Outer() {
    Note("outer begins");
    // Outer goes on in the same pass in which Inner finishes, so "inner out" and "outer ends" fall
    // in one frame.
    co_await Inner("inner");
    Note("outer ends at frame " + std::to_string(Time::FrameCount()));
}

Routine Timed(bool real, double seconds) {
    const double began = Time::RealNow();
    co_await (real ? RealSeconds(seconds) : Seconds(seconds));
    // Both kinds are measured on the real clock, which lets a game wait show how the scale
    // stretched it. Adding 0.5 before the cast rounds to the nearest second: 1.1 becomes 1 and
    // 1.98 becomes 2.
    Note((real ? "real after " : "game after ") + std::to_string(static_cast<int>(Time::RealNow() - began + 0.5)));
}

// The coroutine holds a reference to the counter, so the counter must outlive any frame that can
// still resume the routine.
Routine CountSteps(int& steps) {
    for (;;) {
        co_await PhysicsStep();
        ++steps;
    }
}

// The name is taken by value because the coroutine outlives the call; its own copy stays with it
// across the waits.
Routine Forever(std::string name) {
    for (;;) {
        co_await NextFrame();
        Note(name);
    }
}

// Starts the routine from its first update, before the frame's routines run.
class UpdateStarter : public Component {
    void OnUpdate() override {
        if (std::exchange(started_, true)) return;
        Note("started at frame " + std::to_string(Time::FrameCount()));
        StartRoutine(Outer());
    }

    bool started_ = false;
};

TEST_F(Frames, RoutinesRunToTheirFirstWaitAtOnceAndNestAnotherRoutine) {
    Marker& marker = SceneObject::Create("Host").Add<Marker>();
    const long frame = Time::FrameCount();
    marker.StartRoutine(Outer());
    EXPECT_THAT(TakeJournal(), ElementsAre("outer begins", "inner in"));
    RunFrames(1);
    EXPECT_THAT(TakeJournal(), ElementsAre("inner out", "outer ends at frame " + std::to_string(frame + 1)));

    // A wait for the next frame that begins in an update does not end in the same frame's routine pass.
    marker.Object().Add<UpdateStarter>();
    // The update that starts the routine runs in the first of these frames, frame + 2, and the
    // wait ends in the second, frame + 3.
    RunFrames(2);
    EXPECT_THAT(TakeJournal(), ElementsAre("started at frame " + std::to_string(frame + 2), "outer begins", "inner in",
                                           "inner out", "outer ends at frame " + std::to_string(frame + 3)));
}

TEST_F(Frames, GameSecondsFollowTheTimeScaleAndRealSecondsDoNot) {
    Marker& marker = SceneObject::Create("Host").Add<Marker>();
    Time::SetScale(0.5f);
    marker.StartRoutine(Timed(false, 1));
    marker.StartRoutine(Timed(true, 1));
    // At half scale one game second lasts two real ones, so both waits end within 2.5 seconds, the
    // real one first.
    RunSeconds(2.5);
    EXPECT_THAT(TakeJournal(), ElementsAre("real after 1", "game after 2"));

    Time::SetScale(0);
    int steps = 0;
    marker.StartRoutine(CountSteps(steps));
    marker.StartRoutine(Timed(false, 0.1));
    RunSeconds(1);
    EXPECT_EQ(steps, 0) << "a stopped clock makes no physics steps";
    EXPECT_THAT(TakeJournal(), IsEmpty());
    Time::SetScale(1);
    RunSeconds(1);
    EXPECT_EQ(steps, 50);
    // The 0.1 second wait stood still for the real second at scale 0 and then ran its 0.1, about
    // 1.1 real seconds in all, which rounds to 1.
    EXPECT_THAT(TakeJournal(), ElementsAre("game after 1"));
}

TEST_F(Frames, RoutinesEndWithTheirComponentOrAnInactiveObject) {
    SceneObject& object = SceneObject::Create("Host");
    Marker& first = object.Add<Marker>();
    Marker& second = object.Add<Marker>();
    first.StartRoutine(Forever("first"));
    const RoutineId stopped = second.StartRoutine(Forever("stopped"));
    second.StartRoutine(Forever("second"));
    RunFrames(1);
    EXPECT_THAT(TakeJournal(), ElementsAre("first", "stopped", "second"));

    second.StopRoutine(stopped);
    first.SetEnabled(false);
    RunFrames(1);
    EXPECT_THAT(TakeJournal(), ElementsAre("first", "second")) << "a disabled component's routines go on";

    first.Destroy();
    RunFrames(2);
    // The destroyed component still gets its routine pass in the first frame, since destruction
    // comes at that frame's end; the second frame has "second" alone.
    EXPECT_THAT(TakeJournal(), ElementsAre("first", "second", "second"));

    // Going inactive ends the routines for good. Switching back at once, with no frame between,
    // does not bring them back.
    object.SetActive(false);
    object.SetActive(true);
    RunFrames(1);
    EXPECT_THAT(TakeJournal(), IsEmpty());

    object.SetActive(false);
    // An inactive object refuses a new routine and hands back the empty id, and activating it
    // later does not start the refused one.
    EXPECT_EQ(second.StartRoutine(Forever("never")), RoutineId{});
    object.SetActive(true);
    RunFrames(1);
    EXPECT_THAT(TakeJournal(), IsEmpty());
}

TEST_F(Frames, TimedCallsCountGameTimeGoOnWhileDisabledAndEndWithTheComponent) {
    Marker& marker = SceneObject::Create("Host").Add<Marker>();
    int later = 0;
    int repeated = 0;
    marker.CallLater("later", 0.5f, [&later] { ++later; });
    marker.CallRepeating("repeat", 0.25f, 0.25f, [&repeated] { ++repeated; });
    marker.CallLater("cancelled", 0.1f, [] { Note("cancelled call ran"); });
    EXPECT_TRUE(marker.HasCall("later"));
    marker.CancelCalls("cancelled");
    EXPECT_FALSE(marker.HasCall("cancelled"));
    marker.SetEnabled(false);

    RunSeconds(0.49);
    EXPECT_EQ(later, 0);
    RunSeconds(0.02);
    EXPECT_EQ(later, 1);
    EXPECT_FALSE(marker.HasCall("later"));
    // After 0.51 seconds the calls due at 0.25 and 0.5 have run.
    EXPECT_EQ(repeated, 2);

    Time::SetScale(0.5f);
    RunSeconds(1);
    // A real second at half scale adds 0.5 game seconds, taking the clock to about 1.01 and adding
    // the calls due at 0.75 and 1.0.
    EXPECT_EQ(repeated, 4);
    Time::SetScale(1);

    // A period shorter than a frame runs several times in it.
    marker.CallRepeating("fast", 0, 0.004f, [] { Note("fast"); });
    RunFrames(1);
    // Five calls, due at 0, 0.004, 0.008, 0.012 and 0.016 seconds, fall within this one frame,
    // though the component is still disabled.
    EXPECT_EQ(TakeJournal().size(), 5u);

    marker.Destroy();
    RunFrames(1);
    // Drops what "fast" wrote in the frame that carried out the destruction, so the check below
    // sees later calls alone.
    TakeJournal();
    RunSeconds(1);
    EXPECT_EQ(repeated, 4);
    EXPECT_THAT(TakeJournal(), IsEmpty());
}

}  // namespace
}  // namespace dravelin::test
