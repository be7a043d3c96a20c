#include "game/garage/siren_manager.h"

#include "engine/prefs/preference_store.h"
#include "engine/scene/scene_object.h"
#include "game/car/car_body_controller.h"
#include "game/car/car_record.h"
#include "game/record/database.h"

namespace dravelin {

void ZD_VehicleUpgrade_SirenManager::DisableAll() {
    sirens_.Gather(Object());
    sirens_.AllOff();
}

void ZD_VehicleUpgrade_SirenManager::Initialize() {
    DisableAll();
    // Known before the check, so that a showroom car shows its siren the first time too.
    if (const Ref<CarBodyController> body = Object().GetInParent<CarBodyController>()) cName = body->cName;
    const std::optional<CarProperty> car = car_record::OfCurrentCar();
    selectedIndex = car ? car->carPoliceLight : kNeverBought;
    if (selectedIndex == kOn) sirens_.SwitchOn(0);
    // The record read is the current car's: another car in the showroom shows none.
    if (car_record::InMainMenuScene() && cName != Database::Instance().CurrentCar()) sirens_.AllOff();
}

void ZD_VehicleUpgrade_SirenManager::Upgrade(int state) {
    selectedIndex = state;
    sirens_.AllOff();
    if (state == kOn) sirens_.SwitchOn(0);
    PlainPrefs().SetInt(car_record::RootName(*this) + std::string(kSelectedSirenKey), state);
}

}  // namespace dravelin
