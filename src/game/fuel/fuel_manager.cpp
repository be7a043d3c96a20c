/*
 * Keeps a working map of fuel counts and tells the rest of the game about changes through
 * CarFuelChangeEvent. StartFuelControl copies the map from the record, credits the time since the
 * exit date and raises FirstTimerControl for the timers to resume. From then on an expired timer
 * raises FillTheFuel, which returns here through OnFuelEvent, adds a unit and raises
 * FuelTimerControl to begin the next period if one is needed. WriteToRecord collects the timers'
 * seconds and puts map and exit date back into the record.
 */
#include "game/fuel/fuel_manager.h"

#include <algorithm>

#include "engine/core/clock.h"
#include "engine/scene/scene_object.h"
#include "game/common/dictionaries.h"
#include "game/fuel/fuel_catch_up.h"
#include "game/fuel/fuel_info.h"
#include "game/fuel/fuel_timer_manager.h"

namespace dravelin {

void FuelManager::OnRegistered() {
    KQSingletonBehaviourPersistent::OnRegistered();
    if (!fuelTimerManager) {
        fuelTimerManager = Object().GetInChildren<FuelTimerManager>(Search::WithInactive);
        if (!fuelTimerManager) fuelTimerManager = &Object().AddChild("Fuel Timers").Add<FuelTimerManager>();
    }
}

void FuelManager::OnStart() {
    // An instance that is not the registered one stays unsubscribed; otherwise two would answer
    // the same fill event.
    if (Instance() != this) return;
    CarFuelChangeEvent.Subscribe(this, &FuelManager::OnFuelEvent);
    // The timers must hear the catch-up's FirstTimerControl.
    if (fuelTimerManager) fuelTimerManager->Listen();
    StartFuelControl();
}

void FuelManager::OnDestroy() {
    // The event is static and outlives this object, so the subscription has to end here.
    CarFuelChangeEvent.Unsubscribe(this);
    KQSingletonBehaviourPersistent::OnDestroy();
}

void FuelManager::OnApplicationPause(bool paused) {
    if (paused) Save();
}

// The pointer leads into CarFuelDBInfos and goes stale when GetDB replaces the map, so use it at
// once and don't keep it.
const CarFuelDBInfo* FuelManager::Entry(const std::string& car) const {
    const auto found = CarFuelDBInfos.find(car);
    return found == CarFuelDBInfos.end() ? nullptr : &found->second;
}

// False also for a car without a table row or an entry, so a caller that gets true may dereference
// Entry(car).
bool FuelManager::IsBelowMax(const std::string& car) const {
    const CarFuelInfo* info = FuelInfo::Find(car);
    const CarFuelDBInfo* entry = Entry(car);
    return info && entry && entry->currentFuel < info->maxFuelAmount;
}

void FuelManager::CreateNewDBInfo(const std::string& car) {
    const CarFuelInfo* info = FuelInfo::Find(car);
    if (!info) return;
    Dictionaries::AddOrChange(CarFuelDBInfos, car, CarFuelDBInfo{info->maxFuelAmount, CarFuelDBInfo::kNoTimer});
}

void FuelManager::AddInfoDatabase(const std::string& car) {
    CreateNewDBInfo(car);
}

bool FuelManager::IsEnoughFuel() {
    const std::string car = Database::Instance().CurrentCar();
    // An owned car without an entry gets a full tank on the spot. The event below is raised only
    // when there is still no entry; an entry with 0 units just returns false.
    if (!Entry(car)) {
        const std::vector<std::string> owned = Database::Instance().Cars();
        if (std::ranges::find(owned, car) != owned.end()) CreateNewDBInfo(car);
    }
    if (const CarFuelDBInfo* entry = Entry(car)) return entry->currentFuel > 0;
    CarFuelChangeEvent.Raise(car, FuelEventType::NotEnoughFuel);
    return false;
}

void FuelManager::ReduceTheFuel(const std::string& car) {
    if (!FuelInfo::Find(car)) return;
    if (!Entry(car)) CreateNewDBInfo(car);
    CarFuelDBInfo& entry = CarFuelDBInfos.at(car);
    entry.currentFuel = std::max(entry.currentFuel - 1, 0);
    entry.remainingFuel = CarFuelDBInfo::kNoTimer;
    CarFuelChangeEvent.Raise(car, FuelEventType::ReduceTheFuel);
    CarFuelChangeEvent.Raise(car, FuelEventType::UpdateFuelInfo);
}

void FuelManager::FillTheFuel(const std::string& car) {
    const CarFuelInfo* info = FuelInfo::Find(car);
    const auto found = CarFuelDBInfos.find(car);
    if (!info || found == CarFuelDBInfos.end()) return;
    // The count changes before the events because the timer manager reads it through IsBelowMax.
    // With a tank of 5, going from 3 to 4 starts another period, and going from 4 to 5 does not.
    found->second.currentFuel = std::min(found->second.currentFuel + 1, static_cast<int>(info->maxFuelAmount));
    found->second.remainingFuel = CarFuelDBInfo::kNoTimer;
    CarFuelChangeEvent.Raise(car, FuelEventType::FuelTimerControl);
    CarFuelChangeEvent.Raise(car, FuelEventType::UpdateFuelInfo);
}

void FuelManager::FillTheFullFuel(const std::string& car) {
    const CarFuelInfo* info = FuelInfo::Find(car);
    const auto found = CarFuelDBInfos.find(car);
    if (!info || found == CarFuelDBInfos.end()) return;
    found->second = {info->maxFuelAmount, CarFuelDBInfo::kNoTimer};
    if (fuelTimerManager) {
        if (const Ref<FuelTimer> timer = fuelTimerManager->GetFuelTimer(car)) {
            // FuelTimerControl leaves a full car's timer as it is, so the countdown has to be
            // stopped here. The -1 keeps WriteToRecord from storing leftover seconds, which would
            // make FuelIsFull false.
            timer->StopTimer();
            timer->UpdateRemainingTime(-1);
        }
    }
    CarFuelChangeEvent.Raise(car, FuelEventType::FuelTimerControl);
    CarFuelChangeEvent.Raise(car, FuelEventType::UpdateFuelInfo);
}

bool FuelManager::FuelIsFull(const std::string& car) const {
    const CarFuelInfo* info = FuelInfo::Find(car);
    const CarFuelDBInfo* entry = Entry(car);
    return info && entry && entry->currentFuel >= info->maxFuelAmount && entry->remainingFuel <= 0;
}

void FuelManager::OnFuelEvent(const std::string& car, FuelEventType type) {
    if (type == FuelEventType::FillTheFuel) FillTheFuel(car);
    if (type == FuelEventType::FillTheFullFuel) FillTheFullFuel(car);
}

void FuelManager::ServerControl() {
    // Clearing the flag lets the catch-up run again; its GetDB then replaces the working map,
    // including changes not yet written to the record.
    isStartControl = false;
    StartFuelControl();
}

void FuelManager::StartFuelControl() {
    // The flag is static, so a later instance does not credit the same absence twice.
    if (isStartControl) return;
    isStartControl = true;
    GetDB();
    const Database& record = Database::Instance();
    // A record that was never saved has the earliest date: every car comes out full.
    const auto elapsed = static_cast<float>(Clock::UtcNow().SecondsSince(record.ExitDate()));
    for (auto& [car, state] : CarFuelDBInfos) {
        const CarFuelInfo* info = FuelInfo::Find(car);
        if (!info) continue;
        state = CatchUpFuel(state, *info, elapsed);
        // Raised after the entry is stored, since the timer manager reads count and seconds from
        // it. Listeners run inside this loop and must not erase entries.
        CarFuelChangeEvent.Raise(car, FuelEventType::FirstTimerControl);
    }
    CarFuelChangeEvent.Raise(record.CurrentCar(), FuelEventType::ChangeCurrentCar);
}

void FuelManager::WriteToRecord() {
    Database& record = Database::Instance();
    // StartFuelControl measures the absence from this date, so it has to be written together with
    // the counts and seconds it belongs to.
    record.SetExitDate(Clock::UtcNow());
    if (fuelTimerManager) {
        for (const auto& [car, timer] : fuelTimerManager->CarFuelTimerInfos) {
            const auto found = CarFuelDBInfos.find(car);
            if (timer && found != CarFuelDBInfos.end()) found->second.remainingFuel = timer->remainingTime;
        }
    }
    record.SetCarFuelDBInfos(CarFuelDBInfos);
}

void FuelManager::Save() {
    WriteToRecord();
    Database::Instance().Save(true);
}

}  // namespace dravelin
