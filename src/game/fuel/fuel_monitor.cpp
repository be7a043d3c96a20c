/*
 * Shows one car's fuel as text such as "3/5" and switches the plus object on while that car is not
 * full. Fuel events trigger a redraw from the service's current entry, and a repeating check tries
 * again as long as no car name is known.
 */
#include "game/fuel/fuel_monitor.h"

#include <algorithm>

#include "engine/scene/scene_object.h"
#include "game/fuel/fuel_info.h"
#include "game/fuel/fuel_manager.h"

namespace dravelin {

void FuelMonitor::OnCreate() {
    FuelManager::CarFuelChangeEvent.Subscribe(this, &FuelMonitor::OnFuelEvent);
}

void FuelMonitor::OnStart() {
    UpdateFuelUI();
    CallRepeating("CurrentCarControl", kCheckSeconds, kCheckSeconds, Bind(this, &FuelMonitor::CurrentCarControl));
}

void FuelMonitor::CurrentCarControl() {
    if (currentCar.empty()) UpdateFuelUI();
}

void FuelMonitor::UpdateFuelUI() {
    const Ref<FuelManager> service = FuelManager::Instance();
    if (!service) return;
    // The record is asked only while the name is empty; after that ChangeCar alone switches the
    // car.
    if (currentCar.empty()) currentCar = Database::Instance().CurrentCar();
    const CarFuelInfo* info = FuelInfo::Find(currentCar);
    if (!info) return;
    const int max = info->maxFuelAmount;
    // A car without an entry shows a full tank and no plus. An entry above the table's maximum is
    // capped, so 7 of 5 shows as "5/5".
    int shown = max;
    if (plusObject) plusObject->SetActive(false);
    if (const CarFuelDBInfo* entry = service->Entry(currentCar)) {
        shown = std::min(max, entry->currentFuel);
        if (plusObject) plusObject->SetActive(!service->FuelIsFull(currentCar));
    }
    if (currentFuelText) currentFuelText->text = std::to_string(shown) + "/" + std::to_string(max);
}

void FuelMonitor::OnFuelEvent(const std::string& car, FuelEventType type) {
    switch (type) {
        case FuelEventType::ChangeCar:
            currentCar = car;
            UpdateFuelUI();
            break;
        case FuelEventType::ReduceTheFuel:
        case FuelEventType::FillTheFuel:
        case FuelEventType::UpdateFuelInfo:
        // The car named by these events is ignored: the gauge redraws the car it already holds.
        case FuelEventType::ChangeCurrentCar:
        case FuelEventType::FillTheFullFuel:
            UpdateFuelUI();
            break;
        default:
            break;
    }
}

void FuelMonitor::ShowFuelInfo() {
    FuelManager::CarFuelChangeEvent.Raise(currentCar, FuelEventType::NotEnoughFuel);
}

}  // namespace dravelin
