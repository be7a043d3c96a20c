/*
 * Follows components from construction to destruction and checks the order and number of their
 * callbacks. Probes write each life step to the shared journal, which a test takes at chosen
 * moments to separate what happens at once from what waits for a frame. Creating and enabling
 * follow directly from adding or activating, starting waits for the next frame, and destroying
 * waits for the end of one. So a test must run a frame before it can expect a start or a
 * destruction, except where everything is destroyed directly.
 */
#include <gmock/gmock.h>

#include <stdexcept>

#include "engine/core/guard.h"
#include "engine/core/time.h"
#include "engine/scene/frame_loop.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/template.h"
#include "probe.h"
#include "support/harness.h"

namespace dravelin::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Lifecycle : public testing::Test {
protected:
    // The teardown's destruction makes probes write too, so entries from the test before must go
    // first.
    void SetUp() override { TakeJournal(); }
    void TearDown() override { FrameLoop::DestroyEverything(); }
};

TEST_F(Lifecycle, TreeComingToLifeCreatesEverythingBeforeEnablingAnything) {
    const TemplatePtr recipe = Template::Make("Car", [](SceneObject& root) {
        root.Add<Probe>("body");
        SceneObject& wheel = root.AddChild("Wheel");
        wheel.Add<Probe>("wheel");
        wheel.Add<Probe>("spare").SetEnabled(false);
    });
    // Building runs the recipe but leaves the tree inactive, so the constructors alone have run.
    // That lets a caller set things up before any component is created.
    SceneObject& car = recipe->Build();
    EXPECT_THAT(TakeJournal(), ElementsAre("body construct", "wheel construct", "spare construct"));
    EXPECT_FALSE(car.IsActive());

    // Activation makes two passes over the tree, so a component's enable step can count on all the
    // others having been created. The spare is created too, but its cleared flag keeps it out of
    // the enable pass.
    car.SetActive(true);
    EXPECT_THAT(TakeJournal(),
                ElementsAre("body create", "wheel create", "spare create", "body enable", "wheel enable"));

    RunFrames(1);
    EXPECT_THAT(TakeJournal(), ElementsAre("body start", "wheel start"));
}

TEST_F(Lifecycle, AddingToAnActiveObjectRunsItsStepsAtOnceAndStartsBeforeTheFirstUpdate) {
    SceneObject& object = SceneObject::Create("Thing");
    Probe& probe = object.Add<Probe>("probe", true);
    EXPECT_THAT(TakeJournal(), ElementsAre("probe construct", "probe create", "probe enable"));
    EXPECT_TRUE(probe.IsRunning());

    // One physics step's time per frame gives one physics entry in each. The start comes before
    // that step, not merely before the update.
    FrameLoop::RunFrame(Time::kPhysicsStep);
    FrameLoop::RunFrame(Time::kPhysicsStep);
    EXPECT_THAT(TakeJournal(), ElementsAre("probe start", "probe physics", "probe update", "probe late",  //
                                           "probe physics", "probe update", "probe late"));
}

TEST_F(Lifecycle, DisablingStopsStepsAndEnablingAgainDoesNotStartAgain) {
    SceneObject& object = SceneObject::Create("Thing");
    SceneObject& child = object.AddChild("Child");
    Probe& probe = object.Add<Probe>("probe");
    Probe& inner = child.Add<Probe>("inner");
    RunFrames(1);
    TakeJournal();

    probe.SetEnabled(false);
    // Five frames pass without an update; the count stays at the one from before and goes on from
    // there once enabled.
    RunFrames(5);
    EXPECT_EQ(probe.updates, 1);
    probe.SetEnabled(true);
    RunFrames(1);
    EXPECT_EQ(probe.updates, 2);
    // There is no second "probe start": a component starts once in its life, however often it is
    // switched.
    EXPECT_THAT(TakeJournal(), ElementsAre("probe disable", "probe enable"));

    // An inactive parent takes its children out of the scene, though their own flags stay set.
    const int innerUpdates = inner.updates;
    object.SetActive(false);
    EXPECT_FALSE(child.IsActive());
    EXPECT_TRUE(child.IsActiveSelf());
    EXPECT_FALSE(inner.IsRunning());
    EXPECT_TRUE(inner.Enabled());
    RunFrames(2);
    object.SetActive(true);
    EXPECT_THAT(TakeJournal(), ElementsAre("probe disable", "inner disable", "probe enable", "inner enable"));
    // Activating enables the components at once but runs no update by itself; that takes a frame,
    // and the two frames above ran while the object was inactive.
    EXPECT_EQ(inner.updates, innerUpdates);
}

TEST_F(Lifecycle, ComponentsOnInactiveObjectsWaitToBeCreated) {
    SceneObject& object = SceneObject::Create("Thing");
    object.SetActive(false);
    object.Add<Probe>("probe");
    RunFrames(2);
    EXPECT_THAT(TakeJournal(), ElementsAre("probe construct"));

    // Never created, so never told that it is destroyed.
    object.Destroy();
    RunFrames(1);
    EXPECT_THAT(TakeJournal(), IsEmpty());
}

TEST_F(Lifecycle, DestroyTakesEffectAtTheEndOfTheFrameAndEmptiesRefs) {
    SceneObject& object = SceneObject::Create("Thing");
    Probe& probe = object.Add<Probe>("probe");
    SceneObject& child = object.AddChild("Child");
    child.Add<Probe>("child");
    const Ref<SceneObject> objectRef = object;
    const Ref<Probe> probeRef = probe;
    const Ref<SceneObject> childRef = child;
    RunFrames(1);
    TakeJournal();

    object.Destroy();
    // The request marks the object and its children as doomed at once, yet refs stay full and the
    // probe keeps running until the frame ends, so code in the same frame can still use them.
    EXPECT_TRUE(objectRef);
    EXPECT_TRUE(child.IsDoomed());
    EXPECT_TRUE(probe.IsRunning());
    RunFrames(1);
    EXPECT_FALSE(objectRef);
    EXPECT_FALSE(probeRef);
    EXPECT_FALSE(childRef);
    // Going through an emptied ref throws instead of reaching a dead object.
    EXPECT_THROW(objectRef->Name(), std::logic_error);
    // Everything stops before anything hears that it is destroyed.
    EXPECT_THAT(TakeJournal(), ElementsAre("probe disable", "child disable", "probe destroy", "child destroy"));
}

TEST_F(Lifecycle, DestroyingOneComponentLeavesTheRest) {
    SceneObject& object = SceneObject::Create("Thing");
    Probe& first = object.Add<Probe>("first");
    object.Add<Probe>("second");
    const Ref<Probe> firstRef = first;
    TakeJournal();
    first.Destroy();
    RunFrames(1);
    EXPECT_FALSE(firstRef);
    EXPECT_EQ(object.Components().size(), 1u);
    EXPECT_EQ(object.Get<Probe>()->tag, "second");
    // The first probe is doomed before its first frame, so it never starts. It was created and
    // enabled, though, so it still hears the matching disable and destroy.
    EXPECT_THAT(TakeJournal(), ElementsAre("second start", "first disable", "first destroy"));
}

// Destroys its target from its update: its own object, a later one, or one that is already gone.
class Destroyer : public Component {
public:
    std::vector<Ref<SceneObject>> targets;

private:
    void OnUpdate() override {
        for (const Ref<SceneObject>& target : targets) {
            if (target) target->Destroy();
        }
        Note("destroyer update");
    }
};

TEST_F(Lifecycle, DestroyDuringACallback) {
    SceneObject& first = SceneObject::Create("First");
    SceneObject& second = SceneObject::Create("Second");
    Destroyer& destroyer = first.Add<Destroyer>();
    second.Add<Probe>("victim", true);
    // The list holds the destroyer's own object and the other one twice. The loop must therefore
    // survive its running component's object being doomed, and a second request for the same
    // target must add nothing.
    destroyer.targets = {first, second, second};
    TakeJournal();
    FrameLoop::RunFrame(Time::kPhysicsStep);
    // A doomed component takes no more steps, and goes once however often it was destroyed.
    EXPECT_THAT(TakeJournal(),
                ElementsAre("victim start", "victim physics", "destroyer update", "victim disable", "victim destroy"));
    EXPECT_FALSE(SceneObject::Find("First"));
    EXPECT_FALSE(SceneObject::Find("Second"));
}

TEST_F(Lifecycle, ReparentingFollowsTheNewParentAndRefusesLoops) {
    SceneObject& parked = SceneObject::Create("Parked");
    parked.SetActive(false);
    SceneObject& thing = SceneObject::Create("Thing");
    Probe& probe = thing.Add<Probe>("probe");
    SceneObject& inner = thing.AddChild("Inner");
    TakeJournal();

    // Moving under an inactive parent disables the probe at once, without a frame; moving back to
    // the top enables it again. It is neither created nor destroyed along the way.
    thing.SetParent(&parked);
    EXPECT_FALSE(probe.IsRunning());
    EXPECT_EQ(thing.Root().Name(), "Parked");
    thing.SetParent(nullptr);
    EXPECT_TRUE(probe.IsRunning());
    EXPECT_THAT(TakeJournal(), ElementsAre("probe disable", "probe enable"));
    // A parent below the object, or the object itself, would close a loop and leave the tree
    // without a root. The refusal comes before anything changes, as the root check after it shows.
    EXPECT_THROW(thing.SetParent(&inner), std::invalid_argument);
    EXPECT_THROW(thing.SetParent(&thing), std::invalid_argument);
    EXPECT_EQ(&inner.Root(), &thing);
}

class Thrower : public Component {
public:
    bool throwOnStart = false;

protected:
    void OnStart() override {
        if (throwOnStart) throw std::runtime_error("start failed");
    }

private:
    void OnUpdate() override { throw std::runtime_error("update failed"); }
};

TEST_F(Lifecycle, AThrowingCallbackIsCaughtAndCountedAndTheLoopGoesOn) {
    SceneObject& object = SceneObject::Create("Thing");
    object.Add<Thrower>().throwOnStart = true;
    Probe& after = object.Add<Probe>("after");
    LogCapture log;
    RunFrames(3);
    EXPECT_EQ(after.updates, 3);
    // One throw from the start and three from the updates make four. The failed start does not
    // hold back the updates, not even in the first frame.
    EXPECT_EQ(CaughtCount(), 4);
    EXPECT_EQ(log.Count("start failed"), 1);
    EXPECT_EQ(log.Count("update failed"), 3);
    ForgetCaught();
}

class Listener : public Component {
public:
    std::vector<std::string> heard;

protected:
    void OnApplicationPause(bool paused) override { heard.push_back(paused ? "pause" : "resume"); }
    void OnApplicationFocus(bool focused) override { heard.push_back(focused ? "focus" : "blur"); }
    void OnApplicationQuit() override { heard.push_back("quit"); }
};

// Being disabled does not shut out application notices, but being inactive does, and the component
// on the sleeping object was never created either.
TEST_F(Lifecycle, ApplicationNoticesReachCreatedComponentsOnActiveObjects) {
    SceneObject& awake = SceneObject::Create("Awake");
    Listener& disabled = awake.Add<Listener>();
    disabled.SetEnabled(false);
    SceneObject& asleep = SceneObject::Create("Asleep");
    asleep.SetActive(false);
    Listener& inactive = asleep.Add<Listener>();

    FrameLoop::NotifyPause(true);
    FrameLoop::NotifyFocus(false);
    FrameLoop::NotifyQuit();
    EXPECT_THAT(disabled.heard, ElementsAre("pause", "blur", "quit"));
    EXPECT_THAT(inactive.heard, IsEmpty());
}

TEST_F(Lifecycle, DestroyEverythingTakesTheSurvivorsToo) {
    SceneObject& keeper = SceneObject::Create("Keeper");
    keeper.Add<Probe>("keeper");
    keeper.SurviveSceneLoads();
    SceneObject::Create("Plain").Add<Probe>("plain");
    TakeJournal();
    // Works at once, with no frame to wait for. The keeper was made first yet goes last, because
    // objects that survive scene loads are taken after the ordinary ones.
    FrameLoop::DestroyEverything();
    EXPECT_THAT(TakeJournal(), ElementsAre("plain disable", "plain destroy", "keeper disable", "keeper destroy"));
    EXPECT_FALSE(SceneObject::Find("Keeper"));
}

}  // namespace
}  // namespace dravelin::test
