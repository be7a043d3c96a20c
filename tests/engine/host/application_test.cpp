/*
 * Walks the application through start, pause, focus, quitting and shutdown, and checks the order
 * in which it tells everyone. Components hear through their overridden methods and other code
 * through subscribed events; both write to one shared list, and that list is what most tests
 * compare. Settings are checked separately, by reading the saved file back. The last two tests use
 * neither the list nor the fixture.
 */
#include "engine/host/application.h"

#include <csignal>

#include "engine/host/data_folder.h"
#include "engine/prefs/preference_store.h"
#include "engine/scene/frame_loop.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "support/harness.h"

namespace dravelin {
namespace {

using testing::ElementsAre;

// Global so that the component's methods and the lambdas without captures can all add to it.
std::vector<std::string> happened;

// Says what the application told it.
class Witness : public Component {
    void OnApplicationPause(bool paused) override { happened.push_back(paused ? "told paused" : "told resumed"); }
    void OnApplicationFocus(bool focused) override { happened.push_back(focused ? "told focused" : "told unfocused"); }
    void OnApplicationQuit() override { happened.push_back("told quit"); }
};

Ref<Witness> MakeWitness() {
    return SceneObject::Create("Witness").Add<Witness>();
}

// What the next launch would find in the plain store.
int SavedSetting(std::string_view key) {
    // A second store opened on the same file sees only what was really written, not what
    // PlainPrefs() still holds in memory. The default of -1 is a value no test saves, so a missing
    // key cannot pass for a saved one.
    PreferenceStore store;
    store.Open(DataFolder::File("prefs.db"));
    return store.GetInt(key, -1);
}

class ApplicationTest : public testing::Test {
protected:
    void SetUp() override {
        // The list outlives each fixture, so entries from an earlier test would otherwise count
        // here.
        happened.clear();
        Application::PauseChanged.Subscribe(
            &owner_, [](bool paused) { happened.push_back(paused ? "raised paused" : "raised resumed"); });
        Application::Quitting.Subscribe(&owner_, [] { happened.push_back("raised quitting"); });
    }

    Tracked owner_;
};

TEST_F(ApplicationTest, StartRunsTheHooksAroundTheFirstScene) {
    Scenes::Register({"Intro", 0, [] { SceneObject::Create("Logo"); }});
    Scenes::Register({"Menu", 1, [] { SceneObject::Create("Showroom"); }});
    Tracked hooks;
    Application::BeforeFirstScene.Subscribe(&hooks,
                                            [] { happened.push_back("before, in '" + Scenes::Active().Name() + "'"); });
    Application::AfterFirstScene.Subscribe(&hooks, [] {
        // Looked up inside the hook, because what matters is that the objects exist at that
        // moment, not by the end of the frame.
        const bool logoThere = SceneObject::Find("Logo") != nullptr;
        happened.push_back("after, in '" + Scenes::Active().Name() + (logoThere ? "' with its objects" : "'"));
    });

    Application::Start();
    // Start itself runs only the first hook, while no scene has a name yet; the first scene and
    // the second hook come with the frame that follows.
    EXPECT_THAT(happened, ElementsAre("before, in ''"));
    test::RunFrames(1);
    // A later scene change must not run either hook again, so the list below has still only two
    // entries.
    Scenes::Load(1);
    test::RunFrames(2);
    EXPECT_EQ(Scenes::Active().Name(), "Menu");
    EXPECT_THAT(happened, ElementsAre("before, in ''", "after, in 'Intro' with its objects"));
}

TEST_F(ApplicationTest, PauseTellsTheComponentsThenTheListenersAndSavesTheSettings) {
    MakeWitness();
    PlainPrefs().SetInt("MasterVolume", 7);
    Application::SetPaused(true);
    Application::SetPaused(true);  // Reported twice by the window: one change.
    EXPECT_TRUE(Application::IsPaused());
    // Read while still paused, which shows that pausing itself saves, without waiting for a
    // shutdown.
    EXPECT_EQ(SavedSetting("MasterVolume"), 7);

    Application::SetPaused(false);
    // The fixture subscribes to no focus event, so these two changes show up only as the
    // component's entries.
    Application::SetFocused(false);
    Application::SetFocused(true);
    EXPECT_FALSE(Application::IsPaused());
    EXPECT_THAT(happened, ElementsAre("told paused", "raised paused", "told resumed", "raised resumed",
                                      "told unfocused", "told focused"));
}

TEST_F(ApplicationTest, ShutdownTellsThenDestroysThenSaves) {
    // This reference does not keep the component alive: it turns false once the component is
    // destroyed, which lets the test see when that happens.
    const Ref<Witness> witness = MakeWitness();
    // Subscribed after the fixture's own listener, and therefore expected after "raised quitting"
    // in the list.
    Application::Quitting.Subscribe(&owner_, [&] {
        happened.push_back(witness ? "witness still there" : "witness gone");
        PlainPrefs().SetInt("IsCrashed", 0);  // What a quit handler might write at the last moment.
    });
    Application::Shutdown();
    EXPECT_FALSE(witness);
    EXPECT_THAT(happened, ElementsAre("told quit", "raised quitting", "witness still there"));
    // The value was written during the quitting event, so it is on disk only if the save comes
    // after the listeners have run.
    EXPECT_EQ(SavedSetting("IsCrashed"), 0);
}

TEST(Application, QuitIsSafeFromASignalHandler) {
    EXPECT_FALSE(Application::QuitRequested());
    // A handler may interrupt the program anywhere, even inside an allocation, so Quit may do only
    // what is allowed there. The raise call returns after the handler has run, so the request can
    // be checked at once.
    std::signal(SIGTERM, [](int) { Application::Quit(); });
    std::raise(SIGTERM);
    EXPECT_TRUE(Application::QuitRequested());
}

TEST(Application, KnowsItsVersionAndFrameRate) {
    // The expression must match the whole text: "1.2" or "1.2.3-beta" would fail.
    EXPECT_THAT(Application::Version(), testing::MatchesRegex("[0-9]+\\.[0-9]+\\.[0-9]+"));
    EXPECT_EQ(Application::TargetFrameRate(), 60);
    Application::SetTargetFrameRate(30);
    EXPECT_EQ(Application::TargetFrameRate(), 30);
}

}  // namespace
}  // namespace dravelin
