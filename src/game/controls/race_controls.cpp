/*
 * Connects the state of the race with the driving controls. OnCreate applies the stored control
 * type, gives MobileControls its test for a started race and subscribes to the race's events. A
 * start or a death makes the MobileControls found in the scene check themselves again, and a spawn
 * sets up the needles of the new car. OnUpdate polls the flash and camera keys.
 */
#include "game/controls/race_controls.h"

#include "engine/input/input.h"
#include "engine/prefs/preference_store.h"
#include "engine/scene/lookup.h"
#include "engine/scene/scene_object.h"
#include "game/controls/dash_needles.h"
#include "game/controls/ui_controller_type.h"
#include "game/controls/ui_horn.h"
#include "game/race/gameplay_handler.h"
#include "game/race/player_handler.h"
#include "vehicle/mobile_controls.h"
#include "vehicle/vehicle_manager.h"
#include "vehicle/vehicle_settings.h"

namespace dravelin {

namespace {

// A pause counts as not running here, unlike in the test given to MobileControls, which looks at
// gameStarted alone. Without a race handler the answer is no.
bool RaceRuns() {
    const Ref<ZD_GamePlayHandler> race = ZD_GamePlayHandler::Instance();
    return race && race->gameStarted && !race->paused;
}

}  // namespace

void RaceControls::ApplyStoredControllerType() {
    const int stored = PlainPrefs().GetInt(ZD_UIController_Type::kPreference, 0);
    // Checked before the cast, so a stored number outside the range leaves the current controller
    // as it is.
    if (stored < 0 || stored > static_cast<int>(MobileController::Joystick)) return;
    VehicleSettings::SetController(static_cast<MobileController>(stored));
}

void RaceControls::ChangeView() {
    if (!RaceRuns()) return;
    VehicleManager::ChangeCamera();
}

void RaceControls::OnCreate() {
    ApplyStoredControllerType();
    MobileControls::Running = [] {
        const Ref<ZD_GamePlayHandler> race = ZD_GamePlayHandler::Instance();
        return race && race->gameStarted;
    };
    ZD_GamePlayHandler::OnRaceStarted.Subscribe(this, [] { CheckAll(); });
    ZD_GamePlayHandler::OnPlayerDied.Subscribe(this, [](ZD_PlayerHandler&, const RaceEarnings&) { CheckAll(); });
    ZD_GamePlayHandler::OnPlayerSpawned.Subscribe(this, [](ZD_PlayerHandler& player) { NeedleKur(player.Object()); });
}

void RaceControls::CheckAll() {
    for (const Ref<MobileControls>& controls : FindAll<MobileControls>()) controls->Check();
}

void RaceControls::OnUpdate() {
    if (flash) {
        if (Input::GetKeyDown(kFlashKey) && RaceRuns()) flash->Press();
        // The release does not ask whether the race runs: a key pressed before a pause and let go
        // during it must still end the press.
        if (Input::GetKeyUp(kFlashKey) && flash->isPressing) flash->Release();
    }
    if (Input::GetKeyDown(kCameraKey)) ChangeView();
}

}  // namespace dravelin
