/*
 * Follows a run of the game from launch to quit: the crash mark, the point from which records are
 * saved, and the services installed around the first scene. A relaunch is imitated by reopening
 * the preference stores from their files, so a value read afterwards is one that had reached the
 * disk. Scene tests load named scenes and step frames, since loads and start steps complete over
 * the following frames.
 */
#include "engine/host/application.h"
#include "engine/prefs/preference_store.h"
#include "engine/scene/lookup.h"
#include "engine/scene/scenes.h"
#include "game/common/app_start_crash_detection.h"
#include "game/common/cursor_resetter.h"
#include "game/common/game_manager.h"
#include "game/common/main_menu_input_guard.h"
#include "game/common/set_active_scene.h"
#include "game/common/start_up_hooks.h"
#include "game/record/database.h"
#include "support/harness.h"

namespace dravelin {
namespace {

// Must agree with the watch time of the component, whose log line names the same 10 seconds.
constexpr double kWatchSeconds = 10;

// The stores read back from their files, as at the next launch.
void Relaunch() {
    OpenPreferenceStores();
}

// The two Refs show separately whether the component or its whole object is gone.
struct Watch {
    Ref<AppStartCrashDetection> detection;
    Ref<SceneObject> object;
    int crashedRuns = 0;
};

// Filled in on an inactive object, as a scene's recipe does, then brought to life.
std::unique_ptr<Watch> StartWatch(bool destroyObject) {
    // The callback below keeps a pointer to crashedRuns, so the Watch needs a fixed address. It
    // lives on the heap, and moving the unique_ptr does not move it.
    auto watch = std::make_unique<Watch>();
    SceneObject& object = SceneObject::Create("Crash watch");
    object.SetActive(false);
    auto& detection = object.Add<AppStartCrashDetection>();
    detection.DestroyObjectAfterStart = destroyObject;
    detection.Crashed.push_back([counter = &watch->crashedRuns] { ++*counter; });
    watch->detection = &detection;
    watch->object = &object;
    // The fields and the callback have to be set by now, because activation already runs the
    // Crashed callbacks when the mark is found.
    object.SetActive(true);
    return watch;
}

TEST(AppStartCrashDetection, ALaunchIsMarkedOnDiskUntilItSurvivesItsWatch) {
    test::LogCapture log;
    const auto watch = StartWatch(false);
    test::RunFrames(1);
    EXPECT_EQ(watch->crashedRuns, 0) << "a first launch follows no crash";
    // Reading back from the files would lose a mark that had been set in memory but not saved.
    Relaunch();
    EXPECT_TRUE(AppStartCrashDetection::IsCrashed()) << "the mark must be on the disk at once";

    // Half a second before the end the mark must still stand. The next second carries the run past
    // 10 s, when it is cleared and saved.
    test::RunSeconds(kWatchSeconds - 0.5);
    EXPECT_TRUE(AppStartCrashDetection::IsCrashed());
    test::RunSeconds(1);
    Relaunch();
    EXPECT_FALSE(AppStartCrashDetection::IsCrashed());
    EXPECT_EQ(log.Count("----- Tebrikler Oyun 10 saniye sonunda ÇÖKMEDİ :D -----"), 1);
    EXPECT_FALSE(watch->detection) << "the watch removes itself";
    EXPECT_TRUE(watch->object) << "and only itself";
}

TEST(AppStartCrashDetection, ALaunchAfterACrashRunsCrashedAndKeepsTheMark) {
    // Leaves the stores as a launch that never finished its watch would have left them.
    AppStartCrashDetection::SetIsCrashed(true);
    PlainPrefs().Save();
    test::LogCapture log;
    const auto watch = StartWatch(true);
    // No frame has run since activation, so the callbacks must have been called during it.
    EXPECT_EQ(watch->crashedRuns, 1);
    EXPECT_TRUE(watch->detection->GameOpeningAfterrCrashed);
    test::RunFrames(1);
    EXPECT_EQ(log.Count("----- Onceki Oyun Çökdüğü için Bazı özellikler Devre Dışı bırakıldı -----"), 1);

    test::RunSeconds(kWatchSeconds + 0.5);
    EXPECT_EQ(log.Count("----- Onceki seferde Coken Oyun Simdilik Acildi -----"), 1);
    Relaunch();
    EXPECT_TRUE(AppStartCrashDetection::IsCrashed()) << "only a launch without a crashed one before clears it";
    EXPECT_FALSE(watch->object) << "DestroyObjectAfterStart takes the whole object";
    EXPECT_EQ(watch->crashedRuns, 1);
}

TEST(GameManager, RecordSavesReachTheDiskOnlyFromItsStartUntilTheQuit) {
    Database& record = Database::Instance();
    // Returns the cash that is found after the stores are reopened, not the value just set. A save
    // that was held back therefore shows up as the older amount.
    const auto saveCash = [&](int cash) {
        record.SetCash(cash);
        record.Save(false);
        Relaunch();
        return record.Cash().Value();
    };
    EXPECT_EQ(saveCash(1000), Database::kStarterCash) << "saved before any manager started";

    SceneObject& object = SceneObject::Create("Game manager");
    object.Add<GameManager>();
    EXPECT_FALSE(GameManager::AppStarted()) << "not before its start step";
    test::RunFrames(1);
    EXPECT_TRUE(GameManager::AppStarted());
    EXPECT_EQ(saveCash(2000), 2000);

    object.Destroy();
    test::RunFrames(1);
    EXPECT_TRUE(GameManager::AppStarted()) << "destroying the manager does not end the run";
    // The quit ends saving, not the manager's destruction, so the 3000 below is not written and
    // 2000 is read back.
    Application::Shutdown();
    EXPECT_FALSE(GameManager::AppStarted());
    EXPECT_EQ(saveCash(3000), 2000) << "saved after the quit";
}

TEST(MainMenuInputGuard, GuardsTheMainMenuAndTheRacesByAnyPartOfTheirNamesInAnyCase) {
    // Letter case and extra text around a name do not matter, but the bare word Highway is not
    // enough to be guarded.
    const struct {
        const char* scene;
        bool guarded;
    } cases[] = {
        {"DaduvazIdezOvov", true},
        {"HighwaySunny", true},
        {"highwaynight_v2", true},
        {"Test_HIGHWAYRAINY", true},
        {"Intro", false},
        {"Highway", false},
        {"", false},
    };
    for (const auto& c : cases) EXPECT_EQ(MainMenuInputGuard::Guards(c.scene), c.guarded) << c.scene;
}

void Load(const std::string& name) {
    // The same scene is loaded several times within a test, so its name is registered on the first
    // use alone.
    if (!Scenes::Exists(name)) Scenes::Register({name, -1, [] {}});
    Scenes::Load(name);
    test::RunFrames(2);
}

TEST(MainMenuInputGuard, OneGuardLivesWhileMenuAndRacesFollowEachOtherAndGoesWithAnyOtherScene) {
    // Installing makes no guard by itself here; one appears when a guarded scene is loaded.
    MainMenuInputGuard::Install();
    EXPECT_TRUE(FindAll<MainMenuInputGuard>().empty()) << "the empty first scene needs none";

    Load("DaduvazIdezOvov");
    const Ref<MainMenuInputGuard> guard = FindFirst<MainMenuInputGuard>();
    ASSERT_TRUE(guard);
    EXPECT_EQ(guard->Object().Name(), MainMenuInputGuard::kObjectName);
    // The Ref must stay valid through a reload of the menu, a race and the return, so it is the
    // same guard throughout. The count of one rules out a second guard beside it.
    for (const char* next : {"DaduvazIdezOvov", "HighwayRainy", "DaduvazIdezOvov"}) {
        Load(next);
        EXPECT_EQ(FindAll<MainMenuInputGuard>().size(), 1u) << next;
        EXPECT_TRUE(guard) << next;
    }

    Load("Intro");
    EXPECT_FALSE(guard);
    EXPECT_TRUE(FindAll<MainMenuInputGuard>().empty());
    Load("HighwaySunny");
    EXPECT_EQ(FindAll<MainMenuInputGuard>().size(), 1u) << "the next race brings it back";
}

TEST(StartUpHooks, PutTheCursorKeeperBeforeAndTheInputGuardAfterTheFirstScene) {
    // The hooks must be installed before Application::Start, which loads the first scene.
    InstallStartUpHooks();
    bool keeperBeforeScene = false;
    // The scene's recipe records whether the cursor keeper exists while the scene is being built.
    // A check after Start could not tell which came first.
    Scenes::Register({"DaduvazIdezOvov", 0, [&] { keeperBeforeScene = static_cast<bool>(CursorResetter::instance); }});
    Application::Start();
    test::RunFrames(2);
    EXPECT_TRUE(keeperBeforeScene);
    EXPECT_EQ(FindAll<MainMenuInputGuard>().size(), 1u);

    // A repeated bootstrap must not add a second keeper beside the living one.
    CursorResetter::Bootstrap();
    Load("Intro");
    EXPECT_EQ(FindAll<CursorResetter>().size(), 1u) << "one keeper, which outlives scene loads";
    EXPECT_TRUE(FindAll<MainMenuInputGuard>().empty());
}

TEST(SetActiveScene, MakesItsOwnSceneTheActiveOne) {
    Load("Garage");
    Scenes::Register({"Lights", -1, [] { SceneObject::Create("Switch").Add<SetActiveScene>(); }});
    Scenes::Load("Lights", LoadMode::Additive);
    // The frames are run one at a time to see both states: after the first the scene is loaded but
    // Garage is still active, and after the second the component has switched to its own scene.
    test::RunFrames(1);
    EXPECT_EQ(Scenes::Active().Name(), "Garage") << "an additive load alone leaves the active scene";
    test::RunFrames(1);
    EXPECT_EQ(Scenes::Active().Name(), "Lights");
}

}  // namespace
}  // namespace dravelin
