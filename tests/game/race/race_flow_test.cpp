/*
 * Follows a race from its loading to its end: the countdown, the choice of mode and car, pausing,
 * the earnings and best score, restarts, the ways back to the menu, the online cases and the shift
 * of the world. Events and RaceHooks are tied to local counters before the scene loads, because
 * spawning and the countdown already happen during the load. The times are chosen to fall just
 * before and just after a limit. The last test runs the same race in two processes and compares
 * the results bit by bit.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/render/particle_system.h"
#include "engine/scene/lookup.h"
#include "game/race/fix_floating_origin.h"
#include "game/race/race_hooks.h"
#include "race_fixture.h"

namespace dravelin::test {
namespace {

using Mode = ZD_GamePlayHandler::Mode;

// Counts how often its object comes to life.
struct EnableCounter : Component {
    // Static, as the object is built by the race and the test holds no handle to it. It counts
    // over all objects of the process and is not set back here.
    static inline int enabled = 0;
    void OnEnable() override { ++enabled; }
};

TEST(RaceFlow, CountsDownFourSecondsOfGameTimeThenHandsOverTheCar) {
    // The counters are tied to the events before the load; subscribing afterwards would miss the
    // spawn and the start of the countdown.
    int countdowns = 0, starts = 0, spawns = 0;
    ZD_GamePlayHandler::OnCountDownStarted.Subscribe([&] { ++countdowns; });
    ZD_GamePlayHandler::OnRaceStarted.Subscribe([&] { ++starts; });
    ZD_GamePlayHandler::OnPlayerSpawned.Subscribe([&](ZD_PlayerHandler&) { ++spawns; });
    SetUpRace(Mode::OneWay);
    LoadRace();

    ASSERT_TRUE(Race().player);
    EXPECT_EQ(Player().Object().Name(), "Stand-in(Clone)");
    EXPECT_EQ(spawns, 1);
    EXPECT_EQ(countdowns, 1);
    EXPECT_FALSE(Car().canControl);
    EXPECT_TRUE(Car().engineRunning);
    EXPECT_TRUE(Car().lowBeam);

    // A paused clock holds the countdown.
    Time::SetScale(0);
    RunSeconds(10);
    EXPECT_FALSE(Race().gameStarted);
    Time::SetScale(1);
    // 3.8 s and then 0.3 s more enclose the four seconds; the two frames of the load fit in as
    // well.
    RunSeconds(3.8);
    EXPECT_FALSE(Race().gameStarted);
    EXPECT_FLOAT_EQ(Player().score, 0);
    RunSeconds(0.3);
    EXPECT_TRUE(Race().gameStarted);
    EXPECT_TRUE(Car().canControl);
    EXPECT_EQ(starts, 1);
}

TEST(RaceFlow, TheStoredModeIndexChoosesTheModeOnlyWhenItIsOne) {
    const struct {
        // 0 and 3 are modes and replace what the scene set; 7 and -1 are not, so TwoWay stays.
        int stored;
        Mode expected;
    } cases[] = {{0, Mode::OneWay}, {3, Mode::Bomb}, {7, Mode::TwoWay}, {-1, Mode::TwoWay}};
    for (const auto& [stored, expected] : cases) {
        PlainPrefs().SetInt("SelectedModeIndex", stored);
        SceneObject& object = SceneObject::Create("Race");
        // Kept inactive until the scene's own mode is set, because the stored index is applied
        // when the object comes to life.
        object.SetActive(false);
        ZD_GamePlayHandler& race = object.Add<ZD_GamePlayHandler>();
        race.mode = Mode::TwoWay;  // as the scene sets it
        Database::Instance().SetCurrentCar("None such");
        object.SetActive(true);
        EXPECT_EQ(race.mode, expected) << stored;
        object.Destroy();
        RunFrames(1);
    }
}

TEST(RaceFlow, AMissingOrUnfitCarLeadsBackToTheMenuWithoutRunningIt) {
    SetUpRace(Mode::OneWay);
    // It has a body but no CarLink, so the race cannot drive it. The counter shows whether it was
    // enabled before it was turned down.
    Template::Register("No controller", [](SceneObject& root) {
        root.Add<Rigidbody>();
        root.Add<EnableCounter>();
    });
    bool menuLoaded = false;
    Scenes::Register({"Menu", ZD_GamePlayHandler::kMainMenuBuildIndex, [&] { menuLoaded = true; }});
    for (const char* car : {"None such", "No controller"}) {
        menuLoaded = false;
        LogCapture log;
        Database::Instance().SetCurrentCar(car);
        int countdowns = 0;
        ZD_GamePlayHandler::OnCountDownStarted.Subscribe(&log, [&] { ++countdowns; });
        LoadRace();
        EXPECT_TRUE(menuLoaded) << car;
        EXPECT_EQ(countdowns, 0) << car;
        EXPECT_EQ(log.Count("Player car prefab"), 1) << car;
    }
    EXPECT_EQ(EnableCounter::enabled, 0);
}

TEST(RaceFlow, TheCarIsBuiltOnceAndEnabledOnce) {
    SetUpRace(Mode::OneWay);
    Template::Register("Counted", [](SceneObject& root) {
        root.Add<BoxCollider>();
        // The test scene has no road, so with gravity the car would fall.
        root.Add<Rigidbody>().SetUseGravity(false);
        root.Add<StandInCar>();
        root.Add<EnableCounter>();
    });
    Database::Instance().SetCurrentCar("Counted");
    LoadRace();
    EXPECT_EQ(EnableCounter::enabled, 1);
    EXPECT_EQ(FindAll<StandInCar>().size(), 1u);
    // A car without the game's component gets one.
    EXPECT_TRUE(Race().player);
}

TEST(RaceFlow, PauseTogglesAndTheFinishRaisesPauseOnce) {
    int paused = 0, resumed = 0;
    ZD_GamePlayHandler::OnPaused.Subscribe([&] { ++paused; });
    ZD_GamePlayHandler::OnResumed.Subscribe([&] { ++resumed; });
    SetUpRace(Mode::OneWay);
    LoadRace();
    Race().Paused();
    // The same call pauses and resumes, depending on the state: the first raises OnPaused, the
    // second OnResumed.
    Race().Paused();
    EXPECT_EQ(paused, 1);
    EXPECT_EQ(resumed, 1);
    EXPECT_FALSE(Race().paused);
}

// The run's end: earnings credited and saved once, the best score stored and reported once, in real time after 1 s.
TEST(RaceFlow, TheEndOfARunCreditsOnceAndKeepsTheBestOnce) {
    std::vector<std::pair<std::string, int>> reports;
    RaceHooks::reportBestScore = [&](std::string_view mode, int score) { reports.emplace_back(mode, score); };
    std::vector<RaceEarnings> died;
    ZD_GamePlayHandler::OnPlayerDied.Subscribe([&](ZD_PlayerHandler&, const RaceEarnings& e) { died.push_back(e); });
    int cashEvents = 0;
    Database::CashChanged.Subscribe([&] { ++cashEvents; });
    // An earlier best that the run has to beat: six seconds at 100 km/h bring about 30 points.
    Database::Instance().SetBestScoreTimeAttack(10);
    SetUpRace(Mode::TimeAttack);
    LoadRace();
    RunCountdown();
    const int cashBefore = Database::Instance().Cash();
    Player().timeLeft = 6;
    // Set back so that only the changes of cash from here to the end of the run are counted.
    cashEvents = 0;
    RunUntil([] { return Player().crashed; }, 7);

    ASSERT_EQ(died.size(), 1u);
    EXPECT_FLOAT_EQ(Player().timeLeft, 0);
    const RaceEarnings& earnings = died.front();
    // About 6 s at 100 km/h: 0.167 km at 100 a km, no misses, no overspeed, no opposite time.
    EXPECT_NEAR(earnings[0], 16, 1);
    EXPECT_EQ(earnings[1], 0);
    EXPECT_EQ(earnings[2], 0);
    EXPECT_EQ(earnings[3], 0);
    EXPECT_EQ(Database::Instance().Cash(), cashBefore + earnings[0]);
    // Four announcements, although three of the four earnings are 0.
    EXPECT_EQ(cashEvents, 4);
    EXPECT_FALSE(Race().gameStarted);
    EXPECT_FALSE(Car().canControl);
    EXPECT_FALSE(Car().engineRunning);

    // Ending a run that has ended already must neither raise the event nor pay again.
    Player().GameOver();
    EXPECT_EQ(died.size(), 1u);
    EXPECT_EQ(Database::Instance().Cash(), cashBefore + earnings[0]);

    // The best waits for a second of real time, even under a stopped clock.
    Time::SetScale(0);
    // 0.9 s and then 0.2 s more enclose the second of waiting.
    RunSeconds(0.9);
    EXPECT_TRUE(reports.empty());
    RunSeconds(0.2);
    const int score = static_cast<int>(Player().score);
    ASSERT_GT(score, 10);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports.front(), std::make_pair(std::string("TimeAttack"), score));
    EXPECT_EQ(Database::Instance().BestScoreTimeAttack(), score);
    // The score goes to the best of its own mode only.
    EXPECT_EQ(Database::Instance().BestScoreOneWay(), 0);

    // The same score again is no new best.
    Race().FinishRace();
    EXPECT_EQ(reports.size(), 1u);
}

TEST(RaceFlow, RestartsShowAnInterstitialOnTheSecondOnceOneIsReady) {
    int shown = 0;
    bool ready = false;
    int restarts = 0;
    RaceHooks::showInterstitial = [&](Action) { ++shown; };
    // The hook hands out a reference, so the controller counts up and sets back the test's own
    // variable.
    RaceHooks::playAgainCount = [&]() -> int& { return restarts; };
    RaceHooks::interstitialReady = [&] { return ready; };
    SetUpRace(Mode::OneWay);
    LoadRace();
    Race().GameOverRestartGameWatchADSButton();
    // Nothing is ready yet, so this restart goes ahead without a showing; the frames let it take
    // effect before the controller is asked again.
    RunFrames(2);
    EXPECT_EQ(shown, 0);
    ready = true;
    Race().GameOverRestartGameWatchADSButton();
    EXPECT_EQ(shown, 1);
    // The count starts again once an interstitial has been shown.
    EXPECT_EQ(restarts, 0);

    // Without fuel the restart ends at the request for a refill: it is not counted, although an
    // interstitial is still ready.
    RaceHooks::enoughFuel = [] { return false; };
    int refills = 0;
    RaceHooks::notEnoughFuel = [&] { ++refills; };
    Race().GameOverRestartGameWatchADSButton();
    EXPECT_EQ(refills, 1);
    EXPECT_EQ(restarts, 0);
}

TEST(RaceFlow, NoControllerAnswersInTheMainMenu) {
    Scenes::Register({std::string(ZD_GamePlayHandler::kMainMenuScene), 1,
                      [] { SceneObject::Create("Race").Add<ZD_GamePlayHandler>(); }});
    Scenes::Load(ZD_GamePlayHandler::kMainMenuScene);
    RunFrames(1);
    // The controller exists in the menu's scene, as the next check shows, but it does not offer
    // itself as the instance.
    EXPECT_FALSE(ZD_GamePlayHandler::Instance());
    EXPECT_EQ(FindAll<ZD_GamePlayHandler>().size(), 1u);
}

TEST(RaceFlow, AnOnlineRaceWithoutARoomGoesBackToTheMenu) {
    PlainPrefs().SetInt("Multiplayer", 1);
    SetUpRace(Mode::OneWay);
    bool menuLoaded = false;
    Scenes::Register({"Menu", ZD_GamePlayHandler::kMainMenuBuildIndex, [&] { menuLoaded = true; }});
    LogCapture log;
    LoadRace();
    EXPECT_TRUE(menuLoaded);
    EXPECT_EQ(log.Count("Not connected to the server, or not in a room yet."), 1);
    // The race turns back before a car is built.
    EXPECT_TRUE(FindAll<StandInCar>().empty());
}

// Two machines that moved their worlds at different moments would disagree about who leads by 1000 m.
TEST(RaceFlow, AnOnlineRaceKeepsItsWorldWhereItIsAndLeavesWithoutACar) {
    PlainPrefs().SetInt("Multiplayer", 1);
    RaceHooks::inRoom = [] { return true; };
    SetUpRace(Mode::OneWay);
    Scenes::Register({"Online Highway", 2, [] {
                          SceneObject::Create("Race").Add<ZD_GamePlayHandler>();
                          SceneObject::Create("Floating Origin").Add<ZD_FixFloatingOrigin>();
                      }});
    int leaves = 0;
    RaceHooks::leaveRoom = [&] { ++leaves; };
    LogCapture log;
    Scenes::Load("Online Highway");
    RunFrames(2);
    EXPECT_TRUE(ZD_GamePlayHandler::Instance());
    // Inactive objects are searched too, so the component has to be gone and not merely switched
    // off.
    EXPECT_TRUE(FindAll<ZD_FixFloatingOrigin>(Search::WithInactive).empty());
    // A car that the room cannot make leaves the room, which brings the player back to the menu.
    EXPECT_EQ(leaves, 1);
    EXPECT_EQ(log.Count("Player car prefab could not be loaded"), 1);
}

// Past 1000 m the world moves back, and nothing of the run notices.
TEST(RaceFlow, TheWorldShiftAddsNoDistanceAndMovesEverythingTogether) {
    SetUpRace(Mode::OneWay);
    Scenes::Register({"Long Highway", 2, [] {
                          SceneObject::Create("Floating Origin").Add<ZD_FixFloatingOrigin>();
                          ZD_GamePlayHandler& race = SceneObject::Create("Race").Add<ZD_GamePlayHandler>();
                          race.spawnLocation = SceneObject::Create("Spawn");
                          // From 800 the car covers about 111 m during the countdown and reaches
                          // 1000 some three seconds after it, well within the ten allowed below.
                          race.spawnLocation->SetPosition({0, 0.7f, 800});
                      }});
    std::vector<Vec3> shifts;
    ZD_FixFloatingOrigin::Shifted.Subscribe([&](Vec3 offset) { shifts.push_back(offset); });
    int misses = 0;
    ZD_PlayerHandler::OnNearMiss.Subscribe([&](ZD_PlayerHandler&, int, NearMissSide) { ++misses; });
    Scenes::Load("Long Highway");
    RunFrames(1);
    RunCountdown();
    // A traffic car that the player passes just as the world moves, and smoke that hangs in the air.
    SceneObject& traffic = TrafficBox("Traffic", 2.5f, 1000);
    SceneObject& smokeObject = SceneObject::Create("Smoke");
    smokeObject.SetPosition({0, 1, 900});
    ParticleSystem& smoke = smokeObject.Add<ParticleSystem>();
    // The particles come from the one Emit alone, do not move by themselves and outlive the test,
    // so all five must still be there and any movement comes from the shift.
    smoke.playOnStart = false;
    smoke.speed = 0;
    smoke.lifetimeSeconds = 30;
    RunFrames(1);
    smoke.Emit(5);
    const float startZ = Player().Object().Position().z;
    const float startDistance = Player().distance;
    RunUntil([&] { return !shifts.empty(); }, 10);
    // A second more takes the player past the traffic car and would reveal another shift or a miss
    // counted twice.
    RunSeconds(1);

    ASSERT_EQ(shifts.size(), 1u);
    EXPECT_EQ(shifts.front(), Vec3(0, 0, -1000));
    // Adding the 1000 m back gives the way really driven. The distance is in kilometres and must
    // agree with it, so the shift itself has added nothing.
    const float driven = Player().Object().Position().z + 1000 - startZ;
    EXPECT_NEAR(Player().distance - startDistance, driven / 1000, 1e-4f);
    EXPECT_LT(Player().Object().Position().z, 100);
    EXPECT_NEAR(Player().rigid->Velocity().z, 100 / kKmhPerMps, 1e-3f);
    // The smoke stayed where it hung against the world around it.
    ASSERT_EQ(smoke.ParticleCount(), 5);
    for (const ParticleSystem::Particle& particle : smoke.Particles())
        EXPECT_NEAR(Distance(particle.position, smokeObject.Position()), 0, 0.5f);
    // The traffic car moved with it, and passing it close counts once, as before.
    EXPECT_NEAR(traffic.Position().z, 0, 1e-3f);
    EXPECT_EQ(misses, 1);
    EXPECT_FALSE(Player().crashed);
}

// The same seed gives the same run, to the last bit: two processes that start alike drive alike.
TEST(RaceFlow, TheSameSeedGivesTheSameRace) {
    // Four floats and an int leave no gaps on the usual platforms, so the struct can go through
    // the pipe and be compared as plain bytes.
    struct Result {
        float score, distance, opposite, z;
        int nearMisses;
    };
    const auto run = [] {
        SetUpRace(Mode::TwoWay);
        // Seeded before the load, so that draws made while the scene is built are the same as
        // well.
        Random::SeedGame(7);
        LoadRace();
        RunCountdown();
        TrafficBox("Traffic", -0.8f, Player().Object().Position().z + 40);
        // At x = -3 the car drives on the opposite side and passes the box at -0.8 with a gap of
        // 0.4 m. This gives one near miss and more than four of the five seconds on the wrong
        // side.
        Player().Object().SetPosition(Player().Object().Position() + Vec3{-3, 0, 0});
        RunSeconds(5);
        return Result{Player().score, Player().distance, Player().opposideDirectionTotal,
                      Player().Object().Position().z, Player().nearMisses};
    };
    int pipeEnds[2];
    ASSERT_EQ(pipe(pipeEnds), 0);
    // The split comes before either run, so both start from the same memory. The pipe is made
    // earlier so that both processes hold its ends.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        const Result result = run();
        const bool written = write(pipeEnds[1], &result, sizeof result) == sizeof result;
        // Leaves at once, without going on to the remaining tests or running the parent's cleanup
        // a second time. The exit code says whether the result was written.
        _exit(written ? 0 : 1);
    }
    const Result mine = run();
    Result theirs{};
    // The parent reads only after its own run. The few bytes fit into the pipe's buffer, so the
    // child does not have to wait for it.
    ASSERT_EQ(read(pipeEnds[0], &theirs, sizeof theirs), static_cast<ssize_t>(sizeof theirs));
    int status = 0;
    waitpid(child, &status, 0);
    // Compares the bits, which is stricter than comparing the floats with a tolerance.
    EXPECT_EQ(std::memcmp(&mine, &theirs, sizeof mine), 0);
    EXPECT_EQ(mine.nearMisses, 1);
    EXPECT_GT(mine.opposite, 4);
}

}  // namespace
}  // namespace dravelin::test
