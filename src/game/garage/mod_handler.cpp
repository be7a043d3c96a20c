/*
 * Runs the modification menu: each frame it finds the applier of the car on show, enables the
 * category buttons that car can use, and fills the performance bars and level labels. The current
 * car's name and the records are fetched anew from the database before they are used, so a
 * purchase shows up without any notification. Measures does the arithmetic from a controller and
 * optional levels and needs no menu instance. The remaining methods hand screen input on to the
 * showroom camera, the decal manager or the category panels.
 */
#include "game/garage/mod_handler.h"

#include <algorithm>

#include "engine/core/text.h"
#include "engine/scene/lookup.h"
#include "game/garage/decal_manager.h"
#include "game/garage/main_menu_handler.h"
#include "game/garage/mod_applier.h"
#include "game/garage/neon_manager.h"
#include "game/garage/paint_manager.h"
#include "game/garage/showroom_camera.h"
#include "game/garage/siren_manager.h"
#include "game/garage/spoiler_manager.h"
#include "game/garage/upgrade_manager.h"
#include "game/garage/wheel_manager.h"
#include "vehicle/car_controller.h"

namespace dravelin {

namespace {

// The measure at which each bar is full: newton-metres, steering help, newton-metres, km/h.
constexpr float kFullTorque = 1000;
constexpr float kFullHandling = 1;
constexpr float kFullBrake = 6000;
constexpr float kFullSpeed = 400;
// What one level adds to the measure shown.
constexpr float kTorquePerLevel = 10;
// Steering help is full at 1, so a level adds a twentieth of the scale: level 3 adds 0.15.
constexpr float kHandlingPerLevel = 1.0f / 20;
constexpr float kBrakePerLevel = 100;
constexpr float kSpeedPerLevel = 10;
constexpr float kShortestBar = 0.1f;

// Maps 0..1 onto 0.1..1, so even a zero measure shows a stub of bar. A fraction of 0.5 gives 0.1 +
// 0.9 × 0.5 = 0.55, and 1.3 is clamped to a full bar.
float Bar(float fraction) {
    return kShortestBar + (1 - kShortestBar) * std::clamp(fraction, 0.0f, 1.0f);
}

ZD_ModHandler::Measure MeasureOf(float stock, int level, float perLevel, float full) {
    const float value = level >= 1 ? stock + perLevel * static_cast<float>(level) : stock;
    return {value, Bar(value / full)};
}

// Called every frame, so the label is assigned only when its text really changes. Either widget
// may be absent.
void Show(const Ref<Slider>& bar, const Ref<Text>& label, const ZD_ModHandler::Measure& measure) {
    if (bar) bar->SetValue(measure.bar);
    if (label) {
        const std::string text = FormatNumber(measure.value);
        if (label->text != text) label->text = text;
    }
}

void SetText(const Ref<Text>& label, const std::string& text) {
    if (label && label->text != text) label->text = text;
}

}  // namespace

// Without levels, a default-made record supplies them. OnUpdate reads the result by position, so
// the order here must match its calls to Show.
std::array<ZD_ModHandler::Measure, 4> ZD_ModHandler::Measures(const CarController& car, const CarProperty* levels) {
    const CarProperty stock;
    const CarProperty& at = levels ? *levels : stock;
    return {MeasureOf(car.maxEngineTorque, at.carCurrentPowerLvl, kTorquePerLevel, kFullTorque),
            MeasureOf(car.steerHelperAngularVelStrength, at.carCurrentGripLvl, kHandlingPerLevel, kFullHandling),
            MeasureOf(car.brakeTorque, at.carCurrentBrakeLvl, kBrakePerLevel, kFullBrake),
            MeasureOf(car.maxSpeed, at.carCurrentSpeedLvl, kSpeedPerLevel, kFullSpeed)};
}

// Inactive objects are included, so the menu is found even while it is closed. The search runs on
// every call; nothing is cached.
Ref<ZD_ModHandler> ZD_ModHandler::Instance() {
    return FindFirst<ZD_ModHandler>(Search::WithInactive);
}

// A new category panel has to join this list, or it stays open when another one is chosen. Null
// closes them all.
void ZD_ModHandler::ChooseClass(SceneObject* activeClass) {
    for (const Ref<SceneObject>& panel : {wheelClass, upgradesClass, paintClass, glassClass, spoilerClass, neonClass,
                                          sirenClass, decalsClass, modificationClass, olderShopClass}) {
        if (panel) panel->SetActive(false);
    }
    if (activeClass) activeClass->SetActive(true);
}

// Like the two setters below, this does nothing when no showroom camera is found.
void ZD_ModHandler::ToggleAutoRotation(bool state) {
    if (const Ref<ZD_ShowroomCamera> camera = FindFirst<ZD_ShowroomCamera>()) camera->orbitingNow = state;
}

void ZD_ModHandler::SetHorizontal(float hor) {
    if (const Ref<ZD_ShowroomCamera> camera = FindFirst<ZD_ShowroomCamera>()) camera->orbitX = hor;
}

void ZD_ModHandler::SetVertical(float ver) {
    if (const Ref<ZD_ShowroomCamera> camera = FindFirst<ZD_ShowroomCamera>()) camera->orbitY = ver;
}

// Sets the slot and nothing else. Without an applier or a decal manager the choice is dropped.
void ZD_ModHandler::SetDecalIndex(int index) {
    if (!currentApplier) return;
    if (const Ref<ZD_VehicleUpgrade_DecalManager> decals =
            currentApplier->Object().GetInChildren<ZD_VehicleUpgrade_DecalManager>()) {
        decals->selectedIndex = index;
    }
}

void ZD_ModHandler::CustoInfo() {
    ccn = Database::Instance().CurrentCar();
    prop = Database::Instance().CarCustomizationInfos();
}

void ZD_ModHandler::OnUpdate() {
    const Ref<ZD_MainMenuHandler> showroom = ZD_MainMenuHandler::Instance();
    if (!showroom) return;
    CustoInfo();
    // The applier object named by the showroom comes first; the current car's children are
    // searched only if that leaves none.
    if (showroom->currentApplier) currentApplier = showroom->currentApplier->Get<ZD_ModApplier>();
    if (!currentApplier && showroom->currentCar) {
        currentApplier = showroom->currentCar->Object().GetInChildren<ZD_ModApplier>();
    }
    // The controller supplies the base figures for the bars, so nothing below can run without it.
    if (!currentApplier || !currentApplier->Controller()) return;
    // A category is open only to a car that carries its part; the chassis tuning is open to every car.
    const auto openTo = [](const Ref<Selectable>& button, bool carried) {
        if (button) button->interactable = carried;
    };
    openTo(upgradeButton, static_cast<bool>(currentApplier->UpgradeManager()));
    openTo(decalsButton, static_cast<bool>(currentApplier->DecalManager()));
    openTo(spoilersButton, static_cast<bool>(currentApplier->SpoilerManager()));
    openTo(sirensButton, static_cast<bool>(currentApplier->SirenManager()));
    openTo(neonsButton, static_cast<bool>(currentApplier->NeonManager()));
    openTo(rimButton, static_cast<bool>(currentApplier->WheelManager()));
    openTo(bodyPaintButton, static_cast<bool>(currentApplier->PaintManager()));

    const auto found = prop.find(ccn);
    const bool hasRecord = found != prop.end();
    // The levels count only on the current car: another car on show is measured as it stands.
    const bool showsCurrentCar = showroom->ShownCarName() == ccn;
    // Null makes Measures fall back to a default record. The pointer leads into `prop`, which the
    // next CustoInfo replaces, so it must not be kept beyond this call.
    const auto measures =
        Measures(*currentApplier->Controller(), hasRecord && showsCurrentCar ? &found->second : nullptr);
    Show(engine, engineText, measures[0]);
    Show(handling, handlingText, measures[1]);
    Show(brake, brakeText, measures[2]);
    Show(speed, speedText, measures[3]);

    if (!hasRecord || !currentApplier->UpgradeManager()) return;
    // The engine label stands for the whole group: while it is absent or inactive, the other four
    // are not refreshed either.
    if (!engineUpgradeLevel || !engineUpgradeLevel->Object().IsActive()) return;
    const CarProperty& car = found->second;
    SetText(engineUpgradeLevel, std::to_string(car.carCurrentPowerLvl));
    SetText(handlingUpgradeLevel, std::to_string(car.carCurrentGripLvl));
    SetText(brakeUpgradeLevel, std::to_string(car.carCurrentBrakeLvl));
    SetText(speedUpgradeLevel, std::to_string(car.carCurrentSpeedLvl));
    // Nitro is shown as a switch: level 0 reads OFF, and levels 1, 2 and 3 all read ON.
    SetText(nosUpgradeLevel, std::string(car.carCurrentNitroLvl >= 1 ? kNitroOn : kNitroOff));
}

}  // namespace dravelin
