/*
 * Runs one race from the loading of the scene to the saved result. OnCreate resets clock and sound
 * and reads the chosen mode; OnStart spawns the car and, offline, starts the countdown that ends
 * in StartRace. A crash comes in through CrashedPlayer and, after a delay, leads to FinishRace,
 * which stores the score if it beats the mode's record. The online steps, advertisements and fuel
 * go through RaceHooks, where an unset hook is passed over. gameStarted is true from StartRace
 * until a crash, and the comparison with the opponent runs only in that time.
 */
#include "game/race/gameplay_handler.h"

#include <cmath>

#include "engine/audio/audio_listener.h"
#include "engine/core/log.h"
#include "engine/core/maths.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/prefs/preference_store.h"
#include "engine/scene/lookup.h"
#include "engine/scene/resources.h"
#include "engine/scene/scenes.h"
#include "engine/scene/template.h"
#include "game/common/create_audio_source.h"
#include "game/common/roadwisp_properties.h"
#include "game/race/fix_floating_origin.h"
#include "game/race/pilot_driver.h"
#include "game/race/player_handler.h"
#include "game/race/race_driving.h"
#include "game/race/race_hooks.h"
#include "game/race/vehicle_car_link.h"
#include "game/record/database.h"
#include "vehicle/vehicle_manager.h"

namespace dravelin {
namespace {

constexpr int kModeCount = 4;

// The record's best score of each mode, in the order of the modes.
struct BestScore {
    int (Database::*get)() const;
    void (Database::*set)(int);
};
// FinishRace indexes this with the value of Mode, so a new mode needs its row at the same position
// and a higher kModeCount.
constexpr BestScore kBestScores[kModeCount] = {
    {&Database::BestScoreOneWay, &Database::SetBestScoreOneWay},
    {&Database::BestScoreTwoWay, &Database::SetBestScoreTwoWay},
    {&Database::BestScoreTimeAttack, &Database::SetBestScoreTimeAttack},
    {&Database::BestScoreBomb, &Database::SetBestScoreBomb},
};

// Stricter than Online(): 1 alone passes here, while there any value but 0 does.
bool OnlinePreference() {
    return PlainPrefs().GetInt("Multiplayer", 0) == 1;
}

}  // namespace

Ref<ZD_GamePlayHandler> ZD_GamePlayHandler::Instance() {
    // The scene is checked before the lookup, so callers must be ready for null in the menu.
    if (Scenes::Active().Name() == kMainMenuScene) return nullptr;
    return FindCached<ZD_GamePlayHandler>();
}

std::string_view ZD_GamePlayHandler::ModeName(Mode mode) {
    switch (mode) {
        case Mode::OneWay:
            return "OneWay";
        case Mode::TwoWay:
            return "TwoWay";
        case Mode::TimeAttack:
            return "TimeAttack";
        case Mode::Bomb:
            return "Bomb";
    }
    // Reached only by a value outside the enumerators, which then goes by the first mode's name.
    return "OneWay";
}

bool ZD_GamePlayHandler::Online() const {
    return PlainPrefs().GetInt("Multiplayer", 0) != 0;
}

void ZD_GamePlayHandler::OnCreate() {
    RaceDriving::InstallOnEveryCar();
    PilotDriver::Attach();
    Time::SetScale(1);
    // The sound starts from silence, and OnUpdate raises it from here.
    AudioListener::SetVolume(0);
    AudioListener::SetPaused(false);
    gameStarted = false;
    StartMusic();

    selectedCarIndex = PlainPrefs().GetInt("SelectedPlayerCarIndex", 0);
    selectedModeIndex = PlainPrefs().GetInt("SelectedModeIndex", 0);
    // The cast turns a negative index into a huge one, so a single comparison rejects both ends:
    // -1 becomes far more than 4, and 4 itself is not below 4. In both cases mode keeps its
    // earlier value and stays a valid index into kBestScores.
    if (static_cast<unsigned>(selectedModeIndex) < kModeCount) mode = static_cast<Mode>(selectedModeIndex);

    if (!OnlinePreference()) return;
    // An unset inRoom hook counts as not being in a room.
    if (!(RaceHooks::inRoom && RaceHooks::inRoom())) {
        Log::Error("Not connected to the server, or not in a room yet. Returning to the main menu...");
        Scenes::Load(kMainMenuBuildIndex);
        return;
    }
    // Each machine would move its world at its own moment, and the cars' positions would no longer agree.
    if (const Ref<ZD_FixFloatingOrigin> origin = FindFirst<ZD_FixFloatingOrigin>(Search::WithInactive))
        origin->Destroy();
}

void ZD_GamePlayHandler::StartMusic() {
    const auto settings = ZD_RoadwispProperties::Instance();
    if (!settings || settings->gameplayClips.empty()) return;
    AudioSource& music =
        ZD_CreateAudioSource::NewAudioSource(Object(), "GamePlay Soundtrack", 0, 0, kMusicVolume,
                                             Random::Game().Pick(settings->gameplayClips), true, true, false);
    // The saved volume replaces the one the source was made with; kMusicVolume is only the
    // fallback.
    music.volume = PlainPrefs().GetFloat("MusicVolume", kMusicVolume);
    music.ignoreListenerPause = true;
    gameplaySoundtrack = music;
}

void ZD_GamePlayHandler::OnDestroy() {
    // The finish stops the clock and the sound; whatever the player goes to next runs again.
    Time::SetScale(1);
    AudioListener::SetPaused(false);
    // The next race may already have taken the hooks over.
    for (const Ref<ZD_GamePlayHandler>& other : FindAll<ZD_GamePlayHandler>(Search::WithInactive)) {
        if (other != this) return;
    }
    PilotDriver::Detach();
}

void ZD_GamePlayHandler::OnStart() {
    // SpawnCar stands first in the condition because it must run online too; the countdown follows
    // only offline, and only when there is a car.
    if (SpawnCar() && PlainPrefs().GetInt("Multiplayer", 0) == 0) StartRoutine(StartRaceDelayed());
}

// On failure this has already called MainMenu before it returns false, so the caller only has to
// stop.
bool ZD_GamePlayHandler::SpawnCar() {
    const std::string car = Database::Instance().CurrentCar();
    const Vec3 at = spawnLocation ? spawnLocation->Position() : Vec3{};
    const Quat facing = spawnLocation ? spawnLocation->Rotation() : Quat{};
    if (Online()) {
        // The first to come into the room starts in the spawn's lane, the second in the next lane to the right: each
        // in the middle of a lane, both on the carriageway that runs their way (half a lane either side of the spawn
        // would put one on the centre line, against the oncoming traffic of the two-way race).
        const int place = RaceHooks::startPlace ? RaceHooks::startPlace() : 0;
        // The spawn point itself is moved, and before the car is asked for: place 0 leaves it
        // where it is, place 1 puts it 3.5 m to the right.
        if (spawnLocation) spawnLocation->SetPosition(at + kRight * (kOnlineStartSpacing * static_cast<float>(place)));
        if (RaceHooks::spawnNetworkCar) player = RaceHooks::spawnNetworkCar(car);
        // Without a car the opponent would wait for an announcement that never comes: leave the room instead.
        if (!player) {
            Log::Error("Player car prefab could not be loaded from Resources: {}", car);
            MainMenu();
            return false;
        }
        player->canCrash = false;
        ApplyStartState();
        if (RaceHooks::announceSpawn) RaceHooks::announceSpawn(*player);
    } else {
        const auto recipe = Resources::Load<const Template>(car);
        if (!recipe) {
            Log::Error("Player car prefab could not be loaded from Resources: {}", car);
            MainMenu();
            return false;
        }
        // Built inactive and checked before it comes to life, so that nothing of it runs for a car that cannot race.
        SceneObject& root = recipe->Build();
        // A prefab that brings its own CarLink keeps it; one with just a CarController gets the
        // adapter. With neither, the car is refused below.
        if (!root.Get<CarLink>() && root.Get<CarController>()) root.Add<VehicleCarLink>();
        if (!root.Get<CarLink>()) {
            Log::Error("Player car prefab has no car controller component: {}", car);
            root.Destroy();
            MainMenu();
            return false;
        }
        // Pose and canCrash are set while the object is still inactive, so whatever runs on
        // activation finds them in place.
        root.SetPose(at, facing);
        ZD_PlayerHandler& handler = root.GetOrAdd<ZD_PlayerHandler>();
        handler.canCrash = true;
        root.SetActive(true);
        // The player's keys and on-screen controls drive it, and the gauges and flash buttons read it.
        if (const Ref<CarController> car = root.Get<CarController>()) {
            VehicleManager::RegisterPlayerVehicle(*car, false, car->EngineRunning());
        }
        player = handler;
        ApplyStartState();
    }
    // Listeners get a car that already has its start speed and its controls locked; the lamps are
    // switched only after the physics step that CheckDayTime waits for.
    OnPlayerSpawned.Raise(*player);
    return static_cast<bool>(player);
}

// Needs player to be set, which both branches of SpawnCar do first. With the default minimumSpeed
// the car rolls off at 20 / 1.75, about 11.4 m/s, and stays locked until StartRace.
void ZD_GamePlayHandler::ApplyStartState() {
    if (player->rigid) player->rigid->SetVelocity(kForward * (minimumSpeed / kStartSpeedDivisor));
    if (player->carController) player->carController->SetCanControl(false);
    StartRoutine(CheckDayTime());
}

Routine ZD_GamePlayHandler::CheckDayTime() {
    co_await PhysicsStep();
    // Tested again after the wait, as the car may have gone in the meantime.
    if (player && player->carController) {
        player->carController->SetLowBeam(true);
        player->carController->SetHighBeam(false);
    }
}

Routine ZD_GamePlayHandler::StartRaceDelayed() {
    OnCountDownStarted.Raise();
    co_await Seconds(kCountdownSeconds);
    StartRace();
}

void ZD_GamePlayHandler::StartRace() {
    gameStarted = true;
    // The car has been rolling since it was spawned, so its previous position is taken afresh at
    // the start.
    if (player) player->previousPosition = player->Object().Position();
    if (player && player->carController) player->carController->SetCanControl(true);
    OnRaceStarted.Raise();
}

void ZD_GamePlayHandler::OnUpdate() {
    const float target = PlainPrefs().GetFloat("MasterVolume", 1);
    if (AudioListener::Volume() < 1 && !paused && Time::SinceSceneLoad() > kFadeInDelaySeconds) {
        // The frame time is the largest step, so reaching a target of 0.6 from silence takes 0.6
        // s.
        AudioListener::SetVolume(MoveTowards(AudioListener::Volume(), target, Time::Delta()));
    }
    if (OnlinePreference()) CheckNetworkPlayers();
}

void ZD_GamePlayHandler::CheckNetworkPlayers() {
    if (!gameStarted || !player || !player2) return;
    // Positive while the player leads: z = 350 against 240 gives 110, which is over the default
    // maxDistance of 100 and announces the win.
    overtakingDistance = player->Object().Position().z - player2->Object().Position().z;
    player->distanceToNextPlayer = overtakingDistance;
    if (overtakingDistance > maxDistance && RaceHooks::announceWin) RaceHooks::announceWin(*player);
}

void ZD_GamePlayHandler::CrashedPlayer(ZD_PlayerHandler& crashed, const RaceEarnings& scores) {
    // Cleared before the event, so its listeners already find the race over.
    gameStarted = false;
    OnPlayerDied.Raise(crashed, scores);
    StartRoutine(FinishRaceDelayed(kFinishDelaySeconds));
}

// Real time: a crash may have stopped the game clock.
Routine ZD_GamePlayHandler::FinishRaceDelayed(float seconds) {
    co_await RealSeconds(seconds);
    FinishRace();
}

void ZD_GamePlayHandler::FinishRace() {
    // Only the event goes out; paused keeps its value. It is raised even without a player, who is
    // needed just for the record.
    OnPaused.Raise();
    if (!player) return;
    // The fraction is dropped, not rounded: 1999.9 counts as 1999, and against a record of 1999
    // nothing is saved, since an equal score does not beat it.
    const int score = static_cast<int>(std::trunc(player->score));
    Database& record = Database::Instance();
    const BestScore best = kBestScores[static_cast<int>(mode)];
    if (score <= (record.*best.get)()) return;
    (record.*best.set)(score);
    record.Save(true);
    if (RaceHooks::reportBestScore) RaceHooks::reportBestScore(ModeName(mode), score);
}

void ZD_GamePlayHandler::Paused() {
    const bool wasPaused = paused;
    // Flipped before the event is raised, so a listener that reads paused sees the new state.
    paused = !paused;
    if (wasPaused) {
        OnResumed.Raise();
    } else {
        OnPaused.Raise();
    }
}

void ZD_GamePlayHandler::MainMenu() {
    // Online, leaving the room takes the place of loading the menu: no scene is loaded here.
    if (Online()) {
        if (RaceHooks::leaveRoom) RaceHooks::leaveRoom();
        return;
    }
    Scenes::Load(kMainMenuBuildIndex);
}

void ZD_GamePlayHandler::RestartGame() {
    if (OnlinePreference()) return;
    Scenes::Load(Scenes::Active().Name());
}

void ZD_GamePlayHandler::GameOverMainMenuWatchADSButton() {
    // The way to the menu is handed over as a callback, so with the hook set it is the hook that
    // decides when to go on.
    const Action menu = Bind(this, &ZD_GamePlayHandler::MainMenu);
    if (RaceHooks::showInterstitial) {
        RaceHooks::showInterstitial(menu);
    } else {
        menu();
    }
}

void ZD_GamePlayHandler::GameOverRestartGameWatchADSButton() {
    if (RaceHooks::enoughFuel && !RaceHooks::enoughFuel()) {
        if (RaceHooks::notEnoughFuel) RaceHooks::notEnoughFuel();
        return;
    }
    if (RaceHooks::showInterstitial && RaceHooks::playAgainCount) {
        // A reference, so the increment and the reset reach the hook's own counter. The first
        // restart makes it 1 and goes straight on; the second makes it 2 and shows an interstitial
        // if one is ready. If none is, the count keeps growing, and the next restart that finds
        // one ready shows it.
        int& restarts = RaceHooks::playAgainCount();
        ++restarts;
        const bool ready = RaceHooks::interstitialReady && RaceHooks::interstitialReady();
        if (ready && restarts >= kRestartsPerInterstitial) {
            restarts = 0;
            RaceHooks::showInterstitial(Bind(this, &ZD_GamePlayHandler::RestartGameTest));
            return;
        }
    }
    RestartGame();
}

}  // namespace dravelin
