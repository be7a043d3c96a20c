/*
 * Tests how scenes are loaded, replaced, added, unloaded and loaded in the background, mostly by
 * comparing a journal of life-cycle notes with the expected order. Scenes::Load only queues a
 * request, and the scene's recipe runs in a later frame, so each test asks for a load and then
 * runs frames before it looks. Probes write to the journal, and TakeJournal returns and empties
 * it, so a reading covers what happened since the one before. Journal and object tree outlive a
 * single test, so the fixture empties the first before a test and the second after it.
 */
#include <gmock/gmock.h>

#include "engine/core/time.h"
#include "engine/scene/frame_loop.h"
#include "engine/scene/lookup.h"
#include "engine/scene/scenes.h"
#include "probe.h"
#include "support/harness.h"

namespace dravelin::test {
namespace {

using testing::ElementsAre;

std::vector<std::string> RootNames() {
    std::vector<std::string> names;
    for (const Ref<SceneObject>& root : Scenes::AllRoots()) names.push_back(root->Name());
    return names;
}

// A scene of one object that carries a probe of the scene's name.
SceneRecipe OneObjectScene(const std::string& name, int buildIndex = -1, std::vector<Action> warmUps = {}) {
    // The recipe captures the name by value because it runs in a later frame, when the parameter
    // is long gone. A build index of -1 stands for a scene that is loaded by name alone.
    return {name, buildIndex, [name] { SceneObject::Create(name + " object").Add<Probe>(name); }, std::move(warmUps)};
}

class Loading : public testing::Test {
protected:
    void SetUp() override {
        Scenes::Register(OneObjectScene("Intro", 0));
        Scenes::Register(OneObjectScene("Menu", 1));
        Scenes::Register(OneObjectScene("Road"));
        // Drops notes left from before, so that a test's first reading starts empty.
        TakeJournal();
    }
    void TearDown() override { FrameLoop::DestroyEverything(); }
};

TEST_F(Loading, ALoadingSceneConstructsEverythingFirstAndAnnouncesItselfBeforeItsStartSteps) {
    Scenes::Register({"Garage", -1, [] {
                          SceneObject& root = SceneObject::Create("Garage");
                          root.Add<Probe>("lift");
                          root.AddChild("Bay").Add<Probe>("bay");
                          // Creation waits for the whole scene, even on an object that is active itself.
                          Note(root.IsActive() ? "root active" : "root waits");
                      }});
    // The callback writes to the same journal as the probes, which places the announcement among
    // their notes: after the last enable and before the first start.
    Scenes::Loaded.Subscribe([](Scene& scene, LoadMode mode) {
        Note("loaded " + scene.Name() + (mode == LoadMode::Single ? " single" : " additive"));
    });
    Scenes::Load("Garage");
    EXPECT_TRUE(Scenes::IsLoading());
    EXPECT_THAT(TakeJournal(), testing::IsEmpty());
    // Two frames are needed. The first constructs, creates, enables and announces, and the start
    // steps follow in the second.
    RunFrames(2);
    EXPECT_THAT(TakeJournal(),
                ElementsAre("lift construct", "bay construct", "root waits", "lift create", "bay create", "lift enable",
                            "bay enable", "loaded Garage single", "lift start", "bay start"));
    EXPECT_FALSE(Scenes::IsLoading());
    // The subscription belongs to Scenes and not to this test, so it would go on adding notes to
    // the journals of later loads.
    Scenes::Loaded.Clear();
}

TEST_F(Loading, ASingleLoadReplacesEverythingButTheSurvivors) {
    Scenes::Load("Intro");
    RunFrames(1);
    SceneObject& keeper = SceneObject::Create("Keeper");
    keeper.Add<Probe>("keeper");
    keeper.SurviveSceneLoads();
    // Held as a Ref so that it can be tested after the load: it turns false once the object is
    // destroyed.
    const Ref<SceneObject> introObject = SceneObject::Find("Intro object");
    ASSERT_TRUE(introObject);
    // Lets the scene clock move away from zero, so that the reset after the next load shows. It
    // also gets the pending start steps out of the way before the journal is emptied.
    RunSeconds(1);
    EXPECT_NEAR(Time::SinceSceneLoad(), 1, 0.02);
    TakeJournal();

    Scenes::Load(1);
    RunFrames(1);
    EXPECT_FALSE(introObject);
    EXPECT_EQ(Scenes::Active().Name(), "Menu");
    EXPECT_EQ(Scenes::Active().BuildIndex(), 1);
    // Keeper was created before the menu's object and is still listed last: roots of the loaded
    // scene come before the survivors.
    EXPECT_THAT(RootNames(), ElementsAre("Menu object", "Keeper"));
    EXPECT_EQ(keeper.GetScene().Name(), "Surviving");
    // The old scene is torn down completely before the new one constructs anything. Keeper leaves
    // no note, as it is neither disabled nor enabled again. One frame has run, so the menu's start
    // is still to come.
    EXPECT_THAT(TakeJournal(),
                ElementsAre("Intro disable", "Intro destroy", "Menu construct", "Menu create", "Menu enable"));
    EXPECT_NEAR(Time::SinceSceneLoad(), 0, 1e-6);
}

TEST_F(Loading, AnUnknownSceneIsLoggedAndChangesNothing) {
    Scenes::Load("Intro");
    RunFrames(1);
    LogCapture log;
    Scenes::Load("Nowhere");
    Scenes::Load(7);
    EXPECT_EQ(Scenes::LoadInBackground("Nowhere"), nullptr);
    EXPECT_FALSE(Scenes::IsLoading());
    RunFrames(1);
    EXPECT_EQ(Scenes::Active().Name(), "Intro");
    // One message comes from Load and one from LoadInBackground. The failed load by index is
    // logged with its number instead.
    EXPECT_EQ(log.Count("Nowhere"), 2);
    EXPECT_EQ(log.Count("build index 7"), 1);
    EXPECT_EQ(Scenes::NameOf(1), "Menu");
    EXPECT_EQ(Scenes::NameOf(7), "");
}

TEST_F(Loading, AdditiveScenesJoinAndLeaveWithoutTouchingTheActiveOne) {
    Scenes::Load("Menu");
    RunFrames(1);
    Scenes::Load("Road", LoadMode::Additive);
    Scenes::Load("Intro", LoadMode::Additive);
    RunFrames(1);
    EXPECT_EQ(Scenes::Active().Name(), "Menu");
    // Roots are grouped by scene in the order in which the scenes were loaded, with the active one
    // first here.
    EXPECT_THAT(RootNames(), ElementsAre("Menu object", "Road object", "Intro object"));
    EXPECT_EQ(FindAll<Probe>().size(), 3u);

    Scenes::Unload("Road");
    RunFrames(1);
    EXPECT_THAT(RootNames(), ElementsAre("Menu object", "Intro object"));
    EXPECT_EQ(SceneObject::Find("Intro object")->GetScene().Name(), "Intro");

    Scenes::Unload("Menu");
    RunFrames(1);
    EXPECT_EQ(Scenes::Active().Name(), "Intro") << "the next loaded scene becomes the active one";
}

// The four warm-ups share the first 0.9 of the progress, so each adds 0.225, one a frame. Frames
// five and six stay at 0.9 because activation is held back, and the last step to 1 comes with the
// activation itself.
TEST_F(Loading, ABackgroundLoadWarmsUpOneAFrameAndWaitsForActivation) {
    int warmedUp = 0;
    const Action warmUp = [&warmedUp] { ++warmedUp; };
    Scenes::Register(OneObjectScene("City", 3, {warmUp, warmUp, warmUp, warmUp}));
    Scenes::Load("Intro");
    RunFrames(1);

    const std::shared_ptr<SceneLoad> load = Scenes::LoadInBackground("City");
    ASSERT_TRUE(load);
    // Must be set before the first frame runs, or the scene could activate as soon as its warm-ups
    // are done.
    load->allowActivation = false;
    std::vector<float> progress;
    for (int frame = 0; frame < 6; ++frame) {
        RunFrames(1);
        progress.push_back(load->progress);
        EXPECT_EQ(Scenes::Active().Name(), "Intro");
        EXPECT_FALSE(load->isDone);
        EXPECT_TRUE(Scenes::IsLoading());
    }
    // The third value is the one compared with FloatEq, because three quarters of 0.9 need not
    // come out as exactly the float nearest to 0.675.
    EXPECT_THAT(progress, ElementsAre(0.225f, 0.45f, testing::FloatEq(0.675f), 0.9f, 0.9f, 0.9f));
    EXPECT_EQ(warmedUp, 4);

    load->allowActivation = true;
    RunFrames(1);
    EXPECT_TRUE(load->isDone);
    EXPECT_EQ(load->progress, 1);
    EXPECT_EQ(Scenes::Active().Name(), "City");
    EXPECT_EQ(warmedUp, 4) << "a background load warms up only once";
    EXPECT_FALSE(Scenes::IsLoading());
}

TEST_F(Loading, APlainLoadWarmsUpAtOnceAndAnAdditiveBackgroundLoadKeepsTheActiveScene) {
    int warmedUp = 0;
    Scenes::Register(OneObjectScene("Tunnel", -1, {[&warmedUp] { ++warmedUp; }, [&warmedUp] { ++warmedUp; }}));
    Scenes::Load("Tunnel");
    RunFrames(1);
    // Both warm-ups ran within the single frame of the load, where a background load would have
    // spread them over two.
    EXPECT_EQ(warmedUp, 2);

    // Here allowActivation is left as it comes, so the load finishes by itself.
    const auto load = Scenes::LoadInBackground("Road", LoadMode::Additive);
    EXPECT_TRUE(RunUntil([&] { return load->isDone; }, 1));
    EXPECT_EQ(Scenes::Active().Name(), "Tunnel");
    EXPECT_THAT(RootNames(), ElementsAre("Tunnel object", "Road object"));
}

}  // namespace
}  // namespace dravelin::test
