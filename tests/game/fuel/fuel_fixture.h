#pragma once

#include "engine/core/clock.h"
#include "engine/scene/scene_object.h"
#include "game/fuel/fuel_manager.h"
#include "game/fuel/fuel_timer_manager.h"
#include "support/harness.h"

namespace dravelin::test {

// The persistent fuel service, started as a scene would start it.
inline FuelManager& StartFuelService() {
    SceneObject& object = SceneObject::Create("Fuel Manager");
    FuelManager& service = object.Add<FuelManager>();
    RunFrames(1);
    return service;
}

// The record as a previous run left it, `secondsAgo` before now.
inline void StoreFuel(const std::string& car, CarFuelDBInfo state, double secondsAgo) {
    Database& record = Database::Instance();
    FuelMap fuel = record.CarFuelDBInfos();
    fuel[car] = state;
    record.SetCarFuelDBInfos(fuel);
    record.SetExitDate(Clock::UtcNow().AddSeconds(-secondsAgo));
}

inline Ref<FuelTimer> TimerOf(FuelManager& service, const std::string& car) {
    return service.fuelTimerManager->GetFuelTimer(car);
}

}  // namespace dravelin::test
