/*
 * Turns fuel events into timer starts, keeping a map from car name to timer. Each handled event
 * goes through EnsureTimer, then the event type decides whether the countdown begins anew, resumes
 * or is left alone.
 */
#include "game/fuel/fuel_timer_manager.h"

#include "engine/scene/scene_object.h"
#include "game/fuel/fuel_info.h"
#include "game/fuel/fuel_manager.h"

namespace dravelin {

Ref<FuelTimer> FuelTimerManager::GetFuelTimer(const std::string& car) const {
    const auto found = CarFuelTimerInfos.find(car);
    return found == CarFuelTimerInfos.end() ? Ref<FuelTimer>() : found->second;
}

FuelTimer& FuelTimerManager::CreateNewTimer(const std::string& car) {
    FuelTimer& timer = Object().AddChild(car).Add<FuelTimer>();
    // Another call for the same car would replace this reference, which is why EnsureTimer looks
    // for an existing timer first.
    CarFuelTimerInfos[car] = &timer;
    return timer;
}

void FuelTimerManager::Listen() {
    // Both OnCreate and the service call this; the guard keeps it to one subscription, so an event
    // is not handled twice.
    if (listening_) return;
    listening_ = true;
    FuelManager::CarFuelChangeEvent.Subscribe(this, &FuelTimerManager::OnFuelEvent);
}

FuelTimer& FuelTimerManager::EnsureTimer(const std::string& car) {
    // An existing timer is returned untouched. The stored seconds matter only for a newly made
    // one.
    if (const Ref<FuelTimer> timer = GetFuelTimer(car)) return *timer;
    FuelTimer& timer = CreateNewTimer(car);
    const CarFuelInfo* info = FuelInfo::Find(car);
    float stored = CarFuelDBInfo::kNoTimer;
    if (const Ref<FuelManager> service = FuelManager::Instance()) {
        if (const CarFuelDBInfo* entry = service->Entry(car)) stored = entry->remainingFuel;
    }
    timer.CreateNewTimer(car, stored, info ? static_cast<float>(info->fillingtoFuelTime) : -1);
    return timer;
}

void FuelTimerManager::OnFuelEvent(const std::string& car, FuelEventType type) {
    if (!FuelInfo::Find(car)) return;
    const Ref<FuelManager> service = FuelManager::Instance();
    const bool belowMax = service && service->IsBelowMax(car);
    switch (type) {
        case FuelEventType::ReduceTheFuel: {
            FuelTimer& timer = EnsureTimer(car);
            // A running countdown is kept: spending a second unit with 40 seconds left does not
            // lengthen the wait for the first.
            if (!timer.isActiveTimer) {
                timer.UpdateRemainingTime(0, true);
                timer.StartTimer(true);
            }
            break;
        }
        case FuelEventType::FuelTimerControl:
            if (belowMax) {
                FuelTimer& timer = EnsureTimer(car);
                // The reset flag makes the 0 irrelevant: the next unit takes a full period.
                timer.UpdateRemainingTime(0, true);
                timer.StartTimer(true);
            } else {
                EnsureTimer(car);
            }
            break;
        case FuelEventType::FirstTimerControl: {
            FuelTimer& timer = EnsureTimer(car);
            if (belowMax) {
                // belowMax is true only with a service and an entry, so neither needs a check
                // here. Stored seconds carry on where the catch-up left them; with 0 or less
                // StartTimer sets a full period.
                const CarFuelDBInfo* entry = service->Entry(car);
                timer.UpdateRemainingTime(entry->remainingFuel);
                timer.StartTimer(true);
            }
            break;
        }
        default:
            break;
    }
}

}  // namespace dravelin
