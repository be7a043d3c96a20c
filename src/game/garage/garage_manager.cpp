#include "game/garage/garage_manager.h"

#include "engine/core/lists.h"
#include "engine/core/log.h"
#include "game/garage/garage_hooks.h"
#include "game/record/database.h"
#include "game/record/game_config.h"

namespace dravelin {

void GarageManager::OnStart() {
    FirstCarSpawn(true, "");
}

void GarageManager::AddCar(const std::string& carName) {
    Database& record = Database::Instance();
    // The record refuses a car that already has a customisation entry; a paid car is owned all the same.
    if (!record.AddCar(carName)) {
        std::vector<std::string> owned = record.Cars();
        if (AddUnique(owned, carName)) {
            record.SetCars(owned);
            Database::OwnedCarsChanged.Raise();
        }
    }
    CarMap cars = record.CarCustomizationInfos();
    CarProperty fresh;
    fresh.carName = carName;
    cars[carName] = fresh;
    record.SetCarCustomizationInfos(cars);
    record.SetCurrentCar(carName);
    if (GarageHooks::addFuelRecord) GarageHooks::addFuelRecord(carName);
    record.Save(true);
    Log::Info("{} alindi", carName);
    if (GarageHooks::saveUserData) GarageHooks::saveUserData();
}

void GarageManager::FirstCarSpawn(bool bought, const std::string& carName) {
    const std::string name = bought ? Database::Instance().CurrentCar() : carName;
    selectCarIndex = GameConfig::GetCarID(name);
}

void GarageManager::ShowCar(const std::string& carName, bool isCurrent, SceneObject* currentSelectButton) {
    if (isCurrent && currentSelectButton) currentButton = currentSelectButton;
    selectCarIndex = GameConfig::GetCarID(carName);
}

void GarageManager::CarChanged() {
    if (carChanged.HasListeners()) carChanged.Raise();
}

}  // namespace dravelin
