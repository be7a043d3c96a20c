/*
 * Puts rims on a car model and takes them off again. Initialize finds the car's controller and
 * starts CheckWheel, which picks the stored rim; UpdateWheel does the same for a rim chosen in the
 * garage. Both end in Fit or RestoreStockWheels, which keep `calR` in step with whether a
 * catalogue rim is on.
 */
#include "game/garage/wheel_manager.h"

#include "engine/prefs/preference_store.h"
#include "engine/scene/scene_object.h"
#include "game/car/car_record.h"
#include "game/garage/main_menu_handler.h"
#include "game/garage/wheels_catalogue.h"
#include "game/record/database.h"
#include "vehicle/car_controller.h"
#include "vehicle/vehicle_tuning.h"

namespace dravelin {

void ZD_VehicleUpgrade_WheelManager::Initialize() {
    // Set before the routine starts, as Fit and RestoreStockWheels do nothing without it.
    carController = Object().GetInParent<CarController>();
    StartRoutine(CheckWheel());
}

Routine ZD_VehicleUpgrade_WheelManager::CheckWheel() {
    co_await PhysicsStep();
    int rim = CarProperty::kNone;
    // The database describes only the current car, so when another car is shown its rim comes from
    // the preferences, under a key that begins with the model's root name.
    if (!ZD_MainMenuHandler::ShowsAnotherCar()) {
        if (const std::optional<CarProperty> car = car_record::OfCurrentCar()) rim = car->currentCarJant;
    } else {
        rim = PlainPrefs().GetInt(car_record::RootName(*this) + std::string(kSelectedWheelKey), CarProperty::kNone);
    }
    // A rim tried on but not bought goes when the car is shown again, the stock rim included.
    if (rim != CarProperty::kNone) {
        Fit(rim);
    } else if (calR) {
        RestoreStockWheels();
    }
}

void ZD_VehicleUpgrade_WheelManager::UpdateWheel(int wheelIndex, bool save) {
    if (save) {
        // kNone is stored too, which makes the stock wheels the car's choice.
        car_record::ChangeCurrentCar([wheelIndex](CarProperty& car) { car.currentCarJant = wheelIndex; });
        Database::Instance().Save(true);
    }
    if (wheelIndex != CarProperty::kNone) {
        Fit(wheelIndex);
    } else {
        RestoreStockWheels();
    }
}

void ZD_VehicleUpgrade_WheelManager::Fit(int wheelIndex) {
    const Template* rim = ZD_Wheels::Instance().Rim(wheelIndex);
    // An index outside the catalogue gives no template, and the wheels stay as they are.
    if (!carController || !rim) return;
    VehicleTuning::ChangeWheels(*carController, *rim, true);
    calR = true;
}

void ZD_VehicleUpgrade_WheelManager::RestoreStockWheels() {
    if (!carController) return;
    for (const Ref<CarWheel>& wheel : carController->wheels) {
        if (!wheel || !wheel->model) continue;
        const Ref<SceneObject> holder = wheel->modelHolder ? wheel->modelHolder : wheel->model->Parent();
        // With fewer than two children there is no rim beside the stock wheel, so this wheel needs
        // no change.
        if (!holder || holder->ChildCount() < 2) continue;
        // The stock wheel is the first child; fitted rims follow it.
        for (int k = 1; k < holder->ChildCount(); ++k) holder->Child(k).Destroy();
        holder->Child(0).SetActive(true);
        // The model must not go on referring to a rim that was just destroyed.
        wheel->model = &holder->Child(0);
    }
    calR = false;
}

}  // namespace dravelin
