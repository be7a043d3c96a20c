#include "game/fuel/fuel_hooks.h"

#include "engine/scene/scenes.h"
#include "game/fuel/fuel_control_button.h"
#include "game/fuel/fuel_manager.h"
#include "game/garage/garage_hooks.h"
#include "game/race/race_hooks.h"

namespace dravelin {

void FuelHooks::Install() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    // The service lives from the first scene to the end of the process.
    Scenes::Loaded.Subscribe([](Scene&, LoadMode) {
        if (!FuelManager::Instance()) SceneObject::Create("Fuel Manager").Add<FuelManager>();
    });
    // Without a fuel service a race always starts.
    RaceHooks::enoughFuel = [] {
        const Ref<FuelManager> service = FuelManager::Instance();
        return !service || service->IsEnoughFuel();
    };
    RaceHooks::notEnoughFuel = [] {
        FuelManager::CarFuelChangeEvent.Raise(Database::Instance().CurrentCar(), FuelEventType::NotEnoughFuel);
    };
    GarageHooks::canStartRace = &FuelControlButton::Passes;
    GarageHooks::addFuelRecord = [](const std::string& car) {
        if (const Ref<FuelManager> service = FuelManager::Instance()) service->AddInfoDatabase(car);
    };
}

}  // namespace dravelin
