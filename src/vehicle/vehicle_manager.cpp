/*
 * Creates cars from templates and keeps the one the player drives. A car spawned for the player
 * goes through RegisterPlayerVehicle, which gives it an input source before control, so it has one
 * by the time it may be driven.
 */
#include "vehicle/vehicle_manager.h"

#include "engine/scene/scene_object.h"
#include "engine/scene/template.h"
#include "vehicle/car_controller.h"
#include "vehicle/player_input.h"

namespace dravelin {

CarController* VehicleManager::Spawn(const Template& recipe, Vec3 position, Quat rotation, bool registerAsPlayer,
                                     bool controllable, bool engineRunning) {
    SceneObject& root = recipe.Instantiate(position, rotation);
    const Ref<CarController> car = root.Get<CarController>();
    if (!car) {
        root.Destroy();
        return nullptr;
    }
    car->SetEngineRunning(engineRunning);
    if (registerAsPlayer) {
        RegisterPlayerVehicle(*car, controllable, engineRunning);
    } else {
        car->SetCanControl(controllable);
    }
    return car.Get();
}

void VehicleManager::RegisterPlayerVehicle(CarController& car, bool controllable, bool engineRunning) {
    if (!car.Source()) car.SetInputSource(std::make_shared<PlayerInput>());
    car.SetCanControl(controllable);
    car.SetEngineRunning(engineRunning);
    // Compared before active_ is overwritten. The event comes after the assignment, so listeners
    // that ask for the active vehicle get the new car; registering the same car again raises
    // nothing.
    const bool changed = active_.Get() != &car;
    active_ = &car;
    if (changed) ActiveVehicleChanged.Raise(car);
}

void VehicleManager::SetControl(CarController& car, bool controllable) {
    car.SetCanControl(controllable);
}

}  // namespace dravelin
