#pragma once

#include <array>
#include <string_view>

#include "engine/audio/audio_source.h"
#include "engine/core/event.h"
#include "engine/scene/scene_object.h"

namespace dravelin {

class ZD_PlayerHandler;

// Money of one run, in the order distance, near misses, overspeed, opposite direction.
using RaceEarnings = std::array<int, 4>;

// The race scene's controller: spawns the player's car, counts down, hands over control, ends the run and keeps the
// best score. Its events are what the camera and the panels follow.
class ZD_GamePlayHandler : public Component {
public:
    enum class Mode { OneWay = 0, TwoWay = 1, TimeAttack = 2, Bomb = 3 };
    enum class DayOrNight { Day = 0, Night = 1 };

    static constexpr std::string_view kMainMenuScene = "DaduvazIdezOvov";
    static constexpr int kMainMenuBuildIndex = 1;
    static constexpr float kCountdownSeconds = 4;
    static constexpr float kFinishDelaySeconds = 1;
    // Every second restart shows an interstitial when one is ready.
    static constexpr int kRestartsPerInterstitial = 2;
    // The start speed is the minimum speed over this, in m/s.
    static constexpr float kStartSpeedDivisor = 1.75f;
    // The sound fades in after this much game time in the scene, at 1 a second.
    static constexpr float kFadeInDelaySeconds = 0.5f;
    static constexpr float kMusicVolume = 0.35f;
    // The two players of an online race start this far apart across the road: a lane (m), so that neither touches
    // the other's solid copy before the start.
    static constexpr float kOnlineStartSpacing = 3.5f;

    static inline Event<> OnCountDownStarted;
    static inline Event<> OnRaceStarted;
    static inline Event<ZD_PlayerHandler&> OnPlayerSpawned;
    static inline Event<ZD_PlayerHandler&, const RaceEarnings&> OnPlayerDied;
    static inline Event<> OnPaused;
    static inline Event<> OnResumed;

    // The race's controller; none in the main menu, even where one stands.
    static Ref<ZD_GamePlayHandler> Instance();
    static std::string_view ModeName(Mode mode);

    DayOrNight dayOrNight = DayOrNight::Day;
    Mode mode = Mode::OneWay;
    Ref<SceneObject> spawnLocation;
    Ref<ZD_PlayerHandler> player;
    Ref<ZD_PlayerHandler> player2;
    float overtakingDistance = 0;
    float maxDistance = 100;  // m
    int selectedCarIndex = 0;
    int selectedModeIndex = 0;
    bool gameStarted = false;
    bool paused = false;
    float minimumSpeed = 20;
    Ref<AudioSource> gameplaySoundtrack;

    bool SpawnCar();
    // The countdown, then StartRace; an online race runs it when the opponent's car has come.
    Routine StartRaceDelayed();
    void StartRace();
    void CheckNetworkPlayers();
    void CrashedPlayer(ZD_PlayerHandler& crashed, const RaceEarnings& scores);
    void FinishRace();

    // Buttons.
    void Paused();
    void MainMenu();
    void RestartGame();
    void GameOverMainMenuWatchADSButton();
    void GameOverRestartGameWatchADSButton();
    void RestartGameTest() { RestartGame(); }

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    void OnUpdate() override;
    Routine FinishRaceDelayed(float seconds);
    Routine CheckDayTime();
    void ApplyStartState();
    void StartMusic();
    bool Online() const;
};

}  // namespace dravelin
