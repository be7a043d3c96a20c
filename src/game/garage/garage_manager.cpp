/*
 * Enters a bought car in the player's record and keeps the index of the car on show, next to some
 * tools for trying the garage out. AddCar does the whole purchase entry in one run: ownership,
 * customisation, current car, fuel, save, then upload. Lists from the Database are changed as
 * local copies, so an edit counts only once it is handed back through the matching setter.
 */
#include "game/garage/garage_manager.h"

#include <algorithm>
#include <cmath>

#include "engine/core/lists.h"
#include "engine/core/log.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "game/account/online_requests.h"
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
        // The list is written and the event raised only if the name was really added, so a car
        // owned already causes neither.
        if (AddUnique(owned, carName)) {
            record.SetCars(owned);
            Database::OwnedCarsChanged.Raise();
        }
    }
    CarMap cars = record.CarCustomizationInfos();
    CarProperty fresh;
    fresh.carName = carName;
    // This replaces an entry the car may already have, so a bought car starts from default
    // customisation.
    cars[carName] = fresh;
    record.SetCarCustomizationInfos(cars);
    record.SetCurrentCar(carName);
    if (GarageHooks::addFuelRecord) GarageHooks::addFuelRecord(carName);
    // The save follows the record changes above, and the upload is asked for only after it.
    record.Save(true);
    Log::Info("{} alindi", carName);
    if (OnlineRequests::saveUserData) OnlineRequests::saveUserData();
}

void GarageManager::FirstCarSpawn(bool bought, const std::string& carName) {
    // With `bought` true the name passed in is ignored and the record's current car is used, which
    // is why OnStart can pass an empty one.
    const std::string name = bought ? Database::Instance().CurrentCar() : carName;
    selectCarIndex = GameConfig::GetCarID(name);
}

void GarageManager::ShowCar(const std::string& carName, bool isCurrent, SceneObject* currentSelectButton) {
    // The button is remembered only for the current car; showing another car moves the index and
    // leaves the button as it was.
    if (isCurrent && currentSelectButton) currentButton = currentSelectButton;
    selectCarIndex = GameConfig::GetCarID(carName);
}

void GarageManager::CarChanged() {
    if (carChanged.HasListeners()) carChanged.Raise();
}

void GarageManager::CarPositon() {
    if (!currentCar || !target) return;
    const Vec3 at = target->Position() + offset;
    // Only x is compared, rounded to whole numbers: 4.2 and 4.4 both give 4 and the car stays,
    // while 4.4 and 4.6 give 4 and 5 and it is moved. A difference in y or z alone does not move
    // it.
    if (std::nearbyint(currentCar->LocalPosition().x) == std::nearbyint(at.x)) return;
    currentCar->SetLocalPosition(at);
    currentCar->SetLocalRotation(target->Rotation());
}

void GarageManager::LoadAllCars() {
    StartRoutine(LoadAllCarsRoutine());
}

Routine GarageManager::LoadAllCarsRoutine() {
    if (_isLoadAllCars) co_return;
    const std::shared_ptr<SceneLoad> load = Scenes::LoadInBackground(kAllCarsScene, LoadMode::Additive);
    if (!load) co_return;
    while (!load->isDone) co_await NextFrame();
    // The flag goes up only when loading is done, so UnLoadAllCars does not try to unload a scene
    // that is still coming in.
    _isLoadAllCars = true;
}

void GarageManager::UnLoadAllCars() {
    if (!_isLoadAllCars) return;
    _isLoadAllCars = false;
    Scenes::Unload(kAllCarsScene);
}

void GarageManager::SetCash(int cash) {
    Database::Instance().SetCash(cash);
    Database::Instance().Save(true);
}

void GarageManager::DatabaseCash(int cash) {
    Database::Instance().SetCash(cash);
}

void GarageManager::AddCarr() {
    Database& record = Database::Instance();
    std::vector<std::string> owned = record.Cars();
    owned.emplace_back();
    record.SetCars(owned);
    record.Save(true);
    Log::Error("{}", record.Cars().size());
}

void GarageManager::GetCars() const {
    for (const std::string& car : Database::Instance().Cars()) Log::Error("Database.Instance.Cars {}", car);
}

void GarageManager::LoadCars() const {
    const std::vector<std::string> cars = Database::Instance().Cars();
    Log::Info("Car Length {}", cars.size());
    for (const std::string& car : cars) Log::Info("Car {}", car);
}

void GarageManager::SetDailyRewardCounterToDatabase(int count) {
    std::vector<int> days;
    // A count of 3 gives 737938, 737939 and 737940, in rising order. Zero or a negative count is
    // treated as 1 and gives just the last day.
    for (int day = kLastRewardDay + 1 - std::max(count, 1); day <= kLastRewardDay; ++day) days.push_back(day);
    Database::Instance().SetDailyRewardCounter(days);
    Database::Instance().Save(true);
}

void GarageManager::FindLayer() const {
    std::vector<Ref<SceneObject>> open = Scenes::AllRoots();
    // The walk uses its own stack instead of recursion. The newest entry is taken first, so
    // children are logged last to first.
    while (!open.empty()) {
        const Ref<SceneObject> object = open.back();
        open.pop_back();
        if (!object) continue;
        if (object->Layer() == layerInt) Log::Info("Layer Int {} Object name {}", layerInt, object->Name());
        for (const Ref<SceneObject>& child : object->Children()) open.push_back(child);
    }
}

}  // namespace dravelin
