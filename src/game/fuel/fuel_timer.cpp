/*
 * Runs one car's countdown each frame and raises FillTheFuel when it reaches zero.
 */
#include "game/fuel/fuel_timer.h"

#include "engine/core/time.h"
#include "game/fuel/fuel_manager.h"

namespace dravelin {

void FuelTimer::CreateNewTimer(const std::string& car, float remaining, float period) {
    carName = car;
    remainingTime = remaining;
    maxFillingTimer = period;
}

void FuelTimer::StartTimer(bool onUserDataReceived) {
    // With the flag set, 12 seconds left stay 12, while 0 or -1 becomes a full period. Without it,
    // a running timer keeps its time.
    if ((!isActiveTimer && !onUserDataReceived) || (onUserDataReceived && remainingTime <= 0)) {
        remainingTime = maxFillingTimer;
    }
    isActiveTimer = true;
}

void FuelTimer::UpdateRemainingTime(float time, bool reset) {
    remainingTime = reset ? maxFillingTimer : time;
}

void FuelTimer::FillTheFuel() {
    // Stopping comes first because the event can restart this same timer through FuelTimerControl;
    // a later stop would cancel that new period.
    StopTimer();
    FuelManager::CarFuelChangeEvent.Raise(carName, FuelEventType::FillTheFuel);
}

// Real time: a paused race does not stop the pump.
void FuelTimer::OnUpdate() {
    if (!isActiveTimer) return;
    remainingTime -= Time::RealDelta();
    if (remainingTime <= 0) FillTheFuel();
}

}  // namespace dravelin
