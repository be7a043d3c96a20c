/*
 * Reacts to a car being enabled: the menu scene gets a ChangeCar event, while any other scene has
 * FuelManager spend a unit.
 */
#include "game/fuel/car_fuel.h"

#include "engine/prefs/preference_store.h"
#include "engine/scene/scenes.h"
#include "game/fuel/fuel_manager.h"

namespace dravelin {

namespace {

constexpr std::string_view kCloneSuffix = "(Clone)";

std::string CarName(std::string name) {
    // Strips every copy of the suffix, so "Jeep(Clone)(Clone)" becomes "Jeep", the name the fuel
    // table uses.
    for (auto at = name.find(kCloneSuffix); at != std::string::npos; at = name.find(kCloneSuffix)) {
        name.erase(at, kCloneSuffix.size());
    }
    return name;
}

}  // namespace

void CarFuel::OnEnable() {
    if (isIncrease) return;
    const std::string car = CarName(Object().Name());
    if (Scenes::Active().Name() == kMainMenuScene) {
        FuelManager::CarFuelChangeEvent.Raise(car, FuelEventType::ChangeCar);
        // Leaves isIncrease unset, so each later enabling in the showroom is announced too.
        return;
    }
    const bool online = PlainPrefs().GetInt("Multiplayer", 0) == 1;
    const bool own = !online || !isLocalPlayerCar || isLocalPlayerCar(Object());
    if (own) {
        if (const Ref<FuelManager> service = FuelManager::Instance()) service->ReduceTheFuel(car);
    }
    isIncrease = true;
}

}  // namespace dravelin
