/*
 * Answers the race handler's pause and resume events: it shows or hides the pause menu and, in a
 * single-player race, stops or restarts game time and sound. Resume, restart and leave are handed
 * to the race handler, while the options and sound buttons only swap panels here.
 */
#include "game/hud/ui_options_handler.h"

#include "engine/audio/audio_listener.h"
#include "engine/core/time.h"
#include "engine/prefs/preference_store.h"
#include "engine/scene/lookup.h"
#include "game/car/car_camera.h"
#include "game/race/gameplay_handler.h"
#include "game/race/player_handler.h"

namespace dravelin {
namespace {

// A preference that was never set reads as 0 and so counts as single player.
bool SinglePlayer() {
    return PlainPrefs().GetInt("Multiplayer", 0) != 1;
}

void SetShown(const Ref<SceneObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace

void ZD_UIOptionsHandler::OnEnable() {
    ZD_GamePlayHandler::OnPaused.Subscribe(this, &ZD_UIOptionsHandler::Paused);
    ZD_GamePlayHandler::OnResumed.Subscribe(this, &ZD_UIOptionsHandler::Resumed);
    SetShown(restartButton, SinglePlayer());
}

void ZD_UIOptionsHandler::OnDisable() {
    ZD_GamePlayHandler::OnPaused.Unsubscribe(this);
    ZD_GamePlayHandler::OnResumed.Unsubscribe(this);
}

void ZD_UIOptionsHandler::Paused() {
    // The finish pauses too; then the results panel is what the player sees, and the pause menu stays away.
    const Ref<ZD_GamePlayHandler> race = ZD_GamePlayHandler::Instance();
    const bool runEnded = race && race->player && race->player->crashed;
    if (!runEnded) {
        SetShown(pausedMenu, true);
        SetShown(pausedButtons, true);
    }
    // Outside the check above, so a finished single-player run is frozen too. In multiplayer the
    // clock and the sound go on.
    if (SinglePlayer()) {
        AudioListener::SetPaused(true);
        Time::SetScale(0);
    }
}

void ZD_UIOptionsHandler::Resumed() {
    SetShown(pausedMenu, false);
    SetShown(pausedButtons, false);
    // Undoes the freeze under the same test as Paused, so the preference has to read the same at
    // both moments.
    if (SinglePlayer()) {
        AudioListener::SetPaused(false);
        Time::SetScale(1);
    }
}

// Closes nothing itself: the menus go away when OnResumed reaches Resumed.
void ZD_UIOptionsHandler::ResumeGame() {
    if (const Ref<ZD_GamePlayHandler> race = ZD_GamePlayHandler::Instance()) race->Paused();
}

void ZD_UIOptionsHandler::RestartGame() {
    if (const Ref<ZD_GamePlayHandler> race = ZD_GamePlayHandler::Instance()) race->GameOverRestartGameWatchADSButton();
}

void ZD_UIOptionsHandler::MainMenu() {
    if (const Ref<ZD_GamePlayHandler> race = ZD_GamePlayHandler::Instance()) race->GameOverMainMenuWatchADSButton();
}

// One of the two at a time, so that they never overlap.
void ZD_UIOptionsHandler::OptionsMenu(bool state) {
    SetShown(optionsMenu, state);
    SetShown(pausedButtons, !state);
}

// Shares pausedButtons with OptionsMenu, so closing either submenu brings the same buttons back.
void ZD_UIOptionsHandler::SoundMenu(bool state) {
    SetShown(soundMenu, state);
    SetShown(pausedButtons, !state);
}

void ZD_UIOptionsHandler::ChangeCamera() {
    if (const Ref<ZD_CarCamera> camera = FindFirst<ZD_CarCamera>()) camera->ChangeCamera();
}

}  // namespace dravelin
